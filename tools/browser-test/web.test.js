// The web build on a phone in Chromium: the loading screen, the home screen, a whole dish
// cooked with touches, each grade felt as a buzz, progress kept over a reload, a cooking offered
// again after a reload, a storage with no room, a copy of the progress downloaded and opened
// back, the first frame's time, the app's install criteria, offline play, a new build taken at
// the next start, the page on a phone turned sideways and on tablets, a new pixel density, the
// console without the game's info lines unless asked for, and the download's size.
const assert = require("node:assert/strict");
const {execFileSync} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {after, before, test} = require("node:test");
const {kRoot, kPhone, serve, openBrowser, openPhonePage} = require("./page_driver");

const kWeb = path.join(kRoot, "build/web");
const kPictures = path.join(kRoot, "build/web-pictures");
const kFirstFrameLimitMs = 2000;
const kDownloadLimitBytes = 1.2 * 1024 * 1024;
let server;
let browser;

before(async () => {
  server = await serve(kWeb);
  browser = await openBrowser();
});
after(async () => {
  await browser.close();
  await server.stop();
});

// Plays a shipped script in a fresh tab, its taps as touches; returns the tab.
async function playScript(context, query, {host = server, beforeLoad} = {}) {
  const tab = await openPhonePage(context, host.url + "index.html?driver=1&" + query, {beforeLoad});
  await scriptPassed(tab);
  return tab;
}

// The browser's storage with no room for the coins: writing their item throws, as a full
// quota makes it.
function refuseTheCoins() {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key === "tiny-bistro/MoneyAmount") throw new DOMException("no room", "QuotaExceededError");
    return setItem.call(this, key, value);
  };
}

async function scriptPassed(tab) {
  const result = await tab.waitForLine(/^script (passed|failed)/, 60000);
  assert.equal(result, "script passed", tab.lines.slice(-20).join("\n"));
}

function picture(tab, name) {
  fs.mkdirSync(kPictures, {recursive: true});
  return tab.page.screenshot({path: path.join(kPictures, name)});
}

// Resolves once the page's service worker is active and holds its build's files.
function workerActive(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => worker.addEventListener("statechange", resolve));
    }
    return worker.state;
  });
}

// The names of the caches the page's origin keeps, once they are exactly `expected` (or
// after 20 s, whatever they are then).
function cachesOnceThey(page, expected) {
  return page.evaluate(async (wanted) => {
    for (let tries = 0; tries < 200; ++tries) {
      const names = await caches.keys();
      if (JSON.stringify(names) === JSON.stringify(wanted)) return names;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return caches.keys();
  }, expected);
}

const scriptOf = (page) => page.evaluate(
    () => [...document.scripts].map((s) => s.getAttribute("src")).find((s) => /^bistro\./.test(s || "")));
const buildOf = (folder) =>
  /const kBuild = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, "sw.js"), "utf8"))[1];

test("the loading screen shows the game's colours and a filling bar until the first frame", async () => {
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, "about:blank");
  // The bar's widths and what covers the screen, noted at every change of the page from the
  // moment the game area is parsed, before any script of the page runs.
  await tab.page.evaluateOnNewDocument(() => {
    window.loadingSeen = [];
    const note = () => {
      const canvas = document.getElementById("game");
      if (!canvas) return;
      window.loadingSeen.push({
        bar: Math.round(100 * document.querySelector("#bar div").getBoundingClientRect().width /
                        document.getElementById("bar").getBoundingClientRect().width),
        cover: document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest("#loading, canvas").id,
        canvasShown: getComputedStyle(canvas).visibility === "visible",
        playing: document.body.classList.contains("playing"),
      });
    };
    new MutationObserver(note).observe(document, {attributes: true, childList: true, subtree: true});
  });
  await tab.page.emulateNetworkConditions({download: 600 * 1024, upload: 100 * 1024, latency: 40});
  await tab.visit(server.url + "index.html");
  await tab.page.waitForFunction(
      () => parseFloat(document.querySelector("#bar div").style.width) >= 40, {polling: 20});
  await picture(tab, "web_loading.png");
  await tab.waitForLine(/^first frame drawn/, 30000);
  const seen = await tab.page.evaluate(() => window.loadingSeen);
  const loading = seen.filter((s) => !s.playing);
  assert.ok(loading.length > 3, JSON.stringify(seen));
  assert.deepEqual(loading[0], {bar: 0, cover: "loading", canvasShown: false, playing: false});
  assert.ok(loading.every((s) => s.cover === "loading" && !s.canvasShown), JSON.stringify(loading));
  for (let i = 1; i < loading.length; ++i) {
    assert.ok(loading[i].bar >= loading[i - 1].bar, JSON.stringify(loading));
  }
  assert.ok(loading.at(-1).bar >= 99, JSON.stringify(loading.at(-1)));
  assert.deepEqual(seen.at(-1), {...seen.at(-1), cover: "game", canvasShown: true, playing: true});
  await context.close();
});

