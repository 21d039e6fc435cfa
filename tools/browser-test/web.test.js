// The web build on a phone in Chromium: the home screen, a whole dish cooked with touches,
// progress kept over a reload, a cooking offered again after a reload, a storage with no room,
// the first frame's time and the download's size.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {after, before, test} = require("node:test");
const {kRoot, serve, openBrowser, openPhonePage} = require("./page_driver");

const kWeb = path.join(kRoot, "build/web");
const kPictures = path.join(kRoot, "build/web-pictures");
const kFirstFrameLimitMs = 2000;
const kDownloadLimitBytes = 8 * 1024 * 1024;
let server;
let browser;

before(async () => {
  server = await serve(kWeb);
  browser = await openBrowser();
});
after(async () => {
  await browser.close();
  server.stop();
});

// Plays a shipped script in a fresh tab, its taps as touches; returns the tab.
async function playScript(context, query, beforeLoad) {
  const tab = await openPhonePage(context, server.url + "index.html?driver=1&" + query, beforeLoad);
  await scriptPasses(tab);
  return tab;
}
async function scriptPasses(tab) {
  const result = await tab.waitForLine(/^script (passed|failed)/, 60000);
  assert.equal(result, "script passed", tab.lines.slice(-20).join("\n"));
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
  fs.mkdirSync(kPictures, {recursive: true});
  await tab.page.screenshot({path: path.join(kPictures, "web_home.png")});
  await context.close();
});

test("a script cooks Fried Eggs to the end screen with touches", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(
      context, "script=cook_fried_eggs&scene=TapAtTheRightTime&dish=Fried%20Eggs");
  assert.ok(tab.taps() >= 4, `${tab.taps()} taps`);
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

test("a reload in the middle of a cooking offers it, and going on opens its phase", async () => {
  const context = await browser.createBrowserContext();
  const tab = await playScript(context, "script=cooking_kept_01_closed_in_the_first_phase");
  tab.lines.length = 0;
  await tab.page.goto(server.url + "index.html?driver=1&script=cooking_kept_02_go_on");
  await scriptPasses(tab);
  await context.close();
});

test("a storage with no room keeps the game playing, says so and keeps no part of an action",
     async () => {
  const context = await browser.createBrowserContext();
  const full = await playScript(context, "script=storage_full&scene=GroceriesAndRestaurant",
                                refuseTheCoins);
  await full.page.close();
  await playScript(context, "script=storage_full_reopened&scene=GroceriesAndRestaurant");
  await context.close();
});

test("the download is under 8 MB compressed", () => {
  const bytes = Number(fs.readFileSync(path.join(kWeb, "download-gzip-bytes"), "utf8"));
  console.log(`download: ${(bytes / 1024 / 1024).toFixed(2)} MB gzipped`);
  assert.ok(bytes > 0 && bytes < kDownloadLimitBytes, `${bytes} bytes`);
});
