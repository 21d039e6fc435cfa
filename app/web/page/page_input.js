// The page's side of the game: the canvas fitted to the window at its pixel density (the whole
// screen of a phone held upright, whose layout grows taller than the 9:16 design; the largest
// 9:16 area of a wider window, letterboxed), the browser's pointers (touch and mouse) as the
// game's, the game paused while the page is hidden, and the taps a script hands to the test's
// driver (?driver=1).
Module.bistroInput = (() => {
  let canvas = null;
  let tapStage = 2;
  let fittedDensity = 0;
  const held = new Set();

  function fit() {
    const dpr = window.devicePixelRatio || 1;
    fittedDensity = dpr;
    const cssW = Math.min(window.innerWidth, (window.innerHeight * 9) / 16);
    const cssH = window.innerHeight;
    canvas.style.width = cssW + "px";
    canvas.style.height = cssH + "px";
    const width = Math.round(cssW * dpr), height = Math.round(cssH * dpr);
    if (canvas.width !== width || canvas.height !== height) {  // a new size clears the canvas
      canvas.width = width;
      canvas.height = height;
    }
    Module._bistro_resize(width, height);
  }

  function gamePoint(event) {
    const rect = canvas.getBoundingClientRect();
    return [(event.clientX - rect.left) * (canvas.width / rect.width),
            canvas.height - (event.clientY - rect.top) * (canvas.height / rect.height)];
  }

  function pointer(phase) {
    return (event) => {
      const id = event.pointerType === "mouse" ? Module._bistro_mouse_pointer() : event.pointerId;
      if (phase === 0) {
        held.add(event.pointerId);
        canvas.setPointerCapture(event.pointerId);
      } else if (!held.has(event.pointerId)) {
        return;  // a mouse moving with no button down
      }
      if (phase === 2) held.delete(event.pointerId);
      Module._bistro_pointer(phase, id, ...gamePoint(event));
      event.preventDefault();
      if (tapStage < 2 && event.pointerType === "touch" && phase !== 1) tapStage = phase === 0 ? 1 : 2;
    };
  }

  // A new pixel density (the page zoomed, the window moved to another screen) need not come
  // with a resize, nor tell a query on the old one: every animation frame looks at it.
  function watchDensity() {
    if ((window.devicePixelRatio || 1) !== fittedDensity) fit();
    requestAnimationFrame(watchDensity);
  }

  function attach() {
    canvas = document.getElementById("game");
    fit();
    requestAnimationFrame(watchDensity);
    window.addEventListener("resize", fit);
    canvas.addEventListener("pointerdown", pointer(0));
    canvas.addEventListener("pointermove", pointer(1));
    canvas.addEventListener("pointerup", pointer(2));
    canvas.addEventListener("pointercancel", pointer(2));
    document.addEventListener("visibilitychange", () => Module._bistro_set_paused(document.hidden));
  }

  // Names the page point of a game point for the driver, which touches it.
  function requestTap(x, y) {
    const rect = canvas.getBoundingClientRect();
    const pageX = rect.left + (x * rect.width) / canvas.width;
    const pageY = rect.top + ((canvas.height - y) * rect.height) / canvas.height;
    tapStage = 0;
    console.log(`tap-request ${pageX.toFixed(2)} ${pageY.toFixed(2)}`);
  }

  return {attach, fit, requestTap, tapStage: () => tapStage};
})();
