// What shows through what the painter draws: see-through parts of sprites, translucent tints
// of opaque ones, the corners of rounded rectangles.
#include <gtest/gtest.h>

#include <string>

#include "software_drawing.h"

namespace {

// Blue on the left half, nothing on the right; and blue all over.
constexpr char kHalfSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect width="5" height="10" fill="#0000ff"/></svg>)";
constexpr char kWholeSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kHalfBlueOverRed{127, 0, 128, 255};

struct Case {
  std::string name;
  std::string sprite;
  float alpha;
  float cornerRadius;
  SDL_Point probe;  // from the top left of the picture's 200 x 100 rectangle
  SDL_Color expected;
};

class PainterBlendingTest : public testing_support::SoftwareDrawingTest,
                            public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    SoftwareDrawingTest::SetUp();
    content_.Write("sprites/half.svg", kHalfSvg);
    content_.Write("sprites/whole.svg", kWholeSvg);
  }
};

// Over a red screen, one picture of 200 x 100 pixels from (100, 100) at the top left.
TEST_P(PainterBlendingTest, ShowsWhatIsBelowOnlyWhereThePictureLetsIt) {
  platform::ImageDraw red;
  red.rect = {{kWidth / 2.0f, kHeight / 2.0f}, {kWidth, kHeight}};
  red.color = {1, 0, 0, 1};
  platform::ImageDraw picture;
  picture.rect = {{200, kHeight - 150.0f}, {200, 100}};
  picture.sprite = GetParam().sprite;
  picture.color = GetParam().sprite.empty() ? platform::Color{0, 0, 1, GetParam().alpha}
                                            : platform::Color{1, 1, 1, GetParam().alpha};
  picture.cornerRadius = GetParam().cornerRadius;
  Draw({red, picture});
  const SDL_Color found = PixelAt(100 + GetParam().probe.x, 100 + GetParam().probe.y);
  const SDL_Color expected = GetParam().expected;
  EXPECT_NEAR(found.r, expected.r, 2);
  EXPECT_NEAR(found.g, expected.g, 2);
  EXPECT_NEAR(found.b, expected.b, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PainterBlendingTest,
    testing::Values(Case{"SeeThroughHalfOfASprite", "sprites/half.svg", 1, 0, {150, 50}, kRed},
                    Case{"OpaqueHalfOfASprite", "sprites/half.svg", 1, 0, {50, 50}, kBlue},
                    Case{"TranslucentTintOfAnOpaqueSprite",
                         "sprites/whole.svg",
                         0.5f,
                         0,
                         {100, 50},
                         kHalfBlueOverRed},
                    Case{"RoundedCorner", "", 1, 30, {1, 1}, kRed},
                    Case{"RoundedEdge", "", 1, 30, {100, 0}, kBlue},
                    Case{"RoundedMiddle", "", 1, 30, {100, 50}, kBlue},
                    Case{"TranslucentRoundedMiddle", "", 0.5f, 30, {100, 50}, kHalfBlueOverRed}),
    [](const auto& test) { return test.param.name; });

}  // namespace
