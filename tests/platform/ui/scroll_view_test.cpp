/*
 * Drives a scroll view with pointer input and checks where its content rests, which rows get the
 * click and how a flick dies down. BuildList must run first in a test, as it sets `scroll` and
 * `content`. Row clicks are gathered in `clicks`, and offset() tells how far the list has moved up
 * from its top.
 */
#include "platform/ui/scroll_view.h"

#include <string>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/layout/line_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/ui_test_support.h"

namespace {

using platform::ScrollView;
using ui_test::LayoutRectDef;
using ui_test::ScreenObject;
using ui_test::Vec2;

class ScrollViewTest : public ui_test::UiTest {
 protected:
  /// "Canvas/Scroll View/Viewport/Content": a 400 × 300 view in the middle of the screen
  /// (y 810 to 1110) over a list of 100-high rows, each a button.
  void BuildList(int rows) {
    LoadScene("S", [&](platform::Scene& scene) {
      ScreenObject& view = AddRect(AddCanvas(scene), "Scroll View", Box({0, 0}, {400, 300}));
      scroll = &view.Add<ScrollView>();
      // Without inertia the content stays where the drag left it, so the offsets can be compared
      // exactly.
      scroll->inertia = false;
      LayoutRectDef stretch;
      stretch.lowerLeftAnchor = {0, 0};
      stretch.upperRightAnchor = {1, 1};
      stretch.sizeBeyondAnchors = {0, 0};
      ScreenObject& viewport = AddImage(view, "Viewport", stretch);
      viewport.Add<platform::ClipArea>();
      LayoutRectDef top;
      // Anchored and pivoted at the top edge, so the list grows downwards and an offset of 0 shows
      // Row0 at the top.
      top.lowerLeftAnchor = top.upperRightAnchor = top.pivot = {0.5f, 1};
      top.sizeBeyondAnchors = {400, 0};
      content = &AddRect(viewport, "Content", top);
      content->Add<platform::ColumnLayout>().fitContentSize = true;
      for (int i = 0; i < rows; ++i) {
        const std::string name = "Row" + std::to_string(i);
        // The name is captured by value because the callback runs long after this loop step has
        // ended.
        AddImage(*content, name, Box({0, 0}, {400, 100}))
            .Add<platform::Button>()
            .onClick.AddCallback([this, name] { clicks.push_back(name); });
      }
    });
    Frames(1);
  }
  float offset() const { return RectOf(*content).anchoredPosition().y; }

  ScrollView* scroll = nullptr;
  ScreenObject* content = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ScrollViewTest, DraggingScrollsTheContentWithinItsBoundsAndCancelsTheRowsClick) {
  BuildList(6);
  DragAcross({540, 900}, {540, 1100});  // starts on Row2
  EXPECT_FLOAT_EQ(offset(), 200);
  EXPECT_TRUE(clicks.empty());
  // At offset 200 the list's top is at 1110 + 200 = 1310, so 960 lies 350 below it, in Row3.
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Row3"}));

  DragAcross({540, 900}, {540, 1800});  // far past the end: the last row stops at the bottom
  // Six rows are 600 high and the viewport 300, which leaves 300 to scroll.
  EXPECT_FLOAT_EQ(offset(), 300);
  DragAcross({540, 1000}, {540, 200});
  EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreNeitherDrawnThereNorTouched) {
  BuildList(6);
  const auto* row = drawn.FindImage("Row3");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->clip.has_value());
  EXPECT_FALSE(row->clip->Contains(row->rect.center));
  Tap({540, 760});  // where Row3 lies, below the viewport
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewportStaysAtItsTop) {
  BuildList(2);
  DragAcross({540, 1000}, {540, 1100});
  EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAfterTheReleaseAndSlowsToAStop) {
  BuildList(20);
  // Switched on after BuildList, which turns it off.
  scroll->inertia = true;
  Down({540, 900});
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    Move({540, 900.0f + 20 * i});
    Frames(1);
  }
  Up({540, 1000});
  Frames(1);
  const float released = offset();
  Frames(10);
  EXPECT_GT(offset(), released + 50);
  RunFor(8);
  // Compared exactly: the glide has to end at zero, not just grow ever slower.
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  // 20 rows of 100 less the 300 in view leave 1700.
  EXPECT_LE(offset(), 1700);
  const float stopped = offset();
  Frames(5);
  EXPECT_FLOAT_EQ(offset(), stopped);
}

}  // namespace