test("the home screen appears, its first frame within 2 s of the load", async () => {
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, server.url + "index.html");
  const line = await tab.waitForLine(/^first frame drawn \d+ ms/, 10000);
  const firstFrameMs = Number(/(\d+) ms/.exec(line)[1]);
  console.log(`first frame: ${firstFrameMs} ms after the page began loading`);
  assert.ok(firstFrameMs <= kFirstFrameLimitMs, line);
  await tab.waitForLine(/ scene HomeScene$/, 10000);
  assert.deepEqual(tab.lines.filter((l) => /error|no picture|no sound/.test(l)), []);
  await context.close();
});

test("the home screen shows whole once the day's gift is taken with a touch", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(context, "script=home_after_the_gift");
  await picture(tab, "web_home.png");
  await context.close();
});

test("a script cooks Fried Eggs to the end screen with touches", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(
      context, "script=cook_fried_eggs&scene=TapAtTheRightTime&dish=Fried%20Eggs");
  assert.ok(tab.taps() >= 4, `${tab.taps()} taps`);
  await context.close();
});

// A recording stand-in for the phone's vibration: every call's duration, kept by the page.
function recordVibrations() {
  window.vibrations = [];
  navigator.vibrate = (pattern) => {
    window.vibrations.push(pattern);
    return true;
  };
}

// Fried Eggs' cooking (two eggs and the pan: three grades), its buzzes as the page made them.
async function buzzesOfFriedEggs(context) {
  const cooked = await playScript(
      context, "script=cook_fried_eggs&scene=TapAtTheRightTime&dish=Fried%20Eggs",
      {beforeLoad: recordVibrations});
  const buzzes = await cooked.page.evaluate(() => window.vibrations);
  await cooked.page.close();
  return buzzes;
}

test("each grade buzzes the phone, until vibration is switched off, which a reload keeps", async () => {
  const fresh = await browser.createBrowserContext();
  assert.deepEqual(await buzzesOfFriedEggs(fresh), [30, 30, 30]);
  await fresh.close();
  const context = await browser.createBrowserContext();
  await (await playScript(context, "script=vibration_switched_off",
                          {beforeLoad: recordVibrations})).page.close();
  await (await playScript(context, "script=vibration_off_after_reload",
                          {beforeLoad: recordVibrations})).page.close();
  assert.deepEqual(await buzzesOfFriedEggs(context), []);
  await context.close();
});

test("hiding the page ends a hold as the app's pause does", async () => {
  const context = await browser.createBrowserContext();
  const scene = "&scene=TouchAndHold&dish=Fish%20and%20Chips";
  // The runs before it, as the desktop's tests play them over one progress file.
  for (const script of ["touch_and_hold_01_first_visit", "touch_and_hold_02_release_at_the_start"]) {
    await (await playScript(context, "script=" + script + scene)).page.close();
  }
  const tab = await playScript(context, "script=touch_and_hold_03_app_pause" + scene);
  assert.ok(tab.lines.includes("hidden-request 1") && tab.lines.includes("hidden-request 0"));
  await context.close();
});

test("the coins and the sound setting are still there after a reload", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(context, "script=sound_off_stored");
  assert.ok(fs.existsSync(path.join(kPictures, "sound_off_stored.png")), "the script's picture");
  const reloaded = await playScript(context, "script=progress_after_reload");
  await tab.page.close();
  await reloaded.page.close();
  await context.close();
});

// The files the context's pages download go to `folder`.
async function downloadInto(context, folder) {
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior",
                     {behavior: "allow", downloadPath: folder, browserContextId: context.id});
}

// Resolves to the downloaded file whose name matches, once it is whole.
async function downloaded(folder, pattern) {
  for (let tries = 0; tries < 200; ++tries) {
    const name = fs.readdirSync(folder).find((file) => pattern.test(file));
    if (name) return JSON.parse(fs.readFileSync(path.join(folder, name), "utf8"));
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`no download like ${pattern} in ${fs.readdirSync(folder)}`);
}

