#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "desktop/text_raster.h"
#include "platform/content/content_folder.h"
#include "platform/core/math.h"

namespace bistro {

/// The textures a frame draws: sprites (SVG rasterised at the size they are drawn, PNG as they
/// are), emoji pictures (from the vector emoji set at the size they are drawn, else the emoji
/// font's bitmap) and set texts. A texture not drawn for a while is freed. On a software
/// renderer each texture's pixels are kept too, so a copy can be made at the size it is drawn.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, FontFiles fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// A texture and whether every one of its pixels is opaque (it may then be copied without
  /// blending).
  struct Found {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_Surface* source = nullptr;  // the texture's pixels, on a software renderer only
  };

  /// The sprite for drawing at `pixelSize`; no texture when it cannot be loaded (logged once).
  Found Sprite(const std::string& sprite, SDL_Point pixelSize);
  Found Text(const std::string& text, const std::string& font, int pixelSize, SDL_Color color,
             int wrapWidth, float alignX);
  /// The texture of `found` at exactly `size` pixels, made from its pixels once and kept as
  /// long as it is used: the texture itself when it has that size or no pixels are kept.
  SDL_Texture* AtSize(const Found& found, SDL_Point size);
  /// Frees what has not been used for a number of frames; call once per frame.
  void EndFrame();

 private:
  struct Entry {
    Found found;
    long lastUsed = 0;
  };
  struct Sized {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  using SizedKey = std::tuple<SDL_Surface*, int, int>;
  Found Remember(const std::string& key, SDL_Surface* surface);
  std::optional<Found> Lookup(const std::string& key);
  SDL_Surface* LoadSprite(const std::string& path, SDL_Point pixelSize);
  SDL_Surface* LoadEmoji(const std::string& emoji, SDL_Point pixelSize);
  SDL_Surface* LoadSvg(const std::filesystem::path& file, SDL_Point pixelSize);

  SDL_Renderer* renderer_;
  TextRaster text_;
  bool keepsPixels_;  // a software renderer, whose stretched copies shift with the clip
  std::map<std::string, Entry> entries_;
  std::map<SizedKey, Sized> sized_;
  std::map<std::string, std::optional<platform::Vec2>> svgSizes_;  // by file
  std::map<std::string, bool> reportedMissing_;
  long frame_ = 0;
};

/// The raster size of an SVG of the declared size drawn at `drawn` pixels: at least the
/// drawn size on both sides in steps of 16 pixels, never beyond the largest raster on a side,
/// so a huge declared size costs no more than a large drawing. Without a declared size, the
/// drawn box (the rasteriser fits the picture inside it).
SDL_Point SvgRasterSize(std::optional<platform::Vec2> declared, SDL_Point drawn);

}  // namespace bistro
