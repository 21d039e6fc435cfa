/*
 * Checks that a panel's height follows what it contains: a fixed header, a list that grows with
 * its rows and a hint fixed to the bottom edge. The constructor builds the scene, each test
 * changes rows, hint or spacing, and a frame then lets the fit run before heights and drawn edges
 * are compared. The fit's bottom padding counts only while the hint is hidden; otherwise the
 * spacing and the hint's own extent take its place.
 */
#include "platform/layout/height_fit.h"

#include "platform/core/screen_object.h"
#include "platform/layout/line_layout.h"
#include "platform/ui/ui_test_support.h"

namespace {

using platform::HeightFit;
using ui_test::LayoutRectDef;
using ui_test::ScreenObject;
using ui_test::Vec2;

// A panel centred on a 1080 × 1920 screen: a 200-high header hanging 20 below its top edge, a
// list below it whose rows fit it, and a 60-high hint standing 40 above its bottom edge.
class HeightFitTest : public ui_test::UiTest {
 protected:
  // Building here runs no check yet, so a test can still change the content before its own first
  // frame.
  HeightFitTest() {
    LoadScene("S", [this](platform::Scene& scene) {
      panel = &AddImage(AddCanvas(scene), "Panel", Box({0, 0}, {800, 1500}));
      fit = &panel->Add<HeightFit>();
      fit->padding.bottom = 50;
      fit->spacing = 30;
      AddImage(*panel, "Header", AtTop(-20, 200));
      // Starts with no height at all; fitting to its content gives it 100 for each active row.
      ScreenObject& list = AddRect(*panel, "List", AtTop(-240, 0));
      list.Add<platform::ColumnLayout>().fitContentSize = true;
      for (const char* row : {"Row0", "Row1", "Row2"}) AddImage(list, row, Box({0, 0}, {700, 100}));
      hint = &AddImage(*panel, "Hint", AtBottom(40, 60));
    });
  }
  // Anchor and pivot are both at the top, so y is the distance from the panel's top edge to the
  // element's own top edge, negative going down.
  static LayoutRectDef AtTop(float y, float height) {
    LayoutRectDef def;
    def.lowerLeftAnchor = {0.5f, 1};
    def.upperRightAnchor = {0.5f, 1};
    def.pivot = {0.5f, 1};
    def.anchoredPosition = {0, y, 0};
    def.sizeBeyondAnchors = {700, height};
    return def;
  }
  // Turns the same definition over: y now runs upwards, from the panel's bottom edge to the
  // element's lower edge.
  static LayoutRectDef AtBottom(float y, float height) {
    LayoutRectDef def = AtTop(y, height);
    def.lowerLeftAnchor.y = def.upperRightAnchor.y = 0;
    def.pivot.y = 0;
    return def;
  }
  float Height() const { return RectOf(*panel).size().y; }
  // Works on the latest drawn frame, so a frame must have drawn this image. Pixels and canvas
  // units agree on this screen.
  float TopOf(const char* name) const {
    const auto* image = drawn.FindImage(name);
    return image->rect.center.y + image->rect.size.y / 2;
  }
  float BottomOf(const char* name) const {
    const auto* image = drawn.FindImage(name);
    return image->rect.center.y - image->rect.size.y / 2;
  }

  ScreenObject* panel = nullptr;
  ScreenObject* hint = nullptr;
  HeightFit* fit = nullptr;
};

TEST_F(HeightFitTest, ThePanelHoldsItsRowsWithTheHintBelowThemAndGrowsAboutItsPivot) {
  Frames(1);
  // 240 down to the list, three rows of 100, 30 apart from the hint, which reaches 100 up.
  EXPECT_FLOAT_EQ(Height(), 240 + 300 + 30 + 100);
  // With a height of 670 about a pivot at 960, the top edge comes to 1295.
  EXPECT_FLOAT_EQ(TopOf("Panel"), 960 + Height() / 2);
  EXPECT_FLOAT_EQ(TopOf("Hint") + 30, BottomOf("Row2"));
  EXPECT_FLOAT_EQ(BottomOf("Hint") - 40, BottomOf("Panel"));
}

TEST_F(HeightFitTest, RowsAndTheHintThatGoTakeTheirSpaceWithThem) {
  panel->Find("List/Row2")->SetActiveFlag(false);
  hint->SetActiveFlag(false);
  Frames(1);
  // With the hint gone the 50 of bottom padding closes the panel: 240 + 200 + 50 = 490. Once the
  // hint is back, 30 of spacing and its 100 replace the padding, for 570.
  EXPECT_FLOAT_EQ(Height(), 240 + 200 + 50);
  EXPECT_FLOAT_EQ(BottomOf("Row1") - 50, BottomOf("Panel"));
  hint->SetActiveFlag(true);
  Frames(1);
  EXPECT_FLOAT_EQ(Height(), 240 + 200 + 30 + 100);
}

TEST_F(HeightFitTest, ANewSpacingIsNoticedAndFitsAgain) {
  Frames(1);
  // A plain field write notifies nobody, so the fit has to notice the new value in the next frame:
  // 640 instead of 670.
  fit->spacing = 10;
  Frames(1);
  EXPECT_FLOAT_EQ(Height(), 240 + 300 + 10 + 100);
}

}  // namespace
