#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bistro {

/// Where Debian installs the game's fonts: Quicksand for text (fonts-quicksand) and Noto Color
/// Emoji for food pictures (fonts-noto-color-emoji); and the folder of the vector emoji set,
/// which draws emoji sharp at any size, the font's bitmaps standing in when it is missing.
struct FontFiles {
  std::filesystem::path text;  // the game's font, Quicksand Bold
  std::filesystem::path emoji;
  std::filesystem::path emojiSet;

  /// The font file for a text's font name: "", "bold", "medium", "regular" or "light".
  std::filesystem::path TextFont(const std::string& name) const;

  /// The installed fonts, or nullopt and a message that says which package is missing.
  static std::optional<FontFiles> Find(std::string& error);
};

}  // namespace bistro
