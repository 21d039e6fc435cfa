#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bistro {

/// The vector emoji set that tools/setup.sh unpacks: one SVG per emoji, named by its code
/// points. When the folder is missing, nothing is found and one warning says so.
class EmojiSet {
 public:
  explicit EmojiSet(std::filesystem::path folder);

  /// $BISTRO_EMOJI, else the checkout's third_party/emoji.
  static std::filesystem::path DefaultFolder();

  /// The SVG of one emoji picture, or nullopt when the set has none.
  std::optional<std::filesystem::path> File(const std::string& emoji);

 private:
  std::filesystem::path folder_;
  std::optional<bool> present_;  // learnt at the first look-up
};

}  // namespace bistro
