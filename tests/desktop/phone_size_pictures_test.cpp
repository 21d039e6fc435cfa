// Pictures at a phone's full resolution (1080 x 1920) drawn by the software renderer the
// headless runs use, and the window when no GPU renderer starts: a background larger than the
// screen, pictures wholly or partly off it. None may crash the renderer; what is on the screen
// is drawn, what is off it changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Blue all over, declared small: rasterised at the size it is drawn.
constexpr char kBlueSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";

struct Picture {
  std::string name;
  platform::ScreenRect rect;
  platform::ImageFill fill{};
  std::string sprite = "sprites/blue.svg";
};

class PhoneSizePicturesTest : public testing::TestWithParam<Picture> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    std::string error;
    const auto fonts = bistro::FontFiles::Find(error);
    ASSERT_TRUE(fonts) << error;
    content_.Write("sprites/blue.svg", kBlueSvg);
    painter_.emplace(target_.renderer(), *fonts);
    painter_->SetViewport({0, 0, kWidth, kHeight});
  }

  // Draws one frame of the picture, all blue, over the game area's own colour.
  void Draw(const Picture& picture) {
    platform::ImageDraw image;
    image.rect = picture.rect;
    image.fill = picture.fill;
    image.sprite = picture.sprite;
    image.color = picture.sprite.empty() ? platform::Color{0, 0, 1, 1} : platform::Color{};
    painter_->BeginFrame({kWidth, kHeight});
    painter_->DrawImage(image);
    painter_->EndFrame();
  }

  // Whether each pixel of the latest frame is blue, row by row from the top.
  std::vector<bool> Blue() {
    std::vector<SDL_Color> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(target_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kWidth * 4);
    std::vector<bool> blue;
    for (SDL_Color c : pixels) blue.push_back(c.r == 0 && c.g == 0 && c.b == 255);
    return blue;
  }
  int BluePixels() {
    const std::vector<bool> blue = Blue();
    return static_cast<int>(std::count(blue.begin(), blue.end(), true));
  }
  // How many rows have blue pixels on both sides of one that is not.
  int RowsWithAGap() {
    const std::vector<bool> blue = Blue();
    int rows = 0;
    for (auto row = blue.begin(); row != blue.end(); row += kWidth) {
      const auto first = std::find(row, row + kWidth, true);
      const auto last = std::find(std::make_reverse_iterator(row + kWidth),
                                  std::make_reverse_iterator(row), true);
      if (first != row + kWidth && std::find(first, last.base(), false) != last.base()) ++rows;
    }
    return rows;
  }

  bistro::SdlLibraries sdl_{false};
  testing_support::ContentFolderFixture content_;
  bistro::OffscreenTarget target_{kWidth, kHeight};
  std::optional<bistro::SdlPainter> painter_;
};

class CoveringPictureTest : public PhoneSizePicturesTest {};

// Each covers the whole screen.
TEST_P(CoveringPictureTest, DrawsEveryPixel) {
  Draw(GetParam());
  EXPECT_EQ(BluePixels(), kWidth * kHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CoveringPictureTest,
    testing::Values(Picture{"Background", {{540, 960}, {3500, 3500}}},
                    Picture{"TurnedBackground", {{540, 960}, {3500, 3500}, 30}},
                    Picture{"PlainBackground", {{540, 960}, {3500, 3500}}, {}, ""},
                    Picture{"FilledBackground",
                            {{540, 960}, {3500, 3500}},
                            {platform::FillShape::Radial, 0, 1}}),
    [](const auto& test) { return test.param.name; });

class OffScreenPictureTest : public PhoneSizePicturesTest {};

// Each lies wholly off the screen: nothing of it shows.
TEST_P(OffScreenPictureTest, ChangesNothing) {
  Draw(GetParam());
  EXPECT_EQ(BluePixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OffScreenPictureTest,
                         testing::Values(Picture{"Right", {{1700, 960}, {1000, 1000}}},
                                         Picture{"Above", {{540, 2500}, {1000, 1000}}},
                                         Picture{"BelowTurned", {{540, -800}, {1000, 1000}, 45}},
                                         Picture{"LeftFilled",
                                                 {{-600, 960}, {1000, 1000}},
                                                 {platform::FillShape::Radial, 0, 0.7f}},
                                         Picture{"FarBeyond", {{540, 1e6f}, {1000, 1000}}}),
                         [](const auto& test) { return test.param.name; });

class PartlyShownPictureTest : public PhoneSizePicturesTest {};

// How many pixels have their centre inside the turned rectangle.
int PixelsInside(const platform::ScreenRect& rect) {
  const float radians = rect.rotation * 3.14159265f / 180;
  int inside = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const float dx = static_cast<float>(column) + 0.5f - rect.center.x;
      const float dy = static_cast<float>(kHeight - row) - 0.5f - rect.center.y;
      const float along = dx * std::cos(radians) + dy * std::sin(radians);
      const float across = -dx * std::sin(radians) + dy * std::cos(radians);
      if (std::abs(along) <= rect.size.x / 2 && std::abs(across) <= rect.size.y / 2) ++inside;
    }
  }
  return inside;
}

// Each shows the part of it that is on the screen, give or take a pixel along its edges.
TEST_P(PartlyShownPictureTest, DrawsThePartOnTheScreen) {
  Draw(GetParam());
  const int expected = PixelsInside(GetParam().rect);
  EXPECT_NEAR(BluePixels(), expected, 0.01 * expected);
  EXPECT_EQ(RowsWithAGap(), 0) << "a convex picture covers one unbroken run of each row";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PartlyShownPictureTest,
    testing::Values(Picture{"TurnedAcrossTheTop", {{540, 2500}, {1000, 1000}, 45}},
                    Picture{"TurnedAcrossACorner", {{1500, -300}, {2400, 1200}, 30}},
                    Picture{"LargeTurned", {{540, 960}, {1400, 1400}, 20}},
                    Picture{"HugeAcrossTheLeft", {{-1500, 960}, {3500, 3500}, 10}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
