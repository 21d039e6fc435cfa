#pragma once

#include <SDL2/SDL.h>

namespace bistro {

/// The window's picture of the game area, kept between frames so a frame redraws only what
/// changed and a frame that changed nothing shows nothing new: the window's back buffer itself
/// where it keeps its pixels across presents (as a software GL's does), else a texture the
/// painter draws into, copied to the window at each present. Which one is found by the frames
/// after the first, drawn whole into the window: a back buffer that still holds what was
/// presented after each of them keeps its pixels. Without render targets either, every frame is
/// drawn whole.
class ScreenTexture {
 public:
  explicit ScreenTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScreenTexture();
  ScreenTexture(const ScreenTexture&) = delete;
  ScreenTexture& operator=(const ScreenTexture&) = delete;

  /// Makes the renderer draw into the kept picture of the game area, `viewport` in the window.
  /// True when that picture is new (or none is kept), so every pixel must be drawn.
  bool Target(const SDL_Rect& viewport);
  /// Shows the picture in the window's game area, the letterbox around it, and presents.
  void Present();
  /// Where the painter draws the game area: in the window's viewport, or at the texture's
  /// origin.
  SDL_Rect drawnArea() const;

 private:
  enum class Keeping { Unknown, BackBuffer, Texture };
  /// Presents, and finds out from the frames presented so far whether the back buffer keeps
  /// its pixels.
  void PresentAndProbe();

  SDL_Renderer* renderer_;
  Keeping keeping_ = Keeping::Unknown;
  int framesShown_ = 0;
  int framesProbed_ = 0;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect viewport_{0, 0, 0, 0};
};

}  // namespace bistro
