/*
 * Finds the SVG that draws an emoji by trying candidate file names in one folder, and remembers
 * from the first look-up whether that folder exists.
 */
#include "desktop/emoji_set.h"

#include <cstdlib>

#include "platform/draw/emoji_names.h"
#include "platform/log/debug_log.h"

namespace bistro {

EmojiSet::EmojiSet(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path EmojiSet::DefaultFolder() {
  if (const char* fromEnvironment = std::getenv("BISTRO_EMOJI")) return fromEnvironment;
  return BISTRO_EMOJI_DIR;
}

std::optional<std::filesystem::path> EmojiSet::File(const std::string& emoji) {
  std::error_code ignored;
  // The folder is tested once per object, so a missing set logs one warning and a folder that
  // appears later goes unnoticed.
  if (!present_) {
    present_ = std::filesystem::is_directory(folder_, ignored);
    if (!*present_) {
      platform::DebugLog::Warning("the emoji set is missing (" + folder_.string() +
                                  "); emoji are drawn from the emoji font's bitmaps. "
                                  "tools/setup.sh unpacks the set");
    }
  }
  if (!*present_) return std::nullopt;
  // Candidates are tried in the order given, and the first existing file wins.
  for (const std::string& name : platform::EmojiFileNames(emoji)) {
    const std::filesystem::path file = folder_ / (name + ".svg");
    if (std::filesystem::exists(file, ignored)) return file;
  }
  return std::nullopt;
}

}  // namespace bistro
