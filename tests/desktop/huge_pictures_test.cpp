// Pictures far larger than the screen: an SVG that declares 30,000 x 30,000 pixels, and
// rectangles hundreds of thousands of pixels wide, drawn by the software renderer the headless
// runs use.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "desktop/texture_cache.h"
#include "software_drawing.h"

namespace {

// Pictures of one colour, one of them declared 30,000 pixels square.
constexpr char kHugeSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000" viewBox="0 0 10 10">)"
    R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";
constexpr char kSmallSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#0000ff"/></svg>)";

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class HugePicturesTest : public testing_support::SoftwareDrawingTest {
 protected:
  void SetUp() override {
    SoftwareDrawingTest::SetUp();
    content_.Write("sprites/huge.svg", kHugeSvg);
    content_.Write("sprites/small.svg", kSmallSvg);
  }

  // How many pixels of the latest frame are not opaque blue.
  int PixelsNotBlue() {
    const auto pixels = Pixels();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](SDL_Color c) {
      return c.r != 0 || c.g != 0 || c.b != 255;
    }));
  }
};

TEST_F(HugePicturesTest, AnSvgDeclaredHugeIsRasterisedAtTheDrawnSize) {
  const long before = PeakMegabytes();
  bistro::TextureCache textures(target_.renderer(), *fonts_);
  SDL_Texture* texture = textures.Sprite("sprites/huge.svg", {100, 40}).texture;
  ASSERT_NE(texture, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  EXPECT_LE(w, 128);
  EXPECT_LE(h, 128);
  EXPECT_LT(PeakMegabytes() - before, 100) << "rasterised at its declared size";
}

struct HugeDraw {
  std::string name;
  float size;
  std::string sprite;
  float rotation = 0;
  float cornerRadius = 0;
};

class HugeRectangleTest : public HugePicturesTest, public testing::WithParamInterface<HugeDraw> {};

// Each covers the whole screen in its colour; a rectangle reaching far past the screen must
// neither crash the renderer nor lose the part that is on the screen.
TEST_P(HugeRectangleTest, CoversTheScreen) {
  platform::ImageDraw image;
  image.rect = {
      {kWidth / 2.0f, kHeight / 2.0f}, {GetParam().size, GetParam().size}, GetParam().rotation};
  image.sprite = GetParam().sprite;
  image.cornerRadius = GetParam().cornerRadius;
  image.color = image.sprite.empty() ? platform::Color{0, 0, 1, 1} : platform::Color{};
  Draw({image});
  EXPECT_EQ(PixelsNotBlue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, HugeRectangleTest,
                         testing::Values(HugeDraw{"Plain", 3e5f, ""},
                                         HugeDraw{"PlainWider", 3e7f, ""},
                                         HugeDraw{"PlainTurned", 3e7f, "", 30},
                                         HugeDraw{"Rounded", 3e5f, "", 0, 40},
                                         HugeDraw{"Svg", 3e5f, "sprites/small.svg"},
                                         HugeDraw{"SvgWider", 3e7f, "sprites/small.svg"},
                                         HugeDraw{"SvgTurned", 3e7f, "sprites/small.svg", 30}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
