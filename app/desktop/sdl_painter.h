#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "desktop/texture_cache.h"
#include "platform/draw/partial_draw_backend.h"

namespace bistro {

/// Draws the game's frames with an SDL renderer, into the 9:16 area of its target (letterboxed
/// in a window of any shape).
/// Supports: sprites (SVG, PNG, emoji), plain and rounded rectangles, colour and alpha, turned
/// rectangles, horizontal, vertical and radial fills, texts in Quicksand with emoji, polylines,
/// clipping, redrawing regions of a target that keeps its pixels (PartialDrawBackend). Not
/// supported: text rotation beyond its rectangle's turn, outlines, shadows.
class SdlPainter : public platform::PartialDrawBackend {
 public:
  /// Behind the letterbox: a deep warm brown, so the 9:16 game area reads as the phone screen.
  static constexpr SDL_Color kLetterbox{46, 28, 20, 255};

  SdlPainter(SDL_Renderer* renderer, FontFiles fonts);

  /// The area of the target the game is drawn in, in renderer pixels.
  void SetViewport(SDL_Rect viewport) { viewport_ = viewport; }
  SDL_Rect viewport() const { return viewport_; }

  void BeginFrame(platform::Vec2 screenSize) override;
  void DrawImage(const platform::ImageDraw& image) override;
  void DrawText(const platform::TextDraw& text) override;
  void DrawPolyline(const platform::PolylineDraw& line) override;
  void EndFrame() override;
  platform::PixelBox Extent(const platform::DrawnItem& item) override;
  bool DrawsSame(const platform::DrawnItem& a, const platform::DrawnItem& b) override;
  platform::PixelBox Whole(platform::Vec2 screenSize) override;
  void BeginRegion(platform::Vec2 screenSize, const platform::PixelBox& region) override;

  /// Writes the viewport of the latest frame as a PNG; false with a message when it cannot.
  bool SavePng(const std::string& file, std::string& error);

  /// A texture and the rectangle it is stretched over, tinted by the colour.
  struct Picture {
    SDL_Texture* texture = nullptr;
    platform::ScreenRect rect;
    platform::Color color;
    bool opaque = false;            // every pixel of the texture is
    SDL_Surface* source = nullptr;  // its pixels, kept where copies are made at their size
  };
  /// What an image or text element shows: its texture (made or found in the cache) and where it
  /// goes. No texture for a plain rectangle, an empty text or a sprite that cannot be loaded.
  Picture PictureOf(const platform::ImageDraw& image);
  Picture PictureOf(const platform::TextDraw& text);

 private:
  void Clip(const std::optional<platform::Rect>& clip);
  /// Where an element with this clip may draw, in the viewport.
  SDL_Rect AreaOf(const std::optional<platform::Rect>& clip) const;
  struct PlainCopy {
    SDL_Texture* texture;
    SDL_Rect pixels;
    SDL_Color tint;
    bool opaque;
    std::optional<platform::Rect> clip;
    friend bool operator==(const PlainCopy& a, const PlainCopy& b) {
      return a.texture == b.texture && SDL_RectEquals(&a.pixels, &b.pixels) &&
             a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b &&
             a.tint.a == b.tint.a && a.opaque == b.opaque && a.clip == b.clip;
    }
  };
  std::optional<PlainCopy> PlainCopyOf(const platform::DrawnItem& item);
  /// Sets the renderer's clip to the part of `rect` (the area when null) in the region drawn.
  void SetClipRect(const SDL_Rect* rect);
  platform::PixelBox ExtentOf(const platform::ImageDraw& image);
  platform::PixelBox ExtentOf(const platform::TextDraw& text);
  platform::PixelBox ExtentOf(const platform::PolylineDraw& line);
  platform::PixelBox Clipped(platform::PixelBox box, const std::optional<platform::Rect>& clip);
  void SetDrawColor(SDL_Color color);
  void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);
  void DrawTexture(const Picture& picture, const platform::ImageFill& fill);
  void DrawPlainRect(const platform::ImageDraw& image);
  void DrawRoundedRect(const platform::ImageDraw& image, const std::vector<SDL_Vertex>& shape);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  SDL_Rect viewport_{0, 0, 540, 960};
  SDL_Rect area_{0, 0, 540, 960};   // where the current element may draw, in the viewport
  std::optional<SDL_Rect> region_;  // the part of the viewport a region pass redraws
  bool hidden_ = false;             // nothing of the current element is in the region
};

}  // namespace bistro
