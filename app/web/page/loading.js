// The page before the game's first frame, loaded ahead of the module: the loading screen's
// bar, filled by the bytes of the module and its file package as they arrive and then by the
// pictures and sounds decoded; the module's files found under their content-named names
// (index.html lists them in Module.files); and, once the game plays, the service worker that
// keeps the files for offline play and takes a new build at the next start.
(() => {
  const kDownloadShare = 0.85;  // of the bar; decoding the content fills the rest
  const bar = document.querySelector("#bar div");
  const received = {};
  let decoded = 0;

  function downloadShare() {
    let done = 0, total = 0;
    for (const [file, {bytes}] of Object.entries(Module.files)) {
      done += Math.min(bytes, received[file] || 0);
      total += bytes;
    }
    return total ? done / total : 1;
  }

  function show() {
    const share = kDownloadShare * downloadShare() + (1 - kDownloadShare) * decoded;
    bar.style.width = (100 * share).toFixed(1) + "%";
  }

  Module.locateFile = (file, prefix) => (prefix || "") + (Module.files[file] || {name: file}).name;

  // The file package's download reports "Downloading data... (LOADED/TOTAL)".
  Module.setStatus = (status) => {
    const progress = /\((\d+)\/(\d+)\)/.exec(status);
    if (!progress) return;
    const [loaded, total] = [Number(progress[1]), Number(progress[2])];
    received["bistro.data"] = (Math.min(1, loaded / total)) * Module.files["bistro.data"].bytes;
    show();
  };

  // The module compiled while it streams in, its bytes counted on the way.
  function counted(response, file) {
    const reader = response.body.getReader();
    received[file] = 0;
    const body = new ReadableStream({
      async pull(controller) {
        const {done, value} = await reader.read();
        if (done) return controller.close();
        received[file] += value.length;
        show();
        controller.enqueue(value);
      },
    });
    return new Response(body, {headers: {"Content-Type": "application/wasm"}});
  }

  Module.instantiateWasm = (imports, receive) => {
    fetch(Module.locateFile("bistro.wasm"))
        .then((response) => {
          if (!response.ok) throw new Error(response.status + " " + response.url);
          return WebAssembly.instantiateStreaming(counted(response, "bistro.wasm"), imports);
        })
        .then((result) => receive(result.instance, result.module))
        .catch((error) => window.bistroLoading.failed("cannot load the game: " + error));
    return {};
  };

  // A new build's worker, installed while this page plays, takes over at once: this page
  // has all its files already, and the next start plays the new build.
  function takeOverWhenInstalled(registration) {
    const ask = (worker) => worker.postMessage("take-over");
    if (registration.waiting) ask(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") ask(worker);
      });
    });
    registration.update().catch(() => {});  // offline: the next start looks again
  }

  function keepOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").then(takeOverWhenInstalled, (error) =>
        console.warn("the game cannot be kept for offline play: " + error));
  }

  window.bistroLoading = {
    // `share` of the content's pictures, sounds and fonts decoded.
    decoding(share) {
      decoded = share;
      show();
    },
    // The first frame is on the canvas.
    playing() {
      document.body.classList.add("playing");
      keepOffline();
    },
    failed(why) {
      console.error(why);
      document.getElementById("message").textContent = why;
      document.getElementById("bar").style.display = "none";
    },
  };
})();
