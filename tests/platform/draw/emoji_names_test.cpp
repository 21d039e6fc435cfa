// The vector emoji set's file names for an emoji, and emoji text cut into single pictures.
#include "platform/draw/emoji_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
  std::string name;
  std::string emoji;
  // Compared in order, so the likeliest file name has to come first.
  std::vector<std::string> files;
};

class EmojiFileNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(EmojiFileNamesTest, NamesTheSetFilesMostLikelyFirst) {
  EXPECT_EQ(platform::EmojiFileNames(GetParam().emoji), GetParam().files);
}

// A name is the emoji's code points in lower-case hex, joined by hyphens. A variation selector
// (fe0f) in a single emoji or keycap gives two names, the one without it first. In a sequence
// joined by 200d it stays, and there is only one name. Skin tones and flag letters are code points
// like any other.
INSTANTIATE_TEST_SUITE_P(
    Emoji, EmojiFileNamesTest,
    testing::Values(
        NameCase{"Simple", "🍅", {"1f345"}}, NameCase{"BelowThePlaneOfPictures", "⭐", {"2b50"}},
        NameCase{"WithVariationSelector", "❤️", {"2764", "2764-fe0f"}},
        NameCase{"JoinedKeepsVariationSelector", "❤️‍🔥", {"2764-fe0f-200d-1f525"}},
        NameCase{"Joined", "👨‍🍳", {"1f468-200d-1f373"}},
        NameCase{"Keycap", "1️⃣", {"31-20e3", "31-fe0f-20e3"}},
        NameCase{"Flag", "🇫🇷", {"1f1eb-1f1f7"}}, NameCase{"SkinTone", "👍🏽", {"1f44d-1f3fd"}},
        NameCase{"JoinedWithSkinTone", "🧑🏾‍🍳", {"1f9d1-1f3fe-200d-1f373"}}),
    [](const auto& test) { return test.param.name; });

struct SplitCase {
  std::string name;
  std::string text;
  // The pieces in text order, repeats included.
  std::vector<std::string> pictures;
};

class SplitEmojiTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitEmojiTest, CutsIntoSinglePictures) {
  EXPECT_EQ(platform::SplitEmoji(GetParam().text), GetParam().pictures);
}

// Selectors, joiners, skin tones and keycap marks stay with the picture they belong to. Flag
// letters are taken two at a time from the left, so the fifth letter in "FlagsPairUp" is left over
// and becomes a piece of its own. Empty text gives no pieces.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitEmojiTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"Row", "⭐⭐🍅", {"⭐", "⭐", "🍅"}},
                    SplitCase{"VariationSelectorStays", "❤️🍅", {"❤️", "🍅"}},
                    SplitCase{
                        "JoinedStaysWhole", "👨‍🍳👍🏽", {"👨‍🍳", "👍🏽"}},
                    SplitCase{"FlagsPairUp", "🇫🇷🇮🇹🇯", {"🇫🇷", "🇮🇹", "🇯"}},
                    SplitCase{"Keycap", "1️⃣2️⃣", {"1️⃣", "2️⃣"}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
