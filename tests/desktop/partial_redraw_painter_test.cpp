// The painter redrawing regions of its target: a small square moves over each kind of element
// (stretched, filled, clipped, turned pictures, texts, rounded rectangles, lines), and the
// frame drawn in parts must equal, to the byte, the same frame drawn whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "desktop/offscreen_target.h"
#include "desktop/png_file.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"
#include "platform/draw/partial_redraw.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Stripes of many colours, so a pixel taken from the wrong texel shows.
constexpr char kStripesSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="37" height="23">)"
    R"(<rect width="37" height="23" fill="#204080"/><rect width="3" height="23" fill="#f0c000"/>)"
    R"(<rect x="7" width="2" height="23" fill="#00a050"/><rect x="13" width="5" height="23" )"
    R"(fill="#e02060"/><rect x="23" width="1" height="23" fill="#ffffff"/><rect y="5" )"
    R"(width="37" height="2" fill="#000000"/><rect y="15" width="37" height="3" )"
    R"(fill="#80ff80"/></svg>)";

// One element to test: the name becomes the end of the test's name, and the element is drawn
// first, with the moving square on top of it.
struct Case {
  std::string name;
  platform::DrawnItem under;
};
// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The same stripes as a small bitmap, drawn much larger than it is.
void WriteStripesPng(const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
  // Red grows by 7 per column and reaches 252 at the last, so no two columns share a colour. Blue
  // wraps around at 256: column 10 gets 70, 205 and 310 - 256 = 54.
  for (int x = 0; x < 37; ++x) {
    const SDL_Rect column{x, 0, 1, 23};
    SDL_FillRect(surface, &column,
                 SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 7),
                             static_cast<Uint8>(255 - x * 5), static_cast<Uint8>(x * 31), 255));
  }
  std::string error;
  bistro::WritePng(file.string(), *surface, error);
  SDL_FreeSurface(surface);
}

// The picture is slightly see-through, so a region painted twice without being cleared in between
// comes out denser than in the whole frame.
platform::ImageDraw Picture(platform::ScreenRect rect, std::string sprite = "sprites/stripes.svg") {
  platform::ImageDraw image;
  image.rect = rect;
  image.sprite = std::move(sprite);
  image.color = {1, 1, 1, 0.8f};
  return image;
}

class PartialRedrawPainterTest : public testing::TestWithParam<Case> {
 protected:
  // The painters need the font files, which are looked up here, so they are built now rather than
  // with the fixture. The PartialRedraw comes last because it draws through the partial painter.
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    std::string error;
    const auto fonts = bistro::FontFiles::Find(error);
    ASSERT_TRUE(fonts) << error;
    content_.Write("sprites/stripes.svg", kStripesSvg);
    WriteStripesPng(content_.root() / "sprites/stripes.png");
    partialPainter_.emplace(partialTarget_.renderer(), *fonts);
    wholePainter_.emplace(wholeTarget_.renderer(), *fonts);
    partialPainter_->SetViewport({0, 0, kWidth, kHeight});
    wholePainter_->SetViewport({0, 0, kWidth, kHeight});
    redraw_.emplace(*partialPainter_);
  }

  // One frame of the element under a 20-pixel square at `square`, through the PartialRedraw.
  void DrawInParts(const platform::DrawnItem& under, platform::Vec2 square) {
    // Both elements go in on every frame, even when only the square has moved: the PartialRedraw
    // works out by itself which regions changed.
    redraw_->BeginFrame({kWidth, kHeight});
    platform::DrawItem(*redraw_, under);
    redraw_->DrawImage(Square(square));
    redraw_->EndFrame();
  }
  // The same calls in the same order, given straight to a second painter with a target of its own,
  // to serve as the reference.
  void DrawWhole(const platform::DrawnItem& under, platform::Vec2 square) {
    wholePainter_->BeginFrame({kWidth, kHeight});
    platform::DrawItem(*wholePainter_, under);
    wholePainter_->DrawImage(Square(square));
    wholePainter_->EndFrame();
  }

  // The position is the square's centre, so a square at (200, 500) spans 190 to 210 across and 490
  // to 510 up.
  static platform::ImageDraw Square(platform::Vec2 at) {
    platform::ImageDraw square;
    square.rect = {at, {20, 20}};
    square.color = {0.9f, 0.1f, 0.1f, 0.7f};
    return square;
  }
  // Both targets are read in one fixed format, 4 bytes a pixel and 2,160 bytes a row, so that
  // equal vectors mean equal frames.
  static std::vector<Uint32> Pixels(const bistro::OffscreenTarget& target) {
    std::vector<Uint32> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kWidth * 4);
    return pixels;
  }

  // Members are destroyed in reverse order, so the order here matters: the PartialRedraw goes
  // before its painter, the painters before their targets, and the SDL libraries last.
  bistro::SdlLibraries sdl_{false};
  testing_support::ContentFolderFixture content_;
  bistro::OffscreenTarget partialTarget_{kWidth, kHeight};
  bistro::OffscreenTarget wholeTarget_{kWidth, kHeight};
  std::optional<bistro::SdlPainter> partialPainter_;
  std::optional<bistro::SdlPainter> wholePainter_;
  std::optional<platform::PartialRedraw> redraw_;
};

