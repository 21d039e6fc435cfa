// Serves build/web on 127.0.0.1 (static_server.js) and opens it in Debian's Chromium, headless,
// on a phone's screen (390 × 844 CSS pixels, touch), with the game's log on the console
// (?log=1) unless asked otherwise. A page's script asks for its taps on the console
// ("tap-request X Y"); the driver makes each one a real touch at that page point. It asks for
// its pictures the same way ("screenshot-request FILE"); the driver writes a picture of the
// canvas to build/web-pictures/FILE. A script's `app pause` hides the page behind another
// tab ("hidden-request 1") and `app resume` shows it again ("hidden-request 0").
const fs = require("node:fs");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const {serveFolder} = require("./static_server");

const kRoot = path.resolve(__dirname, "../..");
const kPhone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const kChromium = process.env.BISTRO_CHROMIUM || "/usr/bin/chromium";
const kPictures = path.join(kRoot, "build/web-pictures");

async function openBrowser() {
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu"],
  });
}

// Adds the log option to a page's address.
function withLog(address) {
  if (!address.startsWith("http")) return address;
  return address + (address.includes("?") ? "&" : "?") + "log=1";
}

// A phone page at `address`, whose console lines are kept (and taps made) as they come; `log`:
// the game's log lines are among them. Its `visit` opens another address (or the same again)
// in the same tab, as a new start of the app, with the lines kept from then on. `beforeLoad`,
// when given, runs in the page before any of its scripts.
async function openPhonePage(browser, address, {log = true, beforeLoad} = {}) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setViewport(kPhone);
  const lines = [];
  const messages = [];  // {type, text}: "log", "warning", "error", …
  const waiters = [];
  let taps = 0;
  let cover = null;  // the tab in front of the page while a script has it hidden
  page.on("console", async (message) => {
    const text = message.text();
    lines.push(text);
    messages.push({type: message.type(), text});
    for (const waiter of [...waiters]) {
      if (waiter.pattern.test(text)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        waiter.resolve(text);
      }
    }
    const picture = /^screenshot-request (.+)$/.exec(text);
    if (picture) {
      fs.mkdirSync(kPictures, {recursive: true});
      const clip = await page.evaluate(() => {
        const rect = document.getElementById("game").getBoundingClientRect();
        return {x: rect.x, y: rect.y, width: rect.width, height: rect.height};
      });
      await page.screenshot({path: path.join(kPictures, path.basename(picture[1])), clip});
      await page.evaluate(() => Module.bistroPage.pictureDone());
    }
    const hidden = /^hidden-request ([01])$/.exec(text);
    if (hidden && hidden[1] === "1") {
      cover = await page.browserContext().newPage();
      await cover.bringToFront();
    } else if (hidden) {
      await page.bringToFront();
      await cover.close();
    }
    const tap = /^tap-request ([\d.]+) ([\d.]+)$/.exec(text);
    if (tap) {
      ++taps;
      await page.touchscreen.touchStart(Number(tap[1]), Number(tap[2]));
      await new Promise((resolve) => setTimeout(resolve, 30));
      await page.touchscreen.touchEnd();
    }
  });
  page.on("pageerror", (error) => lines.push("page error: " + (error.stack || error)));
  // Resolves to the first console line (from now on, or already seen) that matches.
  const waitForLine = (pattern, timeoutMs) => {
    const seen = lines.find((line) => pattern.test(line));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const waiter = {pattern, resolve: (line) => {
        clearTimeout(timer);
        resolve(line);
      }};
      waiters.push(waiter);
      const timer = setTimeout(() => {
        waiters.splice(waiters.indexOf(waiter), 1);
        reject(new Error(`no console line like ${pattern} within ${timeoutMs} ms; the last ` +
                         `lines:\n${lines.slice(-15).join("\n")}`));
      }, timeoutMs);
    });
  };
  const visit = async (next, {log: logged = log} = {}) => {
    lines.length = 0;
    messages.length = 0;
    await page.goto(logged ? withLog(next) : next);
  };
  await visit(address);
  return {page, lines, messages, waitForLine, visit, taps: () => taps};
}

module.exports = {kRoot, kPhone, serve: serveFolder, openBrowser, openPhonePage, withLog};
