// Copies the emoji pictures the game shows from the vector set (third_party/emoji) into a
// folder of the web build: every emoji written in the content's files or in the game's code.
// Usage: node collect_emoji.js EMOJI_SET OUT_FOLDER FOLDER...
const fs = require("fs");
const path = require("path");

const [setFolder, outFolder, ...sources] = process.argv.slice(2);
const pattern = /(\p{Extended_Pictographic}|\p{Regional_Indicator})(\uFE0F|\u200D|\p{Emoji_Modifier}|\p{Extended_Pictographic}|\p{Regional_Indicator}|\u20E3)*/gu;

function* filesIn(folder) {
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* filesIn(file);
    else if (/\.(json|cpp|h)$/.test(entry.name)) yield file;
  }
}

// The set's file name: code points in lowercase hex joined by "-", without the variation
// selector unless the emoji joins several (as the page looks it up).
function fileName(emoji) {
  const points = [...emoji].map((c) => c.codePointAt(0).toString(16));
  const joined = points.includes("200d") ? points : points.filter((p) => p !== "fe0f");
  return joined.join("-") + ".svg";
}

const names = new Set();
for (const folder of sources) {
  for (const file of filesIn(folder)) {
    for (const match of fs.readFileSync(file, "utf8").matchAll(pattern)) names.add(fileName(match[0]));
  }
}
fs.rmSync(outFolder, {recursive: true, force: true});
fs.mkdirSync(outFolder, {recursive: true});
const missing = [];
for (const name of names) {
  const from = path.join(setFolder, name);
  if (fs.existsSync(from)) fs.copyFileSync(from, path.join(outFolder, name));
  else missing.push(name);
}
if (missing.length) console.warn(`emoji without a picture in ${setFolder}: ${missing.join(", ")}`);
console.log(`${names.size - missing.length} emoji pictures`);
