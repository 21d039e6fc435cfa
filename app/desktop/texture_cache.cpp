/*
 * Turns sprites and texts into SDL textures and keeps them under string keys. A request is looked
 * up first; on a miss a surface is loaded or set, made into a texture and stored with the current
 * frame number. A hit renews that number, and EndFrame advances the frame and frees what has gone
 * unused too long. The cache owns the textures and surfaces it hands out, and the renderer must
 * outlive it.
 */
#include "desktop/texture_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "desktop/svg_file.h"
#include "platform/content/asset_refs.h"
#include "platform/content/content_library.h"
#include "platform/draw/svg_size.h"
#include "platform/log/debug_log.h"

namespace bistro {
namespace {

constexpr long kFramesKept = 120;
constexpr int kLargestRaster = 2048;

bool IsSvg(const std::string& path) {
  return path.ends_with(".svg");
}

// SVGs are rasterised in steps of 16 pixels, so a growing element does not load every frame.
int Quantised(int pixels) {
  // Rounds up: 17 gives 32 / 16 * 16 = 32, while 16 stays 16. Zero and negative sizes give 16.
  return std::clamp((pixels + 15) / 16 * 16, 16, kLargestRaster);
}

// Whether no pixel lets what is below show through: no alpha channel, or every alpha full. A
// palette or a transparent colour key counts as see-through.
bool IsOpaque(SDL_Surface& surface) {
  if (surface.format->palette || SDL_HasColorKey(&surface)) return false;
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return true;
  // The scan below reads each pixel as a Uint32, so an alpha format of another size is reported as
  // see-through without being scanned.
  if (surface.format->BytesPerPixel != 4) return false;
  for (int y = 0; y < surface.h; ++y) {
    // Rows are stepped by the pitch in bytes, since a row may be padded beyond its pixels.
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

// A failed query counts as not software, and then no pixels are kept.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Free(const TextureCache::Found& found) {
  SDL_DestroyTexture(found.texture);
  if (found.source) SDL_FreeSurface(found.source);
}

}  // namespace

// For a declared 64 × 32 drawn at 120 × 90, the box is 128 × 96, the scales are 2 and 3, and the
// larger one gives 192 × 96.
SDL_Point SvgRasterSize(std::optional<platform::Vec2> declared, SDL_Point drawn) {
  const SDL_Point box{Quantised(drawn.x), Quantised(drawn.y)};
  if (!declared) return box;  // the picture's own proportions inside the drawn box
  // Large enough to cover the drawn size in both directions; the draw stretches it. The
  // rasteriser keeps the proportions and fits the picture inside the size asked for.
  const float scale =
      std::max(static_cast<float>(box.x) / declared->x, static_cast<float>(box.y) / declared->y);
  auto side = [scale](float length) {
    // The cap comes before the cast because converting a float beyond the range of int is
    // undefined.
    return std::clamp(static_cast<int>(std::ceil(std::min(length * scale, 1e9f))), 1,
                      kLargestRaster);
  };
  return {side(declared->x), side(declared->y)};
}

TextureCache::TextureCache(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), text_(std::move(fonts)), keepsPixels_(IsSoftware(renderer)) {}

TextureCache::~TextureCache() {
  for (auto& [key, sized] : sized_) SDL_DestroyTexture(sized.texture);
  for (auto& [key, entry] : entries_) Free(entry.found);
}

std::optional<TextureCache::Found> TextureCache::Lookup(const std::string& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  found->second.lastUsed = frame_;
  return found->second.found;
}

// Takes over `surface`: it is freed here, or kept as the entry's source on a software renderer.
// Failures are not stored, so the next request loads again.
TextureCache::Found TextureCache::Remember(const std::string& key, SDL_Surface* surface) {
  if (!surface) return {};
  // Must be read before the surface may be freed below.
  const bool opaque = IsOpaque(*surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!keepsPixels_ || !texture) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const Found found{texture, opaque, surface};
  entries_[key] = {found, frame_};
  return found;
}

// Call it in the frame in which `found` was obtained: only the copy is marked as used here, not
// the entry that owns the source pixels.
SDL_Texture* TextureCache::AtSize(const Found& found, SDL_Point size) {
  if (!found.source || size.x <= 0 || size.y <= 0 ||
      (found.source->w == size.x && found.source->h == size.y)) {
    return found.texture;
  }
  // One search serves both hit and miss. A new place starts without a texture and is filled below.
  auto [place, made] = sized_.try_emplace({found.source, size.x, size.y});
  place->second.lastUsed = frame_;
  if (!made) return place->second.texture;
  SDL_Surface* stretched =
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, found.source->format->format);
  // The stretched copy takes the source's alpha unchanged instead of being blended onto an empty
  // surface.
  SDL_SetSurfaceBlendMode(found.source, SDL_BLENDMODE_NONE);
  if (stretched && SDL_BlitScaled(found.source, nullptr, stretched, nullptr) == 0) {
    place->second.texture = SDL_CreateTextureFromSurface(renderer_, stretched);
  }
  if (stretched) SDL_FreeSurface(stretched);
  if (!place->second.texture) {
    // The empty place is removed, or the next call would take it for a hit and return no texture.
    // The unstretched texture serves instead.
    sized_.erase(place);
    return found.texture;
  }
  return place->second.texture;
}

TextureCache::Found TextureCache::Sprite(const std::string& sprite, SDL_Point pixelSize) {
  const bool emoji = sprite.starts_with(platform::SpriteRef::kEmojiPrefix);
  // An SVG "a.svg" drawn at 20 × 40 gets the key "a.svg@32x48", so sizes within one step share a
  // texture. SvgRasterSize rounds in the same way, so the result does not depend on which of those
  // sizes came first. Other files are keyed by path alone.
  const std::string key = IsSvg(sprite) || emoji
                              ? sprite + "@" + std::to_string(Quantised(pixelSize.x)) + "x" +
                                    std::to_string(Quantised(pixelSize.y))
                              : sprite;
  if (const auto known = Lookup(key)) return *known;
  SDL_Surface* surface =
      emoji ? LoadEmoji(sprite.substr(platform::SpriteRef::kEmojiPrefix.size()), pixelSize)
            : LoadSprite(sprite, pixelSize);
  // Missing sprites are not cached and come back here on each request; the flag, kept per sprite
  // and not per size, holds the log to one line.
  if (!surface && !reportedMissing_[sprite]) {
    reportedMissing_[sprite] = true;
    platform::DebugLog::Error("cannot draw sprite \"" + sprite + "\": " + IMG_GetError());
  }
  return Remember(key, surface);
}

SDL_Surface* TextureCache::LoadSprite(const std::string& path, SDL_Point pixelSize) {
  const auto file = platform::ContentLibrary::Folder().Resolve(path);
  if (!file) return nullptr;
  return IsSvg(path) ? LoadSvg(*file, pixelSize) : IMG_Load(file->c_str());
}

// From the vector emoji set at the drawn size, else the emoji font's bitmap.
SDL_Surface* TextureCache::LoadEmoji(const std::string& emoji, SDL_Point pixelSize) {
  const auto file = text_.EmojiFile(emoji);
  return file ? LoadSvg(*file, pixelSize) : text_.RenderEmoji(emoji);
}

SDL_Surface* TextureCache::LoadSvg(const std::filesystem::path& file, SDL_Point pixelSize) {
  auto declared = svgSizes_.find(file.string());
  if (declared == svgSizes_.end()) {
    // A file without a declared size is remembered as nullopt, so it is not read again either.
    declared = svgSizes_.emplace(file.string(), platform::ReadSvgDeclaredSize(file)).first;
  }
  return RasteriseSvg(file, SvgRasterSize(declared->second, pixelSize));
}

TextureCache::Found TextureCache::Text(const std::string& text, const std::string& font,
                                       int pixelSize, SDL_Color color, int wrapWidth,
                                       float alignX) {
  // The prefix keeps texts apart from sprites in the shared map. The text stands last, so colons
  // in it cannot shift the other fields.
  const std::string key = "text:" + font + ":" + std::to_string(pixelSize) + ":" +
                          std::to_string(wrapWidth) + ":" + std::to_string(alignX) + ":" +
                          std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                          std::to_string(color.b) + ":" + text;
  if (const auto known = Lookup(key)) return *known;
  return Remember(key, text_.Render(text, font, pixelSize, color, wrapWidth, alignX));
}

void TextureCache::EndFrame() {
  // An entry last used in frame 10 stays while the counter is at most 130 and is freed when it
  // reaches 131.
  ++frame_;
  std::erase_if(sized_, [this](auto& item) {
    if (frame_ - item.second.lastUsed <= kFramesKept) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
  // A texture's copies at other sizes were used no earlier than it, so none outlives it.
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed <= kFramesKept) return false;
    Free(item.second.found);
    return true;
  });
}

}  // namespace bistro
