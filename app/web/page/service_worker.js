// The page's service worker (sw.js): it keeps one build's files in a cache of that build's
// own and answers the page from it, so the game starts offline and a build's files are never
// mixed with another's. A new build's worker installs beside the running one with its files,
// waits until a page that plays asks it to take over ("take-over", once that page has all it
// needs), then drops the older builds' caches; the next start plays the new build.
// tools/web/publish.js writes above this text kBuild, the build's name, and its files: kFiles,
// named by their content, and kFixedNames, the addresses that stay (the page, its manifest and
// icons).
const kCache = "tiny-bistro-" + kBuild;

self.addEventListener("install", (event) => {
  // What the browser's cache holds under a fixed name may be an older build's.
  const requests = [...kFiles.map((file) => new Request(file)),
                    ...kFixedNames.map((file) => new Request(file, {cache: "no-cache"}))];
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith("tiny-bistro-") && name !== kCache)
          .map((name) => caches.delete(name)))));
});

// The page's own files from this build's cache; the page's address is found whatever its
// options (?script=…); anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(request, {ignoreSearch: request.mode === "navigate", ignoreVary: true}))
      .then((found) => found || fetch(request)));
});
