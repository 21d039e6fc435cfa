// Emoji pictures drawn from the vector emoji set at the size they are drawn, and the emoji
// font's bitmaps standing in, with one warning, when the set's folder is missing.
#include "desktop/emoji_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "desktop/texture_cache.h"
#include "platform/log/debug_log.h"
#include "software_drawing.h"

namespace {

// Holds two versions of the font files, one with the emoji set and one without, so a test can draw
// the same emoji both ways and compare the results.
class EmojiSetTest : public testing_support::SoftwareDrawingTest {
 protected:
  void SetUp() override {
    SoftwareDrawingTest::SetUp();
    ASSERT_TRUE(std::filesystem::is_directory(fonts_->emojiSet))
        << fonts_->emojiSet << " is missing: tools/setup.sh unpacks the emoji set";
    // A copy that differs only in the emoji folder: letters and the emoji font stay the same, so
    // any difference in a drawing comes from the set.
    withoutSet_ = *fonts_;
    withoutSet_.emojiSet = content_.root() / "no-emoji-set";
  }

  // The size stays 0 x 0 when the query fails, as it does for a null texture, so the size checks
  // fail instead of reading unset numbers.
  static SDL_Point SizeOf(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  // The texture's pixels, copied at its own size onto a cleared frame.
  std::vector<SDL_Color> PixelsOf(SDL_Texture* texture) {
    // Without the clearing, the picture drawn before would show through the transparent parts of
    // this one and spoil the comparison.
    SDL_SetRenderDrawColor(target_.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target_.renderer());
    const SDL_Point size = SizeOf(texture);
    const SDL_Rect rect{0, 0, size.x, size.y};
    SDL_RenderCopy(target_.renderer(), texture, nullptr, &rect);
    return Pixels();
  }

  bistro::FontFiles withoutSet_;
};

TEST_F(EmojiSetTest, AnEmojiSpriteIsRasterisedAtTheDrawnSize) {
  bistro::TextureCache textures(target_.renderer(), *fonts_);
  bistro::TextureCache fallback(target_.renderer(), withoutSet_);
  // One cache serves both sizes, so a picture made for 48 pixels must not be reused at 400. The
  // height may go up to 63 for the first and 415 for the second.
  for (const int side : {48, 400}) {
    const SDL_Point sharp = SizeOf(textures.Sprite("emoji:🍅", {side, side}).texture);
    EXPECT_GE(sharp.x, side);
    EXPECT_GE(sharp.y, side);
    EXPECT_LT(sharp.y, side + 16) << "rasterised far beyond the drawn size";
  }
  const SDL_Point bitmap = SizeOf(fallback.Sprite("emoji:🍅", {400, 400}).texture);
  EXPECT_LT(bitmap.y, 400) << "the font's bitmap would be enlarged: the set is what is sharp";
}

TEST_F(EmojiSetTest, AnEmojiInATextIsTheSetsPictureAtTheLetterHeight) {
  bistro::TextureCache textures(target_.renderer(), *fonts_);
  bistro::TextureCache fallback(target_.renderer(), withoutSet_);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Texture* sharp = textures.Text("⭐", "", 64, white, 0, 0).texture;
  SDL_Texture* bitmap = fallback.Text("⭐", "", 64, white, 0, 0).texture;
  ASSERT_NE(sharp, nullptr);
  ASSERT_NE(bitmap, nullptr);
  // Equal heights come first, since pixels of pictures at different scales would differ anyway and
  // prove nothing about their source.
  ASSERT_EQ(SizeOf(sharp).y, SizeOf(bitmap).y) << "both at the letters' height";
  const auto sharpPixels = PixelsOf(sharp);
  const auto bitmapPixels = PixelsOf(bitmap);
  // Counts the pixels whose red and green together differ by more than 60: 35 in red and 30 in
  // green count, 30 and 30 do not. Both lists hold a whole frame, so they are equally long, as the
  // pairing needs.
  const auto differing = std::inner_product(
      sharpPixels.begin(), sharpPixels.end(), bitmapPixels.begin(), 0, std::plus<>(),
      [](SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) > 60; });
  EXPECT_GT(differing, 200) << "the text's star is the font's bitmap";
}

TEST_F(EmojiSetTest, WithoutTheSetTheFontDrawsEveryEmojiAfterOneWarning) {
  // The capture starts before the cache is made, so a warning given during construction is counted
  // too.
  platform::ScopedLogCapture log;
  bistro::TextureCache textures(target_.renderer(), withoutSet_);
  EXPECT_NE(textures.Sprite("emoji:🍅", {64, 64}).texture, nullptr);
  EXPECT_NE(textures.Sprite("emoji:🍅", {300, 300}).texture, nullptr);
  EXPECT_NE(textures.Sprite("emoji:⭐", {64, 64}).texture, nullptr);
  // Mixes letters with emoji, so the text path is also covered by the single warning allowed
  // below.
  EXPECT_NE(textures.Text("20 🪙⭐", "", 40, {0, 0, 0, 255}, 0, 0).texture, nullptr);
  const auto warnings = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
    return line.level == platform::LogLevel::Warning;
  });
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log.Contains("emoji set is missing", platform::LogLevel::Warning));
}

}  // namespace
