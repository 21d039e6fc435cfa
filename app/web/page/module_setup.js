// The module's settings and the page's glue, before the module starts. In the page the
// address's options become the command line (?script=NAME plays tests/scripts/NAME.script;
// scene, dish, grades and seed as on the desktop), and the start waits until the content's
// pictures, sounds and fonts are decoded, so the first frame shows them all. The game's
// warnings and errors go to the console; its other lines only with ?log=1, so a player's page
// spends nothing on them.
var Module = typeof Module !== "undefined" ? Module : {};
Module.inPage = typeof document !== "undefined";

Module.bistroStorage = (() => {
  const prefix = "tiny-bistro/";
  const memory = new Map();  // Node.js: progress for the run only, as a test's store
  const storage = () => (typeof localStorage !== "undefined" ? localStorage : null);
  return {
    readAll() {
      try {
        const store = storage();
        if (!store) return Object.fromEntries(memory);
        const items = {};
        for (let i = 0; i < store.length; ++i) {
          const key = store.key(i);
          if (key.startsWith(prefix)) {
            try {
              items[key.slice(prefix.length)] = JSON.parse(store.getItem(key));
            } catch (e) {
              items[key.slice(prefix.length)] = null;  // unreadable: skipped and kept
            }
          }
        }
        return items;
      } catch (e) {
        return null;
      }
    },
    // The items as JSON text in the module's memory (the caller frees it), or 0 without storage.
    readAllAsText() {
      const items = this.readAll();
      return items === null ? 0 : allocateUTF8(JSON.stringify(items));
    },
    // One save's items are written all or none: an item the storage refuses (a full quota)
    // puts back the ones written before it, so the page keeps the progress of the save before.
    writeAll(items) {
      const earlier = [];
      try {
        const store = storage();
        if (!store) {
          for (const key of Object.keys(items)) memory.set(key, items[key]);
          return true;
        }
        for (const key of Object.keys(items)) {
          earlier.push({name: prefix + key, value: store.getItem(prefix + key)});
          if (items[key] === null) store.removeItem(prefix + key);
          else store.setItem(prefix + key, JSON.stringify(items[key]));
        }
        return true;
      } catch (e) {
        this.putBack(earlier);
        return false;
      }
    },
    putBack(earlier) {
      try {
        const store = storage();
        for (let i = earlier.length - 1; i >= 0; --i) {
          const name = earlier[i].name;
          if (earlier[i].value === null) store.removeItem(name);
          else store.setItem(name, earlier[i].value);
        }
      } catch (e) {
        // what could not be put back stays as the failed save left it
      }
    },
  };
})();

if (Module.inPage) {
  const query = new URLSearchParams(location.search);
  const args = [];
  if (query.has("script")) args.push("--script", "/scripts/" + query.get("script") + ".script");
  for (const name of ["scene", "dish", "grades", "seed"]) {
    if (query.has(name)) args.push("--" + name, query.get(name));
  }
  Module.arguments = args;
  const logging = query.get("log") === "1";
  Module.print = (text) => {
    const level = /^\[ *[\d.]+\] (warning|error):/.exec(text);
    if (level) (level[1] === "error" ? console.error : console.warn)(text);
    else if (logging) console.log(text);
  };
  Module.printErr = (text) => console.error(text);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency("bistro-assets");
    const waitForFiles = () => {
      if (!FS.analyzePath("/content/catalogue.json").exists) return setTimeout(waitForFiles, 5);
      Promise.all([Module.bistroCanvas.load(), Module.bistroAudio.load()]).then(
          () => removeRunDependency("bistro-assets"),
          (error) => Module.bistroPage.failedStart("cannot load the content: " + error));
    };
    waitForFiles();
  });
  // The loading screen's bar follows the pictures, sounds and fonts as they are decoded.
  const decoding = {started: 0, done: 0};
  Module.bistroDecoding = (job) => {
    ++decoding.started;
    return job.then((result) => {
      ++decoding.done;
      window.bistroLoading.decoding(decoding.done / decoding.started);
      return result;
    });
  };
  Module.onRuntimeInitialized = () => Module.bistroInput.attach();

  Module.bistroPage = {
    // ?driver=1: a test's driver makes the script's taps and takes its pictures.
    driven() {
      return query.get("driver") === "1";
    },
    // Asks the driver for a picture of the canvas; it calls pictureDone once it is written.
    requestPicture(file) {
      this.pictureTaken = false;
      console.log("screenshot-request " + file);
    },
    pictureDone() {
      this.pictureTaken = true;
    },
    openTab(url) {
      const tab = window.open(url, "_blank");
      if (tab) tab.opener = null;  // the new page cannot reach back into the game
      return tab !== null;
    },
    benchFrames() {
      return Number(query.get("bench") || 0);
    },
    // ?benchparts=1: the timed frames redraw only what changed, as the page's own frames do.
    benchWhole() {
      return query.get("benchparts") !== "1";
    },
    // The next animation frame; a hidden page has none, so at once.
    nextFrame() {
      if (document.hidden) return Promise.resolve();
      return new Promise((resolve) => requestAnimationFrame(resolve));
    },
    nextTick() {
      return new Promise((resolve) => setTimeout(resolve, 10));
    },
    requestHidden(hidden) {
      console.log("hidden-request " + (hidden ? 1 : 0));
    },
    scriptDone(failure) {
      console.log(failure ? "script failed: " + failure : "script passed");
      window.bistroScriptResult = failure;
    },
    firstFrame() {
      window.bistroFirstFrameMs = performance.now();
      const ms = window.bistroFirstFrameMs.toFixed(0);
      if (logging) console.log(`first frame drawn ${ms} ms after the page began loading`);
      window.bistroLoading.playing();
    },
    failedStart(why) {
      window.bistroScriptResult = why;
      window.bistroLoading.failed(why);
    },
  };
}