// Plays a script whose "Load a copy" opens the file picker, answered with `file`.
async function playWithPickedFile(context, query, file) {
  const tab = await openPhonePage(context, server.url + "index.html?driver=1&" + query);
  const chooser = await tab.page.waitForFileChooser({timeout: 60000});
  await chooser.accept([file]);
  await scriptPassed(tab);
  return tab;
}

test("a copy of the progress downloads, opens back from the file picker, and a damaged one is refused",
     async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "bistro-downloads-"));
  const context = await browser.createBrowserContext();
  await downloadInto(context, folder);
  const saved = await playScript(context, "script=copy_saved");
  const copy = await downloaded(folder, /^progress-2026-12-01-09-00-00\.json$/);
  assert.equal(copy.format, "tiny-bistro progress copy");
  assert.deepEqual(copy.progress.MoneyAmount, {kind: "int", value: 345});
  await saved.page.close();

  const loaded = await playWithPickedFile(context, "script=copy_loaded",
                                          path.join(folder, "progress-2026-12-01-09-00-00.json"));
  const backup = await downloaded(folder, /^backup-2026-12-01-10-00-00\.json$/);
  assert.deepEqual(backup.progress.MoneyAmount, {kind: "int", value: 5});
  await loaded.page.close();

  const damaged = path.join(folder, "damaged.json");
  fs.writeFileSync(damaged, '{"format": "tiny-bistro progress copy", "version": 1, "progress": {"MoneyAmount"');
  const refused = await playWithPickedFile(context, "script=copy_refused", damaged);
  assert.deepEqual(fs.readdirSync(folder).filter((file) => /^backup-/.test(file)),
                   ["backup-2026-12-01-10-00-00.json"]);
  await refused.page.close();
  await context.close();
  fs.rmSync(folder, {recursive: true});
});

