// Writes the web build's served folder from the module's files (bistro.js, .wasm, .data), the
// page's files (app/web/page) and the icons (icons.js): the module, its file package and the
// loading script named by their content (bistro.<hash>.js, …), so an update never mixes with
// an old file; index.html naming them; the manifest and icons; the service worker listing the
// build's files; and beside each file that compresses, its .br and .gz. Writes the download's
// size (download-bytes.json: what a first visit fetches, as brotli and as gzip) and prints it.
// Usage: node publish.js OBJECTS PAGE ICONS OUT
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [objects, page, icons, out] = process.argv.slice(2);
const kHashLength = 12;
const kIcons = ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"];

const hashOf = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex").slice(0, kHashLength);

// Copies `file` under its content's name: bistro.js becomes bistro.<hash>.js.
function publishNamed(folder, file) {
  const bytes = fs.readFileSync(path.join(folder, file));
  const extension = path.extname(file);
  const name = `${path.basename(file, extension)}.${hashOf(bytes)}${extension}`;
  fs.writeFileSync(path.join(out, name), bytes);
  return {name, bytes: bytes.length};
}

function writePage(named) {
  const files = {"bistro.wasm": named["bistro.wasm"], "bistro.data": named["bistro.data"]};
  const dish = fs.readFileSync(path.join(icons, "dish.svg"), "utf8")
      .replace("<svg ", '<svg aria-hidden="true" ');
  const html = fs.readFileSync(path.join(page, "index.html"), "utf8")
      .replace("{{files}}", JSON.stringify(files))
      .replace("{{dish.svg}}", dish)
      .replace("{{loading.js}}", named["loading.js"].name)
      .replace("{{bistro.js}}", named["bistro.js"].name);
  fs.writeFileSync(path.join(out, "index.html"), html);
}

function writeServiceWorker(hashedNames, fixedNames) {
  const build = hashOf(hashedNames.concat(fixedNames.map(
      (name) => hashOf(fs.readFileSync(path.join(out, name))))).join("\n"));
  const head = `const kBuild = "${build}";\n` +
               `const kFiles = ${JSON.stringify(hashedNames)};\n` +
               `const kFixedNames = ${JSON.stringify(["./", ...fixedNames])};\n`;
  fs.writeFileSync(path.join(out, "sw.js"),
                   head + fs.readFileSync(path.join(page, "service_worker.js"), "utf8"));
}

// Writes FILE.br and FILE.gz beside a file that compresses; returns their sizes (a picture
// that does not compress counts as it is).
function precompress(name) {
  const bytes = fs.readFileSync(path.join(out, name));
  if (name.endsWith(".png")) return {brotli: bytes.length, gzip: bytes.length};
  const brotli = zlib.brotliCompressSync(bytes, {params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
  }});
  const gzip = zlib.gzipSync(bytes, {level: zlib.constants.Z_BEST_COMPRESSION});
  fs.writeFileSync(path.join(out, name + ".br"), brotli);
  fs.writeFileSync(path.join(out, name + ".gz"), gzip);
  return {brotli: brotli.length, gzip: gzip.length};
}

fs.rmSync(out, {recursive: true, force: true});
fs.mkdirSync(out, {recursive: true});
const named = {};
for (const file of ["bistro.js", "bistro.wasm", "bistro.data"]) named[file] = publishNamed(objects, file);
named["loading.js"] = publishNamed(page, "loading.js");
writePage(named);
fs.copyFileSync(path.join(page, "manifest.webmanifest"), path.join(out, "manifest.webmanifest"));
for (const icon of kIcons) fs.copyFileSync(path.join(icons, icon), path.join(out, icon));
const hashedNames = Object.values(named).map((file) => file.name);
const fixedNames = ["index.html", "manifest.webmanifest", ...kIcons];
writeServiceWorker(hashedNames, fixedNames);

const download = {brotli: 0, gzip: 0, files: {}};
for (const name of [...hashedNames, ...fixedNames, "sw.js"]) {
  download.files[name] = precompress(name);
  download.brotli += download.files[name].brotli;
  download.gzip += download.files[name].gzip;
}
fs.writeFileSync(path.join(out, "download-bytes.json"), JSON.stringify(download, null, 1) + "\n");
const megabytes = (bytes) => (bytes / 1024 / 1024).toFixed(2) + " MB";
console.log(`web build in ${out}: download ${megabytes(download.brotli)} brotli-compressed ` +
            `(${megabytes(download.gzip)} gzipped)`);
