// Which regions a frame redraws: a fake painter whose boxes are the items' rectangles, so each
// case reads as the frames it draws.
#include "platform/draw/partial_redraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ImageDraw;
using platform::PixelBox;

// Boxes are the images' rectangles on a 100 × 100 target; it notes each pass and each drawn
// element by its name.
class NotingPainter : public platform::PartialDrawBackend {
 public:
  // A drawing pass opens either with this call or with BeginRegion, so the first note tells a full
  // redraw from a partial one.
  void BeginFrame(platform::Vec2) override { noted.push_back("whole"); }
  void BeginRegion(platform::Vec2, const PixelBox& region) override {
    noted.push_back("region " + std::to_string(region.x0) + "," + std::to_string(region.y0) + "," +
                    std::to_string(region.x1) + "," + std::to_string(region.y1));
  }
  void DrawImage(const ImageDraw& image) override { noted.push_back(image.name); }
  void DrawText(const platform::TextDraw&) override {}
  void DrawPolyline(const platform::PolylineDraw&) override {}
  void EndFrame() override { noted.push_back("end"); }
  PixelBox Extent(const platform::DrawnItem& item) override {
    // Throws std::bad_variant_access for anything but an image, so the frames in these tests may
    // hold images only.
    const ImageDraw& image = std::get<ImageDraw>(item);
    // The rectangle is stored by its centre: centre (15, 15) and size 10 give the box 10,10,20,20.
    const platform::Vec2 low = image.rect.center - image.rect.size * 0.5f;
    return {static_cast<int>(low.x), static_cast<int>(low.y),
            static_cast<int>(low.x + image.rect.size.x),
            static_cast<int>(low.y + image.rect.size.y)};
  }
  // Stays at 100 × 100 whatever size is passed in, even for the 100 × 120 frames of the last test.
  PixelBox Whole(platform::Vec2) override { return {0, 0, 100, 100}; }

  std::vector<std::string> noted;
};

// A 10 × 10 image named `name` with its lower left corner at (x, y).
ImageDraw Box(std::string name, float x, float y, float side = 10) {
  ImageDraw image;
  image.name = std::move(name);
  image.rect = {{x + side / 2, y + side / 2}, {side, side}};
  return image;
}

using Frame = std::vector<ImageDraw>;
using Noted = std::vector<std::string>;

struct Case {
  std::string name;
  Frame before;
  Frame now;
  Noted noted;  // what the second frame drew
};

// GoogleTest finds this overload by its name and argument type when it prints a parameter, so a
// failure shows the case name instead of the raw contents.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class PartialRedrawTest : public testing::TestWithParam<Case> {
 protected:
  void Draw(const Frame& frame, platform::Vec2 size = {100, 100}) {
    // Cleared first, so that the notes describe the latest frame alone.
    painter_.noted.clear();
    redraw_.BeginFrame(size);
    for (const ImageDraw& image : frame) redraw_.DrawImage(image);
    redraw_.EndFrame();
  }

  NotingPainter painter_;
  // Declared after the painter because members are built in this order, and it needs the painter
  // to exist.
  platform::PartialRedraw redraw_{painter_};
};

TEST_P(PartialRedrawTest, TheSecondFrameRedrawsOnlyWhatChanged) {
  Draw(GetParam().before);
  // The first frame has nothing to be compared with and must be drawn whole.
  EXPECT_EQ(painter_.noted.front(), "whole");
  Draw(GetParam().now);
  EXPECT_EQ(painter_.noted, GetParam().noted);
  EXPECT_EQ(redraw_.changed(), !GetParam().noted.empty());
}

// A covers 10,10 to 20,20 and B 50,50 to 60,60; both lie on Back, which fills the target and is
// drawn first.
const Frame kStill{Box("Back", 0, 0, 100), Box("A", 10, 10), Box("B", 50, 50)};

// A region is redrawn with every element that meets it, in drawing order. A moved from x 10 to 14
// has overlapping old and new boxes, joined into 10,10,24,20; moved to y 30 its boxes lie apart
// and stay two regions, the first holding only Back. Names are not compared, so renaming draws
// nothing. Cover takes 90 × 90 of 100 × 100, or 81 percent, and the whole target is redrawn.
INSTANTIATE_TEST_SUITE_P(
    Frames, PartialRedrawTest,
    testing::Values(
        Case{"TheSameFrameDrawsNothing", kStill, kStill, {}},
        Case{"RenamedElementsLookTheSame",
             kStill,
             {Box("Backdrop", 0, 0, 100), Box("A2", 10, 10), Box("B2", 50, 50)},
             {}},
        Case{"AMovedElementRedrawsWhereItWasAndIsWithWhatLiesThere",
             kStill,
             {Box("Back", 0, 0, 100), Box("A", 14, 10), Box("B", 50, 50)},
             {"region 10,10,24,20", "Back", "A", "end"}},
        Case{"FarChangesAreRegionsOfTheirOwn",
             kStill,
             {Box("Back", 0, 0, 100), Box("A", 10, 30), Box("B", 50, 50)},
             {"region 10,10,20,20", "Back", "region 10,30,20,40", "Back", "A", "end"}},
        Case{"AnElementAddedOnTopRedrawsItsBoxOnly",
             kStill,
             {Box("Back", 0, 0, 100), Box("A", 10, 10), Box("B", 50, 50), Box("C", 55, 55)},
             {"region 55,55,65,65", "Back", "B", "C", "end"}},
        Case{"AnElementTakenAwayRedrawsWhatWasUnderIt",
             kStill,
             {Box("Back", 0, 0, 100), Box("B", 50, 50)},
             {"region 10,10,20,20", "Back", "end"}},
        Case{"ElementsTradingPlacesRedrawOnlyTheOneThatMovedInTheOrder",
             {Box("Back", 0, 0, 100), Box("A", 10, 10), Box("B", 15, 15)},
             {Box("Back", 0, 0, 100), Box("B", 15, 15), Box("A", 10, 10)},
             {"region 10,10,20,20", "Back", "B", "A", "end"}},
        Case{"ChangesOverMostOfTheScreenRedrawItWhole",
             kStill,
             {Box("Back", 0, 0, 100), Box("A", 10, 10), Box("B", 50, 50), Box("Cover", 0, 0, 90)},
             {"whole", "Back", "A", "B", "Cover", "end"}}),
    [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

// Runs without a parameter although the fixture has one, so it must not call GetParam().
TEST_F(PartialRedrawTest, ANewScreenSizeOrALostTargetRedrawsEverything) {
  Draw(kStill);
  Draw(kStill, {100, 120});
  EXPECT_EQ(painter_.noted, (Noted{"whole", "Back", "A", "B", "end"}));
  // An unchanged frame at the new size comes first, so that the full redraw below can only come
  // from RedrawAll.
  Draw(kStill, {100, 120});
  EXPECT_FALSE(redraw_.changed());
  redraw_.RedrawAll();
  Draw(kStill, {100, 120});
  EXPECT_EQ(painter_.noted.front(), "whole");
  EXPECT_TRUE(redraw_.changed());
}

}  // namespace