test("the page can be installed: its manifest, its icons and an active service worker", async () => {
  // Private contexts install nothing: the browser's own, on a server of its own (an origin
  // no other test has used).
  const host = await serve(kWeb);
  const context = browser.defaultBrowserContext();
  const tab = await openPhonePage(context, host.url + "index.html");
  await tab.waitForLine(/ scene HomeScene$/, 10000);
  assert.equal(await workerActive(tab.page), "activated");
  const client = await tab.page.createCDPSession();
  const {installabilityErrors} = await client.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const {errors} = await client.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(fs.readFileSync(path.join(kWeb, "manifest.webmanifest"), "utf8"));
  assert.deepEqual(
      {name: manifest.name, display: manifest.display, orientation: manifest.orientation},
      {name: "Tiny Bistro", display: "standalone", orientation: "portrait"});
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  const icons = [...manifest.icons, {src: "apple-touch-icon.png", sizes: "180x180", purpose: "any"}];
  for (const size of ["192x192/any", "512x512/any", "512x512/maskable"]) {
    assert.ok(icons.some((icon) => `${icon.sizes}/${icon.purpose}` === size), size);
  }
  assert.equal(await tab.page.$eval('link[rel="apple-touch-icon"]', (link) => link.getAttribute("href")),
               "apple-touch-icon.png");
  // Each icon is fetched and is a picture of its size.
  for (const icon of icons) {
    const size = await tab.page.evaluate(async (src) => {
      const picture = await createImageBitmap(await (await fetch(src)).blob());
      return `${picture.width}x${picture.height}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  // The next start runs under the worker (a first start again, for the picture).
  await tab.page.evaluate(() => localStorage.clear());
  await tab.visit(host.url + "index.html?driver=1&script=home_after_the_gift");
  await scriptPassed(tab);
  assert.ok(await tab.page.evaluate(() => navigator.serviceWorker.controller !== null));
  await launcherPicture(tab, "web_standalone.png");
  await tab.page.close();
  await host.stop();
});

// A picture of the installed app: its maskable icon cut round, as a phone's launcher shows
// it, beside the game opened from it, full screen without the browser's bars.
async function launcherPicture(tab, name) {
  const app = (await tab.page.screenshot({encoding: "base64"}));
  const icon = fs.readFileSync(path.join(kWeb, "icon-maskable-512.png")).toString("base64");
  const picturePage = await tab.page.browserContext().newPage();
  await picturePage.setViewport({width: 620, height: 844, deviceScaleFactor: 2});
  await picturePage.setContent(`<body style="margin:0;display:flex;background:#2b3a55;
      font:600 15px sans-serif;color:#fff"><div style="width:230px;display:flex;flex-direction:
      column;align-items:center;padding-top:120px;gap:8px"><img style="width:96px;
      border-radius:50%" src="data:image/png;base64,${icon}">Tiny Bistro</div>
      <img style="width:390px;height:844px" src="data:image/png;base64,${app}"></body>`);
  fs.mkdirSync(kPictures, {recursive: true});
  await picturePage.screenshot({path: path.join(kPictures, name)});
  await picturePage.close();
}

test("reloaded with the server stopped, the page plays the home screen and a mini-game", async () => {
  const host = await serve(kWeb);  // a server of its own, to stop
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, host.url + "index.html");
  await tab.waitForLine(/ scene HomeScene$/, 10000);
  await workerActive(tab.page);
  await host.stop();
  await tab.visit(host.url + "index.html");
  await tab.waitForLine(/ scene HomeScene$/, 20000);
  await tab.visit(host.url + "index.html?driver=1&script=cook_fried_eggs" +
                  "&scene=TapAtTheRightTime&dish=Fried%20Eggs");
  await scriptPassed(tab);
  await picture(tab, "web_offline.png");
  // Besides the browser's note that the page's sound waits for a touch.
  const problems = tab.messages.filter((m) => /^(error|warn)/.test(m.type));
  assert.deepEqual(problems.filter((m) => !/^The AudioContext was not allowed to start/.test(m.text)), []);
  await context.close();
});

test("a new build served is fetched while the old one plays and replaces it at the next start", async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "bistro-web-"));
  const served = path.join(scratch, "served");
  fs.cpSync(kWeb, served, {recursive: true});
  const host = await serve(served);
  try {
    const context = await browser.createBrowserContext();
    const tab = await openPhonePage(context, host.url);
    await tab.waitForLine(/ scene HomeScene$/, 10000);
    await workerActive(tab.page);
    const oldScript = await scriptOf(tab.page);
    assert.deepEqual(await cachesOnceThey(tab.page, ["tiny-bistro-" + buildOf(kWeb)]),
                     ["tiny-bistro-" + buildOf(kWeb)]);

    // The next build: the same module with a changed script, published as tools/web.sh does.
    const objects = path.join(scratch, "objects");
    fs.mkdirSync(objects);
    for (const file of ["bistro.js", "bistro.wasm", "bistro.data"]) {
      fs.copyFileSync(path.join(kRoot, "build/web-obj", file), path.join(objects, file));
    }
    fs.appendFileSync(path.join(objects, "bistro.js"), "\n// the next build\n");
    const next = path.join(scratch, "next");
    execFileSync("node", [path.join(kRoot, "tools/web/publish.js"), objects,
                          path.join(kRoot, "app/web/page"), path.join(kRoot, "build/web-icons"), next]);
    fs.rmSync(served, {recursive: true});
    fs.cpSync(next, served, {recursive: true});
    const nextCache = "tiny-bistro-" + buildOf(next);

    // The start after the update still plays the build it holds, while the new build's worker
    // fetches the new files and takes over.
    await tab.visit(host.url);
    await tab.waitForLine(/ scene HomeScene$/, 10000);
    assert.equal(await scriptOf(tab.page), oldScript);
    assert.deepEqual(await cachesOnceThey(tab.page, [nextCache]), [nextCache]);

    // The start after that plays the new build, from its own files only.
    await tab.visit(host.url);
    await tab.waitForLine(/ scene HomeScene$/, 10000);
    const newScript = await scriptOf(tab.page);
    assert.notEqual(newScript, oldScript);
    assert.ok(fs.existsSync(path.join(next, newScript)), newScript);
    const cached = await tab.page.evaluate(async (name) => {
      const cache = await caches.open(name);
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    }, nextCache);
    assert.ok(cached.includes("/" + newScript) && !cached.includes("/" + oldScript), cached.join(" "));
    await context.close();
  } finally {
    await host.stop();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
});

test("the game area on phones and tablets, upright and sideways", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(context, "script=home_after_the_gift");
  const cases = [
    {screen: "a phone upright", width: 390, height: 844, hint: false},
    {screen: "a phone turned sideways", width: 844, height: 390, hint: true},
    {screen: "a tablet upright", width: 1024, height: 1366, hint: false},
    {screen: "a tablet sideways", width: 1366, height: 1024, hint: false},
  ];
  for (const {screen, width, height, hint} of cases) {
    await tab.page.setViewport({...kPhone, width, height});
    const area = {width: Math.min(width, (height * 9) / 16), height};
    const seen = await tab.page.waitForFunction((expected) => {
      const canvas = document.getElementById("game").getBoundingClientRect();
      const turn = document.getElementById("turn");
      const shown = getComputedStyle(turn).display !== "none";
      const band = turn.getBoundingClientRect();
      const fitted = Math.abs(canvas.width - expected.width) < 1 && canvas.height === expected.height &&
                     Math.abs(canvas.x - (innerWidth - canvas.width) / 2) < 1;
      const beside = !shown || band.right <= canvas.x + 0.5;
      return fitted && beside && {shown, text: turn.textContent};
    }, {timeout: 5000}, area).then((handle) => handle.jsonValue()).catch(() => null);
    assert.ok(seen, `${screen}: the game area is not ${area.width} × ${area.height} in the middle`);
    assert.equal(seen.shown, hint, screen);
    if (hint) {
      assert.match(seen.text, /Turn your phone upright/);
      await picture(tab, "web_landscape.png");
    }
  }
  await context.close();
});

test("a new pixel density refits the canvas", async () => {
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, server.url + "index.html");
  await tab.waitForLine(/ scene HomeScene$/, 10000);
  const canvasSize = () => tab.page.$eval("#game", (canvas) => `${canvas.width}x${canvas.height}`);
  assert.equal(await canvasSize(), `${kPhone.width * 2}x${kPhone.height * 2}`);
  await tab.page.setViewport({...kPhone, deviceScaleFactor: 3});
  await tab.page.waitForFunction((size) => {
    const canvas = document.getElementById("game");
    return `${canvas.width}x${canvas.height}` === size;
  }, {timeout: 5000}, `${kPhone.width * 3}x${kPhone.height * 3}`).catch(() => {});
  assert.equal(await canvasSize(), `${kPhone.width * 3}x${kPhone.height * 3}`);
  await context.close();
});

test("the console shows the game's warnings, and its info lines only with ?log=1", async () => {
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, "about:blank");
  // A stored item the game does not read: it warns and keeps it.
  await tab.page.evaluateOnNewDocument(() => localStorage.setItem("tiny-bistro/Broken", "{oops"));
  const knob = server.url + "index.html?scene=MixFood&dish=Pancakes";  // the knob turns at once
  const framesPlayed = (count) => tab.page.evaluate((frames) => new Promise((resolve) => {
    let left = frames;
    const next = () => (--left <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
  await tab.visit(knob, {log: false});
  await tab.page.waitForFunction(() => window.bistroFirstFrameMs > 0, {timeout: 10000});
  await framesPlayed(60);
  assert.deepEqual(tab.messages.filter((m) => m.type !== "warn"), []);
  assert.ok(tab.messages.some((m) => /progress item "Broken"/.test(m.text)), JSON.stringify(tab.messages));
  await tab.visit(knob);
  await tab.waitForLine(/info: DIFF/, 10000);
  await context.close();
});

test("a first visit downloads at most 1.2 MB, every file compressed", async () => {
  const host = await serve(kWeb);
  const context = await browser.createBrowserContext();
  const tab = await openPhonePage(context, host.url + "index.html");
  await tab.waitForLine(/ scene HomeScene$/, 10000);
  await workerActive(tab.page);
  const firstSends = new Map();
  for (const send of host.sent) if (!firstSends.has(send.path)) firstSends.set(send.path, send);
  const bytes = [...firstSends.values()].reduce((sum, send) => sum + send.bytes, 0);
  console.log(`first visit: ${(bytes / 1024 / 1024).toFixed(2)} MB in ${firstSends.size} files`);
  assert.ok(bytes <= kDownloadLimitBytes, `${bytes} bytes`);
  for (const send of firstSends.values()) {
    assert.equal(send.encoding, send.path.endsWith(".png") ? null : "br", send.path);
  }
  const figure = JSON.parse(fs.readFileSync(path.join(kWeb, "download-bytes.json"), "utf8"));
  assert.ok(figure.brotli > 0 && figure.brotli <= kDownloadLimitBytes, `${figure.brotli} bytes`);
  await context.close();
  await host.stop();
});

test("a reload in the middle of a cooking offers it, and going on opens its phase", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(context, "script=cooking_kept_01_closed_in_the_first_phase");
  tab.lines.length = 0;
  await tab.visit(server.url + "index.html?driver=1&script=cooking_kept_02_go_on");
  await scriptPassed(tab);
  await context.close();
});

test("a storage with no room keeps the game playing, says so and keeps no part of an action",
     async () => {
  const context = await browser.createBrowserContext();
  const full = await playScript(context, "script=storage_full&scene=GroceriesAndRestaurant",
                                {beforeLoad: refuseTheCoins});
  await full.page.close();
  await playScript(context, "script=storage_full_reopened&scene=GroceriesAndRestaurant");
  await context.close();
});
