// Times the web version's frames in Chromium: the page's first frame after the load, and the
// median cost of a frame of the home screen with its settings panel open, drawn at the
// desktop's headless size (540 × 960). Prints one JSON line of the figures, in ms.
const path = require("node:path");
const {kRoot, serve, openBrowser, openPhonePage} = require("./page_driver");

const kDesktopSize = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: false, hasTouch: false};

(async () => {
  const server = await serve(path.join(kRoot, "build/web"));
  const browser = await openBrowser();
  try {
    const first = await openPhonePage(browser, server.url + "index.html");
    const firstLine = await first.waitForLine(/^first frame drawn \d+ ms/, 10000);
    const page = await openPhonePage(browser, "about:blank");
    await page.page.setViewport(kDesktopSize);
    await page.page.goto(server.url + "index.html?scene=HomeScene&script=bench_settings_panel&bench=300");
    const costLine = await page.waitForLine(/^(frame cost: median|script failed)/, 60000);
    if (!costLine.startsWith("frame cost")) throw new Error(costLine);
    console.log(JSON.stringify({
      firstFrameMs: Number(/(\d+) ms/.exec(firstLine)[1]),
      frameMs: Number(/median ([\d.]+) ms/.exec(costLine)[1]),
    }));
  } finally {
    await browser.close();
    server.stop();
  }
})();
