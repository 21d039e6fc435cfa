// Times the web version's frames in Chromium: the page's first frame after the load, and the
// median cost of a frame of the home screen with its settings panel open, drawn whole at the
// desktop's headless size (540 × 960); then, on a phone (390 × 844 CSS pixels) at a pixel
// density of 3 with the CPU slowed down 4 times, the first frame, the same whole frame, and a
// frame of the home screen with its idle motion as the page draws it (only what changed).
// Prints one JSON line of the figures, in ms.
const path = require("node:path");
const {kRoot, kPhone, serve, openBrowser, openPhonePage} = require("./page_driver");

const kDesktopSize = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
const kDensePhone = {...kPhone, deviceScaleFactor: 3};
const kSlowDown = 4;
const kSettings = "index.html?scene=HomeScene&script=bench_settings_panel&bench=300";
const kIdleHome = "index.html?scene=HomeScene&script=bench_idle_home&bench=300&benchparts=1";

// The median frame cost the page reports after the script at `address`.
async function frameCost(page, address) {
  await page.visit(address, {log: false});  // the game's log costs a player's page nothing
  const line = await page.waitForLine(/^(frame cost: median|script failed)/, 120000);
  if (!line.startsWith("frame cost")) throw new Error(line);
  return Number(/median ([\d.]+) ms/.exec(line)[1]);
}

function firstFrameMs(line) {
  return Number(/(\d+) ms/.exec(line)[1]);
}

// A page on the dense phone with its CPU slowed down, at about:blank until visited; in a
// browser context of its own, so it starts as a new player's.
async function openSlowPhone(browser) {
  const context = await browser.createBrowserContext();
  const phone = await openPhonePage(context, "about:blank");
  await phone.page.setViewport(kDensePhone);
  const session = await phone.page.target().createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", {rate: kSlowDown});
  return phone;
}

(async () => {
  const server = await serve(path.join(kRoot, "build/web"));
  const browser = await openBrowser();
  try {
    const first = await openPhonePage(browser, server.url + "index.html");
    const firstLine = await first.waitForLine(/^first frame drawn \d+ ms/, 10000);
    const page = await openPhonePage(browser, "about:blank");
    await page.page.setViewport(kDesktopSize);
    const frameMs = await frameCost(page, server.url + kSettings);
    const phone = await openSlowPhone(browser);
    await phone.visit(server.url + "index.html");
    const phoneFirstLine = await phone.waitForLine(/^first frame drawn \d+ ms/, 60000);
    const phoneFrameMs = await frameCost(await openSlowPhone(browser), server.url + kSettings);
    const phoneIdleFrameMs = await frameCost(await openSlowPhone(browser), server.url + kIdleHome);
    console.log(JSON.stringify({
      firstFrameMs: firstFrameMs(firstLine),
      frameMs,
      phoneFirstFrameMs: firstFrameMs(phoneFirstLine),
      phoneFrameMs,
      phoneIdleFrameMs,
    }));
  } finally {
    await browser.close();
    server.stop();
  }
})();
