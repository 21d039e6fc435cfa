// Serves a folder on 127.0.0.1 as a web host would serve the web build: each file with its
// type, the precompressed .br or .gz beside it when the browser takes that encoding, an ETag
// so that checking a file again costs nothing while it is unchanged, and a long cache life
// for the files named by their content. It counts the bytes it sends, and stops at once
// (open connections too), as a host that went away.
// Usage (to try the build on a phone): node static_server.js FOLDER [PORT [ADDRESS]]
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".json": "application/json", ".png": "image/png", ".svg": "image/svg+xml",
};
const kEncodings = [["br", ".br"], ["gzip", ".gz"]];

// The file to send for a request: the precompressed copy the browser accepts, if there is one.
function chooseFile(file, accepted) {
  for (const [encoding, suffix] of kEncodings) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
      return {file: file + suffix, encoding};
    }
  }
  return {file, encoding: null};
}

function serveFolder(served, {port = 0, address = "127.0.0.1"} = {}) {
  const folder = path.resolve(served);
  const sockets = new Set();
  const sent = [];  // {path, encoding, bytes}, one per response with a body
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, "http://host").pathname);
    const file = path.join(folder, urlPath.endsWith("/") ? urlPath + "index.html" : urlPath);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const chosen = chooseFile(file, String(request.headers["accept-encoding"] || ""));
    const bytes = fs.readFileSync(chosen.file);
    const tag = '"' + crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 16) + '"';
    const headers = {
      "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
      "Cache-Control": /\.[0-9a-f]{12}\./.test(file) ? "max-age=31536000, immutable" : "no-cache",
      "ETag": tag, "Vary": "Accept-Encoding",
    };
    if (chosen.encoding) headers["Content-Encoding"] = chosen.encoding;
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    sent.push({path: urlPath, encoding: chosen.encoding, bytes: bytes.length});
    response.writeHead(200, {...headers, "Content-Length": bytes.length}).end(bytes);
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  return new Promise((resolve) => {
    server.listen(port, address, () => resolve({
      url: `http://${address}:${server.address().port}/`,
      sent,
      stop: () => new Promise((stopped) => {
        server.close(stopped);
        for (const socket of sockets) socket.destroy();
      }),
    }));
  });
}

module.exports = {serveFolder};

if (require.main === module) {
  const [folder, port = "8000", address = "127.0.0.1"] = process.argv.slice(2);
  serveFolder(folder, {port: Number(port), address}).then((host) => console.log("serving " + host.url));
}
