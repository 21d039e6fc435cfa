#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "desktop/texture_cache.h"
#include "platform/draw/draw_backend.h"

namespace bistro {

/// Draws the game's frames with an SDL renderer, into the 9:16 area of its target (letterboxed
/// in a window of any shape).
/// Supports: sprites (SVG, PNG, emoji), plain and rounded rectangles, colour and alpha, turned
/// rectangles, horizontal, vertical and radial fills, texts in Quicksand with emoji, polylines,
/// clipping. Not supported: text rotation beyond its rectangle's turn, outlines, shadows.
class SdlPainter : public platform::DrawBackend {
 public:
  SdlPainter(SDL_Renderer* renderer, FontFiles fonts);

  /// The area of the target the game is drawn in, in renderer pixels.
  void SetViewport(SDL_Rect viewport) { viewport_ = viewport; }
  SDL_Rect viewport() const { return viewport_; }

  void BeginFrame(platform::Vec2 screenSize) override;
  void DrawImage(const platform::ImageDraw& image) override;
  void DrawText(const platform::TextDraw& text) override;
  void DrawPolyline(const platform::PolylineDraw& line) override;
  void EndFrame() override;

  /// Writes the viewport of the latest frame as a PNG; false with a message when it cannot.
  bool SavePng(const std::string& file, std::string& error);

 private:
  void Clip(const std::optional<platform::Rect>& clip);
  void SetDrawColor(SDL_Color color);
  void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);
  void DrawTexture(SDL_Texture* texture, const platform::ScreenRect& rect,
                   const platform::ImageFill& fill, platform::Color color);
  void DrawPlainRect(const platform::ImageDraw& image);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  SDL_Rect viewport_{0, 0, 540, 960};
  SDL_Rect area_{0, 0, 540, 960};  // where the current element may draw, in the viewport
};

}  // namespace bistro
