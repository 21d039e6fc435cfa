#include "desktop/text_fit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

namespace bistro {
namespace {

// A line keeps about this share of its size free above and below its letters, so a set text
// this much taller than its box still shows whole, and its letters fill about the rest.
constexpr float kLineRoom = 0.4f;
// Pictures smaller than this share of the screen's width on both sides are the icons beside
// texts (a coin, a clapperboard); larger ones are the panels and buttons texts lie on.
constexpr float kMostIconShare = 0.2f;
// An icon beside a text is drawn within this many elements of it, in the tree's order; one
// further away lies in another part of the screen, such as the scene behind a popup.
constexpr std::ptrdiff_t kNeighbourhood = 4;

int Pixels(float length) {
  return static_cast<int>(std::lround(std::max(length, 1.0f)));
}

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

// The rectangle of an unturned element: its letters' or its picture's.
Box BoxOf(platform::Vec2 center, platform::Vec2 size) {
  return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2,
          center.y + size.y / 2};
}

// Where the set text's letters lie: placed in the text's box by its alignment, the room above
// and below the letters left out.
Box LettersOf(const platform::TextDraw& text, const SDL_Surface& set, float pixelSize) {
  const platform::Vec2 setSize{static_cast<float>(set.w), static_cast<float>(set.h)};
  const platform::Vec2 free = text.rect.size - setSize;
  const platform::Vec2 low = text.rect.center - text.rect.size * 0.5f;
  const platform::Vec2 center{low.x + free.x * text.alignment.x + setSize.x / 2,
                              low.y + free.y * text.alignment.y + setSize.y / 2};
  return BoxOf(center, {setSize.x, std::max(setSize.y - kLineRoom * pixelSize, 1.0f)});
}

struct Icon {
  std::ptrdiff_t index;  // in the frame's order
  const platform::ImageDraw* image;
  Box box;
};

// The emoji pictures of the frame that are icons: small, square, unturned.
std::vector<Icon> Icons(const std::vector<platform::RecordingDrawBackend::Item>& items,
                        float screenWidth) {
  std::vector<Icon> icons;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* image = std::get_if<platform::ImageDraw>(&items[i]);
    if (!image || !image->sprite.starts_with("emoji:") || image->color.a <= 0) continue;
    const float side = std::min(image->rect.size.x, image->rect.size.y);
    if (side > kMostIconShare * screenWidth || image->rect.rotation != 0) continue;
    icons.push_back(
        {static_cast<std::ptrdiff_t>(i), image, BoxOf(image->rect.center, {side, side})});
  }
  return icons;
}

// Whether an opaque picture drawn after the element at `from` and before the one at `to`
// covers `box` whole: a locked card over its dishes' marks, a grade's card over the button
// under it.
bool Covered(const Box& box, std::ptrdiff_t from, std::ptrdiff_t to,
             const std::vector<platform::RecordingDrawBackend::Item>& items) {
  for (std::ptrdiff_t k = from + 1; k < to; ++k) {
    const auto* image = std::get_if<platform::ImageDraw>(&items[static_cast<std::size_t>(k)]);
    if (!image || image->color.a < 1 || image->rect.rotation != 0) continue;
    const Box over = BoxOf(image->rect.center, image->rect.size);
    if (over.left <= box.left && over.right >= box.right && over.bottom <= box.bottom &&
        over.top >= box.top) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> TextFit::Overflowing(
    const std::vector<platform::RecordingDrawBackend::Item>& items, float screenWidth) {
  std::vector<std::string> overflowing;
  const auto icons = Icons(items, screenWidth);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* text = std::get_if<platform::TextDraw>(&items[i]);
    if (!text || text->text.empty() || text->color.a <= 0) continue;
    const int pixelSize = Pixels(text->pixelSize);
    const int boxWidth = Pixels(text->rect.size.x);
    const int boxHeight = Pixels(text->rect.size.y);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> set(
        raster_.Render(text->text, text->font, pixelSize, {255, 255, 255, 255},
                       text->wrap ? boxWidth : 0, text->alignment.x),
        &SDL_FreeSurface);
    if (!set) continue;
    const auto index = static_cast<std::ptrdiff_t>(i);
    const Box letters = LettersOf(*text, *set, text->pixelSize);
    const auto end = static_cast<std::ptrdiff_t>(items.size());
    if (text->rect.rotation == 0 && Covered(letters, index, end, items)) continue;
    const std::string what = fmt::format("{} \"{}\"", text->name, text->text);
    const bool tooWide = set->w > boxWidth;
    const bool tooTall = static_cast<float>(set->h) >
                         static_cast<float>(boxHeight) + kLineRoom * static_cast<float>(pixelSize);
    if (tooWide || tooTall) {
      overflowing.push_back(
          fmt::format("{} ({} × {} px in {} × {})", what, set->w, set->h, boxWidth, boxHeight));
    }
    if (text->rect.rotation != 0) continue;
    for (const Icon& icon : icons) {
      const bool beside = std::abs(icon.index - index) <= kNeighbourhood;
      if (beside && letters.Overlaps(icon.box) && !Covered(icon.box, icon.index, index, items)) {
        overflowing.push_back(what + " runs into " + icon.image->name);
      }
    }
  }
  return overflowing;
}

}  // namespace bistro
