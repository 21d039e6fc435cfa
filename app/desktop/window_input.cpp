/*
 * Drains SDL's event queue and passes pointer positions and pause changes to the engine. Positions
 * go from window units to the renderer's output pixels, then into the game area with y turned
 * upward. An exposed or resized window is only noted in a flag, which the caller collects after
 * pumping.
 */
#include "desktop/window_input.h"

#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"

namespace bistro {

// With a 540 × 960 window, a 1080 × 1920 output and a viewport filling it, the point (100, 200)
// becomes (200, 400) in output pixels and (200, 1520) in the game. Points outside the viewport are
// not clamped, so they can be negative or exceed its size.
SDL_FPoint WindowInput::ToGame(float windowX, float windowY, const SDL_Rect& viewport) const {
  int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const float x = windowX * static_cast<float>(outputW) / static_cast<float>(windowW) -
                  static_cast<float>(viewport.x);
  const float y = windowY * static_cast<float>(outputH) / static_cast<float>(windowH) -
                  static_cast<float>(viewport.y);
  return {x, static_cast<float>(viewport.h) - y};
}

bool WindowInput::Pump(const SDL_Rect& viewport, platform::Engine& engine) {
  using platform::PointerInput;
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // Events still queued behind the quit are left unhandled.
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL can also report a touch as a mouse event, marked with this id. The finger events
        // below handle touches, so without the check one touch would press two pointers.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
          break;
        const SDL_FPoint at = ToGame(static_cast<float>(event.button.x),
                                     static_cast<float>(event.button.y), viewport);
        if (event.type == SDL_MOUSEBUTTONDOWN)
          engine.input().PointerDown(PointerInput::kMouse, {at.x, at.y});
        else
          engine.input().PointerUp(PointerInput::kMouse, {at.x, at.y});
        break;
      }
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const SDL_FPoint at = ToGame(static_cast<float>(event.motion.x),
                                     static_cast<float>(event.motion.y), viewport);
        engine.input().PointerMove(PointerInput::kMouse, {at.x, at.y});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Keeps the low 31 bits of SDL's 64-bit finger id, so the pointer id fits an int and is
        // not negative.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
        // Finger positions are fractions of the window, so 0.5 across a 540 wide window becomes
        // 270, the unit ToGame expects.
        const SDL_FPoint at = ToGame(event.tfinger.x * static_cast<float>(windowW),
                                     event.tfinger.y * static_cast<float>(windowH), viewport);
        if (event.type == SDL_FINGERDOWN)
          engine.input().PointerDown(id, {at.x, at.y});
        else if (event.type == SDL_FINGERUP)
          engine.input().PointerUp(id, {at.x, at.y});
        else
          engine.input().PointerMove(id, {at.x, at.y});
        break;
      }
      case SDL_APP_WILLENTERBACKGROUND:
        engine.SetAppPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        engine.SetAppPaused(false);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetAppPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetAppPaused(false);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          exposed_ = true;
        }
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace bistro
