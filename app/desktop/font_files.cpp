/*
 * Builds the paths of the font files and confirms that the two required ones are installed, so a
 * caller gets either the paths or a message naming the package to install.
 */
#include "desktop/font_files.h"

#include "desktop/emoji_set.h"

namespace bistro {
namespace {

const std::filesystem::path kQuicksandFolder = "/usr/share/fonts/truetype/quicksand";
const std::filesystem::path kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace

std::filesystem::path FontFiles::TextFont(const std::string& name) const {
  if (name == "medium") return kQuicksandFolder / "Quicksand-Medium.ttf";
  if (name == "regular") return kQuicksandFolder / "Quicksand-Regular.ttf";
  if (name == "light") return kQuicksandFolder / "Quicksand-Light.ttf";
  // The empty name, "bold" and any unknown name all fall back to this file.
  return text;
}

std::optional<FontFiles> FontFiles::Find(std::string& error) {
  FontFiles files{kQuicksandFolder / "Quicksand-Bold.ttf", kEmojiFile, EmojiSet::DefaultFolder()};
  std::error_code ignored;
  if (!std::filesystem::exists(files.text, ignored)) {
    error = "the Quicksand font is missing (" + files.text.string() +
            "); install the Debian package fonts-quicksand (tools/setup.sh does)";
    return std::nullopt;
  }
  if (!std::filesystem::exists(files.emoji, ignored)) {
    error = "the Noto Color Emoji font is missing (" + files.emoji.string() +
            "); install the Debian package fonts-noto-color-emoji (tools/setup.sh does)";
    return std::nullopt;
  }
  // The emoji set's folder is not checked, since the font's bitmaps can stand in for it; nor are
  // the lighter weights that TextFont can return.
  return files;
}

}  // namespace bistro