TEST_P(PartialRedrawPainterTest, ASquareMovingOverTheElementRedrawsInPartsAsAWholeFrameDoes) {
  const platform::DrawnItem& under = GetParam().under;
  // The first frame has nothing to be compared with, so it only sets the starting state and its
  // regions are not checked.
  DrawInParts(under, {200, 500});
  // For the stretched pictures, which span about 64 to 397 across and 412 to 629 up, these places
  // cover a fractional position, the inside and two opposite corners. The partial target is never
  // reset, so a trace left at an old place would still show in a later comparison.
  for (const platform::Vec2 square :
       {platform::Vec2{231.5f, 517.25f}, {287, 463}, {396, 412}, {62, 631}, {140, 600}}) {
    DrawInParts(under, square);
    ASSERT_TRUE(redraw_->changed());
    long area = 0;
    for (const platform::PixelBox& region : redraw_->regions()) area += region.area();
    // Room for the old and the new place of the square, each 20 pixels wide with 2 to spare on
    // every side: 1,152 pixels at most. The spare pixels take in fractional edges: a square from
    // 221.5 to 241.5 touches 21 columns.
    EXPECT_LE(area, 2 * 24 * 24) << "more was drawn again than where the square was and is";
    DrawWhole(under, square);
    EXPECT_TRUE(Pixels(partialTarget_) == Pixels(wholeTarget_))
        << "the square at " << square.x << "," << square.y;
  }
  // Repeats the last frame of the loop exactly, so nothing may count as changed.
  DrawInParts(under, {140, 600});
  EXPECT_FALSE(redraw_->changed());
}

// A picture copied to whole pixels: moved by less than a pixel it lands on the same pixels and
// the frame draws nothing; a whole pixel further it is drawn again, as a whole frame draws it.
using PartialRedrawCopyTest = PartialRedrawPainterTest;

// Runs once, without a parameter, so it must not call GetParam. The picture's left edge goes from
// 170.2 to 170.4, within one pixel, and then to 171.4 in the next. The square stays at (40, 40),
// clear of the picture, so only the picture can cause a change.
TEST_F(PartialRedrawCopyTest, AMoveWithinThePixelsAPlainCopyCoversDrawsNothing) {
  const auto at = [](float x, float y) {
    return platform::DrawnItem(Picture({{x, y}, {120, 80}}));
  };
  DrawInParts(at(230.2f, 520.2f), {40, 40});
  DrawInParts(at(230.4f, 520.3f), {40, 40});
  EXPECT_FALSE(redraw_->changed());
  DrawInParts(at(231.4f, 520.3f), {40, 40});
  EXPECT_TRUE(redraw_->changed());
  DrawWhole(at(231.4f, 520.3f), {40, 40});
  EXPECT_TRUE(Pixels(partialTarget_) == Pixels(wholeTarget_));
}

