#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "desktop/emoji_set.h"
#include "desktop/font_files.h"

namespace bistro {

/// Sets texts into surfaces: Quicksand for letters, and for pictures in the text (a coin or a
/// star next to a number) the vector emoji set at the letters' height, else Noto Color Emoji;
/// each font opened once per size.
class TextRaster {
 public:
  explicit TextRaster(FontFiles fonts);
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  /// The text in `color` at `pixelSize`, broken into lines of at most `wrapWidth` pixels
  /// (0: no breaks) and aligned by `alignX` (0 left, 0.5 centre, 1 right). Caller frees it;
  /// nullptr for an empty text.
  SDL_Surface* Render(const std::string& text, const std::string& font, int pixelSize,
                      SDL_Color color, int wrapWidth, float alignX);
  /// An emoji picture at the emoji font's own size; caller frees it.
  SDL_Surface* RenderEmoji(const std::string& emoji);
  /// The vector emoji set's SVG of one emoji picture, or nullopt when the set has none.
  std::optional<std::filesystem::path> EmojiFile(const std::string& emoji);

 private:
  TTF_Font* Font(const std::filesystem::path& file, int pixelSize);
  SDL_Surface* RenderMixedLine(const std::string& text, TTF_Font* letters, SDL_Color color);
  SDL_Surface* RenderEmojiRun(const std::string& emoji, int height);

  FontFiles fonts_;
  EmojiSet emojiSet_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

/// True when the UTF-8 text holds a character drawn from the emoji font.
bool HasEmoji(const std::string& text);

}  // namespace bistro
