#include "desktop/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "desktop/guard_band.h"
#include "desktop/png_file.h"
#include "desktop/quad_geometry.h"
#include "desktop/texel_split.h"
#include "platform/draw/image_fill.h"
#include "platform/draw/pixel_extent.h"
#include "runner/quoted_value.h"

namespace bistro {
namespace {

constexpr SDL_Color kGameArea{255, 240, 220, 255};

SDL_Point PixelSize(platform::Vec2 size) {
  auto side = [](float length) {
    return static_cast<int>(std::lround(std::isnan(length) ? 1 : std::clamp(length, 1.0f, 1e7f)));
  };
  return {side(size.x), side(size.y)};
}

SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// The rectangle of a picture of `natural` proportions fitted inside `rect`.
platform::ScreenRect Fitted(platform::ScreenRect rect, SDL_Texture* texture) {
  const auto [w, h] = TextureSize(texture);
  if (w <= 0 || h <= 0) return rect;
  const float width = static_cast<float>(w), height = static_cast<float>(h);
  const float scale = std::min(rect.size.x / width, rect.size.y / height);
  rect.size = {width * scale, height * scale};
  return rect;
}

// Decides whether the fill can be skipped and the whole rectangle drawn. A radial fill never
// qualifies, even at full amount, and goes through its polygon.
bool FillsWhole(const platform::ImageFill& fill) {
  return fill.method == platform::FillShape::None ||
         (fill.method != platform::FillShape::Radial && fill.amount >= 1);
}

platform::PixelBox ToPixelBox(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

SDL_Rect ToSdlRect(const platform::PixelBox& box) {
  return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

// A pixel to spare around an element's box, for the renderer's rounding.
constexpr int kSpare = 1;

// Opaque colours replace what is below them: no blending to pay for.
SDL_BlendMode BlendFor(SDL_Color color) {
  return color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), textures_(renderer, std::move(fonts)) {}

void SdlPainter::SetDrawColor(SDL_Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, BlendFor(color));
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
}

void SdlPainter::BeginFrame(platform::Vec2) {
  region_.reset();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int width = 0, height = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  if (viewport_.w < width || viewport_.h < height) {  // a letterbox shows
    SetDrawColor(kLetterbox);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetViewport(renderer_, &viewport_);
  SetDrawColor(kGameArea);
  SDL_Rect whole{0, 0, viewport_.w, viewport_.h};
  SDL_RenderFillRect(renderer_, &whole);
}

void SdlPainter::BeginRegion(platform::Vec2, const platform::PixelBox& region) {
  region_ = ToSdlRect(region);
  SDL_RenderSetViewport(renderer_, &viewport_);
  SDL_RenderSetClipRect(renderer_, &*region_);
  SetDrawColor(kGameArea);
  SDL_RenderFillRect(renderer_, &*region_);
}

// The element's own clip decides how it is drawn (area_); a region pass only narrows the
// renderer's clip, so inside the region every pixel comes out as in a whole frame.
void SdlPainter::Clip(const std::optional<platform::Rect>& clip) {
  area_ = AreaOf(clip);
  if (!clip) {
    SetClipRect(nullptr);
    return;
  }
  const SDL_Rect rect = ToSdlRect(*clip, static_cast<float>(viewport_.h));
  SetClipRect(&rect);
}

SDL_Rect SdlPainter::AreaOf(const std::optional<platform::Rect>& clip) const {
  const SDL_Rect whole{0, 0, viewport_.w, viewport_.h};
  if (!clip) return whole;
  const SDL_Rect rect = ToSdlRect(*clip, static_cast<float>(viewport_.h));
  SDL_Rect area;
  return SDL_IntersectRect(&whole, &rect, &area) ? area : SDL_Rect{0, 0, 0, 0};
}

void SdlPainter::SetClipRect(const SDL_Rect* rect) {
  hidden_ = false;
  if (!region_) {
    SDL_RenderSetClipRect(renderer_, rect);
    return;
  }
  SDL_Rect inside = *region_;
  hidden_ = rect && !SDL_IntersectRect(rect, &*region_, &inside);
  if (hidden_) inside = {0, 0, 0, 0};  // a clip of no pixels: nothing of it is drawn
  SDL_RenderSetClipRect(renderer_, &inside);
}

// Only what can show reaches the renderer, in triangles it can draw.
void SdlPainter::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
  const std::vector<SDL_Vertex> cut = GuardBand(area_).Cut(vertices);
  if (cut.empty()) return;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  const auto split = texture ? SplitForTexture(cut, TextureSize(texture)) : std::nullopt;
  if (!split) {
    SDL_RenderGeometry(renderer_, texture, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
    return;
  }
  // Each triangle by its own indices: given none, the renderer draws neighbours that look like
  // a rectangle's halves as one rectangle, which loses parts of the grid's pieces.
  std::vector<int> indices(split->size());
  std::iota(indices.begin(), indices.end(), 0);
  SDL_RenderGeometry(renderer_, texture, split->data(), static_cast<int>(split->size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Unturned, whole and inside the drawing area: a plain copy. Anything else (turned, partly
// filled, or cut by its clip or the screen's edge) is drawn as triangles.
void SdlPainter::DrawTexture(const Picture& picture, const platform::ImageFill& fill) {
  SDL_Texture* texture = picture.texture;
  const SDL_Rect pixels = CoveredPixels(picture.rect, static_cast<float>(viewport_.h));
  if (!FillsWhole(fill) || !IsUnturned(picture.rect) || !GuardBand(area_).AreaHolds(pixels)) {
    Geometry(texture, QuadGeometry(picture.rect, static_cast<float>(viewport_.h))
                          .Fan(platform::FillPolygon(fill), picture.color));
    return;
  }
  // A copy at the texture's own size: the software renderer's stretched copies shift their
  // pixels with the clip, so a region pass would not match a whole frame.
  texture = textures_.AtSize({texture, picture.opaque, picture.source}, {pixels.w, pixels.h});
  const SDL_Color tint = ToSdlColor(picture.color);
  SDL_SetTextureBlendMode(texture, picture.opaque ? BlendFor(tint) : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopy(renderer_, texture, nullptr, &pixels);
  SDL_SetTextureColorMod(texture, 255, 255, 255);  // triangles bring their own colour
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlPainter::DrawPlainRect(const platform::ImageDraw& image) {
  const float height = static_cast<float>(viewport_.h);
  const SDL_Rect pixels = CoveredPixels(image.rect, height);
  // A plain fill needs square corners, a whole fill, no turn and a place wholly inside the visible
  // area; failing one of these, the rectangle becomes triangles.
  if (image.cornerRadius <= 0 && FillsWhole(image.fill) && IsUnturned(image.rect) &&
      GuardBand(area_).AreaHolds(pixels)) {
    SetDrawColor(ToSdlColor(image.color));
    SDL_RenderFillRect(renderer_, &pixels);
    return;
  }
  QuadGeometry quad(image.rect, height);
  if (image.cornerRadius > 0) {
    DrawRoundedRect(image, quad.RoundedRect(image.cornerRadius, image.color));
  } else {
    Geometry(nullptr, quad.Fan(platform::FillPolygon(image.fill), image.color));
  }
}

// Opaque and unturned, a rounded rectangle is mostly plain fills: only the pixels of its
// corners are set by the triangles of the whole shape, each corner drawn inside its square.
void SdlPainter::DrawRoundedRect(const platform::ImageDraw& image,
                                 const std::vector<SDL_Vertex>& shape) {
  const SDL_Rect pixels = CoveredPixels(image.rect, static_cast<float>(viewport_.h));
  const SDL_Color color = ToSdlColor(image.color);
  if (color.a != 255 || !FillsWhole(image.fill) || !IsUnturned(image.rect) ||
      !GuardBand(area_).AreaHolds(pixels)) {
    Geometry(nullptr, shape);
    return;
  }
  // A pixel more than the radius: the corner's edge pixels are wholly inside its square.
  auto corner = [&](float size, int side) {
    return std::min(side / 2,
                    static_cast<int>(std::ceil(std::min(image.cornerRadius, size / 2))) + 1);
  };
  const int w = corner(image.rect.size.x, pixels.w);
  const int h = corner(image.rect.size.y, pixels.h);
  const SDL_Rect fills[] = {{pixels.x, pixels.y + h, pixels.w, pixels.h - 2 * h},
                            {pixels.x + w, pixels.y, pixels.w - 2 * w, h},
                            {pixels.x + w, pixels.y + pixels.h - h, pixels.w - 2 * w, h}};
  SetDrawColor(color);
  SDL_RenderFillRects(renderer_, fills, 3);
  const SDL_Rect corners[] = {{pixels.x, pixels.y, w, h},
                              {pixels.x + pixels.w - w, pixels.y, w, h},
                              {pixels.x, pixels.y + pixels.h - h, w, h},
                              {pixels.x + pixels.w - w, pixels.y + pixels.h - h, w, h}};
  const SDL_Rect area = area_;
  for (const SDL_Rect& square : corners) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&square, &area, &inside)) continue;
    SetClipRect(&inside);
    Geometry(nullptr, shape);
  }
  SetClipRect(&area);
}

SdlPainter::Picture SdlPainter::PictureOf(const platform::ImageDraw& image) {
  if (image.sprite.empty()) return {};
  const auto [texture, opaque, source] = textures_.Sprite(image.sprite, PixelSize(image.rect.size));
  if (!texture) return {};
  return {texture, image.keepAspect ? Fitted(image.rect, texture) : image.rect, image.color, opaque,
          source};
}

SdlPainter::Picture SdlPainter::PictureOf(const platform::TextDraw& text) {
  if (text.text.empty() || text.color.a <= 0) return {};
  const int pixelSize = PixelSize({text.pixelSize, text.pixelSize}).x;
  const int wrapWidth = text.wrap ? PixelSize(text.rect.size).x : 0;
  SDL_Color ink = ToSdlColor(text.color);
  ink.a = 255;  // the text's alpha goes on the whole texture when it is drawn
  const auto [texture, opaque, source] =
      textures_.Text(text.text, text.font, pixelSize, ink, wrapWidth, text.alignment.x);
  if (!texture) return {};
  const auto [w, h] = TextureSize(texture);
  // The set text's own rectangle, placed inside the element's by the alignment.
  const platform::Vec2 unitSize{static_cast<float>(w) / std::max(text.rect.size.x, 1.0f),
                                static_cast<float>(h) / std::max(text.rect.size.y, 1.0f)};
  const platform::Vec2 low{(1 - unitSize.x) * text.alignment.x,
                           (1 - unitSize.y) * text.alignment.y};
  return {texture, PartOf(text.rect, low, unitSize), {1, 1, 1, text.color.a}, opaque, source};
}

void SdlPainter::DrawImage(const platform::ImageDraw& image) {
  // A fully transparent element (one that only catches touches) leaves no pixel changed.
  if (ToSdlColor(image.color).a == 0) return;
  Clip(image.clip);
  if (hidden_) return;
  if (image.sprite.empty()) {
    DrawPlainRect(image);
    return;
  }
  const Picture picture = PictureOf(image);
  if (picture.texture) DrawTexture(picture, image.fill);
}

void SdlPainter::DrawText(const platform::TextDraw& text) {
  Clip(text.clip);
  if (hidden_) return;
  const Picture picture = PictureOf(text);
  if (picture.texture) DrawTexture(picture, {});
}

void SdlPainter::DrawPolyline(const platform::PolylineDraw& line) {
  Clip(line.clip);
  if (hidden_) return;
  const float height = static_cast<float>(viewport_.h);
  const SDL_Color color = ToSdlColor(line.color);
  std::vector<SDL_Vertex> vertices;
  for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
    const platform::Vec2 a = line.points[i];
    const platform::Vec2 b = line.points[i + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) continue;
    const platform::Vec2 normal{-(b.y - a.y) / length * line.pixelWidth / 2,
                                (b.x - a.x) / length * line.pixelWidth / 2};
    const platform::Vec2 corners[4] = {a + normal, a - normal, b - normal, b + normal};
    for (int index : {0, 1, 2, 0, 2, 3}) {
      vertices.push_back({{corners[index].x, height - corners[index].y}, color, {0, 0}});
    }
  }
  Geometry(nullptr, vertices);
}

void SdlPainter::EndFrame() {
  region_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

// A picture or text drawn as one copy of its texture, unturned and whole inside its area: what
// it looks like on the screen is that texture at those pixels with that tint.
std::optional<SdlPainter::PlainCopy> SdlPainter::PlainCopyOf(const platform::DrawnItem& item) {
  Picture picture;
  std::optional<platform::Rect> clip;
  if (const auto* image = std::get_if<platform::ImageDraw>(&item)) {
    if (image->sprite.empty() || !FillsWhole(image->fill) || ToSdlColor(image->color).a == 0) {
      return std::nullopt;
    }
    picture = PictureOf(*image);
    clip = image->clip;
  } else if (const auto* text = std::get_if<platform::TextDraw>(&item)) {
    picture = PictureOf(*text);
    clip = text->clip;
  }
  if (!picture.texture || !IsUnturned(picture.rect)) return std::nullopt;
  const SDL_Rect pixels = CoveredPixels(picture.rect, static_cast<float>(viewport_.h));
  if (!GuardBand(AreaOf(clip)).AreaHolds(pixels)) return std::nullopt;
  return PlainCopy{picture.texture, pixels, ToSdlColor(picture.color), picture.opaque, clip};
}

// Copies land on whole pixels, so a picture that moved, grew or faded by less than the screen
// shows draws the same pixels.
bool SdlPainter::DrawsSame(const platform::DrawnItem& a, const platform::DrawnItem& b) {
  if (platform::LooksSame(a, b)) return true;
  if (a.index() != b.index()) return false;
  const auto first = PlainCopyOf(a);
  if (!first) return false;
  const auto second = PlainCopyOf(b);
  return second && *first == *second;
}

platform::PixelBox SdlPainter::Whole(platform::Vec2) {
  return {0, 0, viewport_.w, viewport_.h};
}

platform::PixelBox SdlPainter::Extent(const platform::DrawnItem& item) {
  return std::visit([this](const auto& drawn) { return ExtentOf(drawn); }, item);
}

platform::PixelBox SdlPainter::Clipped(platform::PixelBox box,
                                       const std::optional<platform::Rect>& clip) {
  box = platform::Intersect(box, Whole({}));
  if (!clip) return box;
  return platform::Intersect(box, ToPixelBox(ToSdlRect(*clip, static_cast<float>(viewport_.h))));
}

platform::PixelBox SdlPainter::ExtentOf(const platform::ImageDraw& image) {
  if (ToSdlColor(image.color).a == 0) return {};
  platform::ScreenRect rect = image.rect;
  if (!image.sprite.empty()) {
    const Picture picture = PictureOf(image);  // the texture is kept alive as it is asked for
    if (!picture.texture) return {};
    rect = picture.rect;
  }
  return Clipped(platform::PixelsAround(rect, static_cast<float>(viewport_.h), kSpare), image.clip);
}

platform::PixelBox SdlPainter::ExtentOf(const platform::TextDraw& text) {
  const Picture picture = PictureOf(text);
  if (!picture.texture) return {};
  return Clipped(platform::PixelsAround(picture.rect, static_cast<float>(viewport_.h), kSpare),
                 text.clip);
}

platform::PixelBox SdlPainter::ExtentOf(const platform::PolylineDraw& line) {
  return Clipped(
      platform::PixelsAround(line.points, line.pixelWidth, static_cast<float>(viewport_.h), kSpare),
      line.clip);
}

bool SdlPainter::SavePng(const std::string& file, std::string& error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  SDL_RenderSetViewport(renderer_, nullptr);
  const bool read = surface && SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGBA32,
                                                    surface->pixels, surface->pitch) == 0;
  SDL_RenderSetViewport(renderer_, &viewport_);
  std::string why = read ? "" : SDL_GetError();
  if (!read || !WritePng(file, *surface, why)) {
    error = "cannot write the screenshot " + Quoted(file) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace bistro
