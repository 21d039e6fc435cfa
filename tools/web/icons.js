// Draws the web app's icons from the home screen's dish of the day, the emoji picture the game
// shows there, on the game area's warm colours: the icons a phone's browser asks for (192 and
// 512 px), a maskable one (full bleed, the dish inside the middle 60 %, so any mask shape the
// phone cuts keeps it whole) and the home-screen icon of iOS (180 px, opaque). Each is an SVG
// around the emoji's own, rasterised by rsvg-convert; the dish's SVG is copied beside them for
// the loading screen.
// Usage: node icons.js DISH_SVG OUT_FOLDER
const {execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");

const kIcons = [
  // file, side in pixels, the dish's share of the side, rounded corners (share of the side)
  {file: "icon-192.png", side: 192, dish: 0.8, corner: 0.22},
  {file: "icon-512.png", side: 512, dish: 0.8, corner: 0.22},
  {file: "icon-maskable-512.png", side: 512, dish: 0.6, corner: 0},
  {file: "apple-touch-icon.png", side: 180, dish: 0.76, corner: 0},
];

const [dishFile, outFolder] = process.argv.slice(2);
const dish = fs.readFileSync(dishFile, "utf8");
const viewBox = /viewBox="([^"]+)"/.exec(dish)[1];
const drawing = dish.replace(/^[\s\S]*?<svg[^>]*>/, "").replace(/<\/svg>\s*$/, "");

function iconSvg({side, dish: share, corner}) {
  const size = side * share;
  const at = (side - size) / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}">
<defs><linearGradient id="warm" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffe1b5"/><stop offset="1" stop-color="#ffd097"/></linearGradient></defs>
<rect width="${side}" height="${side}" rx="${side * corner}" fill="url(#warm)"/>
<svg x="${at}" y="${at + size * 0.03}" width="${size}" height="${size}" viewBox="${viewBox}">${drawing}</svg>
</svg>`;
}

fs.mkdirSync(outFolder, {recursive: true});
for (const icon of kIcons) {
  const svg = path.join(outFolder, icon.file.replace(/\.png$/, ".svg"));
  fs.writeFileSync(svg, iconSvg(icon));
  execFileSync("rsvg-convert", ["-w", String(icon.side), "-h", String(icon.side), "-o",
                                path.join(outFolder, icon.file), svg]);
  fs.unlinkSync(svg);
}
fs.copyFileSync(dishFile, path.join(outFolder, "dish.svg"));