// Takes the picture by value and returns the altered copy, as ClippedTo does, so the table of
// cases can wrap one call in another.
platform::ImageDraw Filled(platform::ImageDraw image, platform::ImageFill fill) {
  image.fill = fill;
  return image;
}
platform::ImageDraw ClippedTo(platform::ImageDraw image, platform::Rect clip) {
  image.clip = clip;
  return image;
}
// Letters and an emoji share one translucent text, so a region may cut through either kind of
// glyph.
platform::TextDraw Words() {
  platform::TextDraw text;
  text.rect = {{230, 520}, {300, 120}};
  text.text = "Tiny Bistro 🍅 cooks";
  text.pixelSize = 41;
  text.color = {0.2f, 0.3f, 0.1f, 0.9f};
  text.alignment = {0.3f, 0.5f};
  return text;
}
// The odd width and height put the edges on half pixels, 80.5 and 381.5 across, so the corners and
// sides do not line up with the pixel grid.
platform::ImageDraw Rounded() {
  platform::ImageDraw image;
  image.rect = {{231, 519}, {301, 157}};
  image.color = {0.1f, 0.5f, 0.9f, 1};
  image.cornerRadius = 37;
  return image;
}
// Three points give the line a bend at (250, 530), and its translucent colour would show any part
// that was painted once too often.
platform::PolylineDraw Line() {
  platform::PolylineDraw line;
  line.points = {{90, 400}, {250, 530}, {330, 470}};
  line.pixelWidth = 13;
  line.color = {0.3f, 0.8f, 0.2f, 0.6f};
  return line;
}

// The fractional sizes are deliberate in effect: 37 texels over 333.3 pixels is about 9.01 pixels
// each, so texel borders drift across the pixels and a region scaled on its own could pick a
// different texel. BitmapOverTheEdge starts at about -96, so part of it lies left of the screen.
INSTANTIATE_TEST_SUITE_P(
    Elements, PartialRedrawPainterTest,
    testing::Values(Case{"Stretched", Picture({{230.4f, 520.6f}, {333.3f, 217.7f}})},
                    Case{"StretchedBitmap",
                         Picture({{230.4f, 520.6f}, {333.3f, 217.7f}}, "sprites/stripes.png")},
                    Case{"FilledBitmap", Filled(Picture({{230.4f, 520.6f}, {333.3f, 217.7f}},
                                                        "sprites/stripes.png"),
                                                {platform::FillShape::Horizontal, 0, 0.63f})},
                    Case{"ClippedBitmap", ClippedTo(Picture({{230.4f, 520.6f}, {333.3f, 217.7f}},
                                                            "sprites/stripes.png"),
                                                    {150, 430, 170, 190})},
                    Case{"BitmapOverTheEdge",
                         Picture({{70.4f, 520.6f}, {333.3f, 217.7f}}, "sprites/stripes.png")},
                    Case{"HorizontalFill", Filled(Picture({{230.4f, 520.6f}, {333.3f, 217.7f}}),
                                                  {platform::FillShape::Horizontal, 0, 0.63f})},
                    Case{"RadialFill", Filled(Picture({{230.4f, 520.6f}, {333.3f, 217.7f}}),
                                              {platform::FillShape::Radial, 1, 0.71f})},
                    Case{"Clipped", ClippedTo(Picture({{230.4f, 520.6f}, {333.3f, 217.7f}}),
                                              {150, 430, 170, 190})},
                    Case{"Turned", Picture({{230.4f, 520.6f}, {333.3f, 217.7f}, 23})},
                    Case{"Text", Words()}, Case{"RoundedRect", Rounded()},
                    Case{"Polyline", Line()}),
    [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

}  // namespace
