#pragma once

#include <string>
#include <vector>

namespace platform {

/// Cuts UTF-8 text that holds only emoji into single pictures: a picture goes on through
/// variation selectors, skin tones, keycap marks, zero-width joiners and the character after
/// one, and a flag is a pair of regional indicators.
std::vector<std::string> SplitEmoji(const std::string& emoji);

/// The names (without ".svg") an emoji's picture may have in the vector emoji set, most likely
/// first: its code points in lowercase hex joined by "-", without U+FE0F when the sequence has
/// no zero-width joiner, then the exact form with U+FE0F kept when that differs.
std::vector<std::string> EmojiFileNames(const std::string& emoji);

}  // namespace platform
