/*
 * Sets text into new SDL surfaces, which pass to the caller to free. A text is split into runs of
 * emoji and of other characters: without emoji it is set by SDL_ttf in one call, with line breaks
 * and alignment, while a single emoji anywhere puts the whole text on one line, joined from
 * separately made parts. Opened fonts are shared by later calls and closed in the destructor, so
 * SDL_ttf must still be running when the raster is destroyed.
 */
#include "desktop/text_raster.h"

#include <algorithm>
#include <vector>

#include "desktop/svg_file.h"
#include "platform/draw/emoji_names.h"
#include "platform/draw/utf8_code_points.h"

namespace bistro {
namespace {

// The emoji font has one bitmap size.
constexpr int kEmojiPixelSize = 109;

// U+FE0F (variation selector) and U+200D (zero width joiner) count as emoji, so a sequence built
// with them stays in one run instead of being cut apart.
bool IsEmojiCodepoint(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0x2B50 ||
         c == 0x2B55 || c == 0xFE0F || c == 0x200D;
}

// Splits UTF-8 text into runs of emoji and of letters.
struct Run {
  std::string text;
  bool emoji = false;
};

// A new run starts where the kind changes: "+5 ⭐⭐" gives "+5 " as letters and both stars as one
// emoji run. An empty text gives no runs.
std::vector<Run> SplitRuns(const std::string& text) {
  std::vector<Run> runs;
  for (const platform::CodePoint& point : platform::DecodeUtf8(text)) {
    const bool emoji = IsEmojiCodepoint(point.value);
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    runs.back().text += text.substr(
        point.start, platform::Utf8Length(static_cast<unsigned char>(text[point.start])));
  }
  return runs;
}

// The division rounds down: a part of 100 × 50 at height 20 becomes 100 * 20 / 50 = 40 wide. A
// height of 0 is divided as 1.
int ScaledWidth(const SDL_Surface& part, int height) {
  return part.h == height ? part.w : part.w * height / std::max(part.h, 1);
}

// The parts side by side on one line `height` pixels high, each scaled to that height in its
// own proportions; frees them.
SDL_Surface* JoinedSideBySide(const std::vector<SDL_Surface*>& parts, int height) {
  int width = 0;
  for (SDL_Surface* part : parts) width += ScaledWidth(*part, height);
  // With no parts the line is still a surface, one pixel wide.
  SDL_Surface* line =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_RGBA32);
  int x = 0;
  for (SDL_Surface* part : parts) {
    SDL_Rect target{x, 0, ScaledWidth(*part, height), height};
    // Copies colour and alpha as they are. Blending onto the transparent line would darken the
    // soft edges of the letters.
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
    if (part->h == height) {
      SDL_BlitSurface(part, nullptr, line, &target);
    } else {
      SDL_BlitScaled(part, nullptr, line, &target);
    }
    x += target.w;
    SDL_FreeSurface(part);
  }
  return line;
}

}  // namespace

bool HasEmoji(const std::string& text) {
  const auto runs = SplitRuns(text);
  return std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.emoji; });
}

TextRaster::TextRaster(FontFiles fonts) : fonts_(std::move(fonts)), emojiSet_(fonts_.emojiSet) {}

TextRaster::~TextRaster() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* TextRaster::Font(const std::filesystem::path& file, int pixelSize) {
  auto key = std::make_pair(file.string(), pixelSize);
  if (auto found = open_.find(key); found != open_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  // A failed open is stored as nullptr too, so the file is not tried again at this size.
  open_[key] = font;
  return font;
}

SDL_Surface* TextRaster::RenderEmoji(const std::string& emoji) {
  TTF_Font* font = Font(fonts_.emoji, kEmojiPixelSize);
  return font ? TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}) : nullptr;
}

std::optional<std::filesystem::path> TextRaster::EmojiFile(const std::string& emoji) {
  return emojiSet_.File(emoji);
}

// A run of emoji side by side, each `height` pixels high: rasterised from the set at that
// height, or the font's bitmap scaled to it.
SDL_Surface* TextRaster::RenderEmojiRun(const std::string& emoji, int height) {
  std::vector<SDL_Surface*> pictures;
  for (const std::string& picture : platform::SplitEmoji(emoji)) {
    const auto file = EmojiFile(picture);
    // The box is four times as wide as high, so for pictures up to that proportion the height
    // decides the size.
    SDL_Surface* part = file ? RasteriseSvg(*file, {height * 4, height}) : RenderEmoji(picture);
    if (part) pictures.push_back(part);
  }
  return JoinedSideBySide(pictures, height);
}

SDL_Surface* TextRaster::Render(const std::string& text, const std::string& font, int pixelSize,
                                SDL_Color color, int wrapWidth, float alignX) {
  TTF_Font* letters = Font(fonts_.TextFont(font), std::max(pixelSize, 1));
  if (!letters || text.empty()) return nullptr;
  if (HasEmoji(text)) return RenderMixedLine(text, letters, color);
  // Set before each rendering because the font is shared between texts. Values from 0.25 to 0.75,
  // both included, are centred.
  TTF_SetFontWrappedAlign(letters, alignX < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                   : alignX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
  // A negative width becomes 0, as the cast would otherwise turn it into a huge one.
  return TTF_RenderUTF8_Blended_Wrapped(letters, text.c_str(), color,
                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
}

// One line of letters and emoji side by side, the emoji at the letters' height.
SDL_Surface* TextRaster::RenderMixedLine(const std::string& text, TTF_Font* letters,
                                         SDL_Color color) {
  const int height = TTF_FontHeight(letters);
  std::vector<SDL_Surface*> parts;
  for (const Run& run : SplitRuns(text)) {
    SDL_Surface* part = run.emoji ? RenderEmojiRun(run.text, height)
                                  : TTF_RenderUTF8_Blended(letters, run.text.c_str(), color);
    if (part) parts.push_back(part);
  }
  return JoinedSideBySide(parts, height);
}

}  // namespace bistro
