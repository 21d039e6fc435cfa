// The game's frames on the page's 2D canvas: what canvas_painter.cpp hands over, element by
// element, in screen pixels with the origin at the bottom left.
Module.bistroCanvas = (() => {
  const kGameArea = "rgb(255,240,220)";
  const kFonts = {"": "700", bold: "700", medium: "500", regular: "400", light: "300"};
  const kFontFiles = {Bold: "700", Medium: "500", Regular: "400", Light: "300"};
  const kLineHeight = 1.26;  // Quicksand's line spacing, in font sizes
  const kRasterStep = 16;    // SVG rasters come in steps of this many pixels, as the desktop's
  const kLargestRaster = 2048;
  // Pictures in a text: characters shown as emoji by default, or asked to be by U+FE0F, with
  // their modifiers and joined parts (a sign such as © stays a letter).
  const emojiPattern = /(?:\p{Emoji_Presentation}|\p{Extended_Pictographic}\uFE0F)(?:\p{Emoji_Modifier}|\uFE0F|\u20E3|\u200D(?:\p{Emoji_Presentation}|\p{Extended_Pictographic}\uFE0F?))*/gu;

  let canvas = null;
  let ctx = null;
  let height = 0;
  const pictures = new Map();  // content path or "emoji:X" → decoded image
  const rasters = new Map();   // picture at a drawn size, or tinted → canvas
  const missing = new Set();
  let frameCount = 0;

  function mimeOf(path) {
    return path.endsWith(".svg") ? "image/svg+xml" : path.endsWith(".png") ? "image/png" : "";
  }

  async function decode(key, file, type) {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([FS.readFile(file)], {type}));
    await image.decode();
    pictures.set(key, image);
  }

  // The emoji file for a picture: code points in lowercase hex joined by "-", without the
  // variation selector unless the picture joins several.
  function emojiFile(emoji) {
    const points = [...emoji].map((c) => c.codePointAt(0).toString(16));
    const joined = points.includes("200d") ? points : points.filter((p) => p !== "fe0f");
    return "/emoji/" + joined.join("-") + ".svg";
  }

  function listFiles(folder) {
    const files = [];
    for (const name of FS.readdir(folder)) {
      if (name === "." || name === "..") continue;
      const path = folder + "/" + name;
      if (FS.isDir(FS.stat(path).mode)) files.push(...listFiles(path));
      else files.push(path);
    }
    return files;
  }

  async function loadFonts() {
    for (const style of Object.keys(kFontFiles)) {
      const weight = kFontFiles[style];
      const bytes = FS.readFile("/fonts/Quicksand-" + style + ".ttf");
      const face = new FontFace("Quicksand", bytes.buffer, {weight});
      document.fonts.add(await face.load());
    }
  }

  async function load() {
    canvas = document.getElementById("game");
    ctx = canvas.getContext("2d", {alpha: false});
    const jobs = [loadFonts()];
    for (const file of listFiles("/content/sprites")) {
      if (mimeOf(file)) jobs.push(decode(file.slice("/content/".length), file, mimeOf(file)));
    }
    for (const file of listFiles("/emoji")) jobs.push(decode(file, file, "image/svg+xml"));
    await Promise.all(jobs.map(Module.bistroDecoding));
  }

  function picture(sprite) {
    const key = sprite.startsWith("emoji:") ? emojiFile(sprite.slice(6)) : sprite;
    const found = pictures.get(key);
    if (!found && !missing.has(key)) {
      missing.add(key);
      console.warn("no picture for " + sprite);
    }
    return found;
  }

  function colorText(r, g, b) {
    return `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`;
  }

  // The picture drawn at `w` × `h` pixels, tinted by (r, g, b): SVGs are rasterised at that
  // size (in steps), a tint other than white is multiplied in once and kept.
  function raster(image, sprite, w, h, r, g, b) {
    const isSvg = !sprite.endsWith(".png");
    const white = r >= 1 && g >= 1 && b >= 1;
    if (!isSvg && white) return image;
    const step = (side) => Math.min(kLargestRaster, Math.max(kRasterStep,
        Math.ceil(side / kRasterStep) * kRasterStep));
    const rw = isSvg ? step(w) : image.naturalWidth;
    const rh = isSvg ? step(h) : image.naturalHeight;
    const key = `${sprite}|${rw}|${rh}|${white ? "" : colorText(r, g, b)}`;
    let found = rasters.get(key);
    if (found) {
      found.used = frameCount;
      return found.canvas;
    }
    const made = document.createElement("canvas");
    made.width = rw;
    made.height = rh;
    const c = made.getContext("2d");
    c.drawImage(image, 0, 0, rw, rh);
    if (!white) {
      c.globalCompositeOperation = "multiply";
      c.fillStyle = colorText(r, g, b);
      c.fillRect(0, 0, rw, rh);
      c.globalCompositeOperation = "destination-in";
      c.drawImage(image, 0, 0, rw, rh);
    }
    rasters.set(key, {canvas: made, used: frameCount});
    return made;
  }

  // Rasters not drawn for a few seconds are let go.
  function forgetUnused() {
    if (frameCount % 300 !== 0) return;
    for (const key of [...rasters.keys()]) {
      if (frameCount - rasters.get(key).used > 300) rasters.delete(key);
    }
  }

  // Starts an element: its clip, and its rectangle's centre and turn as the origin.
  function enter(n, cx, cy, rotation) {
    ctx.save();
    if (n[2] >= 0) {
      ctx.beginPath();
      ctx.rect(n[0], height - n[1] - n[3], n[2], n[3]);
      ctx.clip();
    }
    ctx.globalAlpha = Math.max(0, Math.min(1, n[7]));
    if (cx !== undefined) {
      ctx.translate(cx, height - cy);
      if (rotation) ctx.rotate((-rotation * Math.PI) / 180);
    }
  }

  // The fill's polygon (unit square, y up) over a w × h rectangle about the origin.
  function shapePath(shape, w, h) {
    ctx.beginPath();
    for (let i = 0; i < shape.length; i += 2) {
      ctx.lineTo(-w / 2 + shape[i] * w, h / 2 - shape[i + 1] * h);
    }
    ctx.closePath();
  }

  function roundedPath(w, h, radius) {
    const r = Math.min(radius, w / 2, h / 2);
    ctx.beginPath();
    ctx.moveTo(-w / 2 + r, -h / 2);
    ctx.arcTo(w / 2, -h / 2, w / 2, h / 2, r);
    ctx.arcTo(w / 2, h / 2, -w / 2, h / 2, r);
    ctx.arcTo(-w / 2, h / 2, -w / 2, -h / 2, r);
    ctx.arcTo(-w / 2, -h / 2, w / 2, -h / 2, r);
    ctx.closePath();
  }

  function image(n, sprite, shape) {
    let w = n[10], h = n[11];
    if (!sprite) {
      enter(n, n[8], n[9], n[12]);
      ctx.fillStyle = colorText(n[4], n[5], n[6]);
      if (shape.length) {
        shapePath(shape, w, h);
        ctx.fill();
      } else if (n[14] > 0) {
        roundedPath(w, h, n[14]);
        ctx.fill();
      } else {
        ctx.fillRect(-w / 2, -h / 2, w, h);
      }
      ctx.restore();
      return;
    }
    const found = picture(sprite);
    if (!found) return;
    if (n[13]) {  // fitted inside the rectangle, keeping its proportions
      const scale = Math.min(w / found.naturalWidth, h / found.naturalHeight);
      w = found.naturalWidth * scale;
      h = found.naturalHeight * scale;
    }
    if (w <= 0 || h <= 0) return;
    // An unturned whole picture is placed with its centre on a whole pixel, so one that moves
    // by less than a pixel draws the same (canvas_painter.cpp counts it unchanged).
    const whole = !n[12] && !shape.length;
    enter(n, whole ? Math.round(n[8]) : n[8],
          whole ? height - Math.round(height - n[9]) : n[9], n[12]);
    if (shape.length) {
      shapePath(shape, w, h);
      ctx.clip();
    }
    ctx.drawImage(raster(found, sprite, w, h, n[4], n[5], n[6]), -w / 2, -h / 2, w, h);
    ctx.restore();
  }

  // The text's runs: letters, and emoji drawn as pictures one font size wide.
  function runsOf(line) {
    const runs = [];
    let last = 0;
    for (const match of line.matchAll(emojiPattern)) {
      if (match.index > last) runs.push({text: line.slice(last, match.index)});
      runs.push({emoji: match[0]});
      last = match.index + match[0].length;
    }
    if (last < line.length) runs.push({text: line.slice(last)});
    return runs;
  }

  function widthOf(runs, size) {
    let width = 0;
    for (const run of runs) width += run.emoji ? size : ctx.measureText(run.text).width;
    return width;
  }

  // A word wider than `width` in pieces that fit, broken between characters, as the desktop's
  // text breaks a word too long for its line.
  function pieces(word, width, size) {
    if (widthOf(runsOf(word), size) <= width) return [word];
    const parts = [];
    let part = "";
    for (const character of word) {
      if (part && widthOf(runsOf(part + character), size) > width) {
        parts.push(part);
        part = "";
      }
      part += character;
    }
    parts.push(part);
    return parts;
  }

  // Breaks a paragraph at spaces into lines of at most `width` pixels (0: no breaks).
  function wrapped(paragraph, width, size) {
    if (width <= 0) return [paragraph];
    const lines = [];
    let line = "";
    for (const word of paragraph.split(" ").flatMap((w) => pieces(w, width, size))) {
      const tried = line ? line + " " + word : word;
      if (line && widthOf(runsOf(tried), size) > width) {
        lines.push(line);
        line = word;
      } else {
        line = tried;
      }
    }
    lines.push(line);
    return lines;
  }

  function text(n, value, font) {
    const w = n[10], h = n[11], size = n[13], alignX = n[14], alignY = n[15];
    enter(n, n[8], n[9], n[12]);
    ctx.font = `${kFonts[font] || "700"} ${size}px Quicksand`;
    ctx.fillStyle = colorText(n[4], n[5], n[6]);
    ctx.textBaseline = "alphabetic";
    const lines = value.split("\n").flatMap((p) => wrapped(p, n[16] ? w : 0, size));
    const lineHeight = size * kLineHeight;
    const top = -h / 2 + (h - lines.length * lineHeight) * (1 - alignY);
    lines.forEach((line, i) => {
      const runs = runsOf(line);
      let x = -w / 2 + (w - widthOf(runs, size)) * alignX;
      const baseline = top + i * lineHeight + size * 0.98;
      for (const run of runs) {
        if (run.emoji) {
          const found = picture("emoji:" + run.emoji);
          if (found) {
            ctx.drawImage(raster(found, "emoji:" + run.emoji, size, size, 1, 1, 1),
                          x, baseline - size * 0.85, size, size);
          }
          x += size;
        } else {
          ctx.fillText(run.text, x, baseline);
          x += ctx.measureText(run.text).width;
        }
      }
    });
    ctx.restore();
  }

  function polyline(n, points) {
    enter(n);
    ctx.strokeStyle = colorText(n[4], n[5], n[6]);
    ctx.lineWidth = n[8];
    ctx.lineJoin = "round";
    ctx.beginPath();
    for (let i = 0; i < points.length; i += 2) ctx.lineTo(points[i], height - points[i + 1]);
    ctx.stroke();
    ctx.restore();
  }

  let inRegion = false;  // a region's clip is on the context's stack

  function leaveRegion() {
    if (inRegion) ctx.restore();
    inRegion = false;
  }

  function begin(w, h) {
    leaveRegion();
    height = h;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = kGameArea;
    ctx.fillRect(0, 0, w, h);
  }

  // Redraws only the pixels from (x0, y0) to (x1, y1), counted from the top left: the game
  // area's colour there, then the elements that follow, clipped to it; the rest of the canvas
  // keeps its pixels.
  function beginRegion(w, h, x0, y0, x1, y1) {
    leaveRegion();
    height = h;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.save();
    inRegion = true;
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.fillStyle = kGameArea;
    ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
  }

  function end() {
    leaveRegion();
    ++frameCount;
    forgetUnused();
    if (frameCount === 1) Module.bistroPage.firstFrame();
  }

  // Waits until the canvas has set every pixel it was asked to (reading one back does).
  function flush() {
    ctx.getImageData(0, 0, 1, 1);
  }

  return {load, begin, beginRegion, end, image, text, polyline, flush};
})();
