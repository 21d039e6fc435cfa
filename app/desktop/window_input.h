#pragma once

#include <SDL2/SDL.h>

#include <utility>

namespace platform {
class Engine;
}

namespace bistro {

/// Turns the window's SDL events into the game's: mouse and touches become pointers in the
/// game area's pixels (origin bottom left), minimising pauses the app, closing ends the run.
/// Supports: left mouse button, any number of touches, window resize (the caller refits the
/// game area), minimise and restore, app background and foreground, the window shown again
/// (the caller presents its picture again).
class WindowInput {
 public:
  WindowInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  /// Handles the pending events for the game area `viewport`; false once the window is closed.
  bool Pump(const SDL_Rect& viewport, platform::Engine& engine);
  /// Whether the window was uncovered or resized since the last call, so its picture must be
  /// presented again.
  bool TakeExposed() { return std::exchange(exposed_, false); }

 private:
  /// A point in window coordinates, in the game area's pixels with y up.
  SDL_FPoint ToGame(float windowX, float windowY, const SDL_Rect& viewport) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool exposed_ = false;
};

}  // namespace bistro
