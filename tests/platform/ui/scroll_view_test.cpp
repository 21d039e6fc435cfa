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
      scroll->inertia = false;
      ScreenObject& viewport = AddImage(view, "Viewport", Stretch());
      viewport.Add<platform::ClipArea>();
      content = &AddRect(viewport, "Content", TopOfView());
      content->Add<platform::ColumnLayout>().fitContentSize = true;
      for (int i = 0; i < rows; ++i) {
        const std::string name = "Row" + std::to_string(i);
        AddImage(*content, name, Box({0, 0}, {400, 100}))
            .Add<platform::Button>()
            .onClick.AddCallback([this, name] { clicks.push_back(name); });
      }
    });
    Frames(1);
  }
  /// A list as a shop shows one, over a panel that catches touches (x 240 to 840, y 710 to
  /// 1210): the same view and rows, but nothing in the view catches touches except each row's
  /// buy button on its right (x 640 to 740); its picture on the left (x 350 to 430) and the row
  /// itself catch none.
  void BuildShopList(int rows) {
    LoadScene("S", [&](platform::Scene& scene) {
      ScreenObject& canvas = AddCanvas(scene);
      AddImage(canvas, "Panel", Box({0, 0}, {600, 500}));
      ScreenObject& view = AddRect(canvas, "Scroll View", Box({0, 0}, {400, 300}));
      scroll = &view.Add<ScrollView>();
      scroll->inertia = false;
      ScreenObject& viewport = AddRect(view, "Viewport", Stretch());
      viewport.Add<platform::ClipArea>();
      content = &AddRect(viewport, "Content", TopOfView());
      content->Add<platform::ColumnLayout>().fitContentSize = true;
      for (int i = 0; i < rows; ++i) {
        const std::string name = "Row" + std::to_string(i);
        ScreenObject& row = AddImage(*content, name, Box({0, 0}, {400, 100}));
        row.Find<platform::Image>()->catchesTouches = false;
        AddImage(row, "Picture", Box({-150, 0}, {80, 80})).Find<platform::Image>()->catchesTouches =
            false;
        AddImage(row, "Buy", Box({150, 0}, {100, 80}))
            .Add<platform::Button>()
            .onClick.AddCallback([this, name] { clicks.push_back(name); });
      }
    });
    Frames(1);
  }
  static LayoutRectDef Stretch() {
    LayoutRectDef stretch;
    stretch.lowerLeftAnchor = {0, 0};
    stretch.upperRightAnchor = {1, 1};
    stretch.sizeBeyondAnchors = {0, 0};
    return stretch;
  }
  static LayoutRectDef TopOfView() {
    LayoutRectDef top;
    top.lowerLeftAnchor = top.upperRightAnchor = top.pivot = {0.5f, 1};
    top.sizeBeyondAnchors = {400, 0};
    return top;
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

// A drag that starts anywhere in the view scrolls it, wherever on a row or between rows it
// starts; one from a button past the drag threshold scrolls too and is no click of the
// button; a press that stays within the threshold clicks and scrolls nothing; the panel
// beside the view keeps its touches.
TEST_F(ScrollViewTest, ADragFromAnywhereInTheViewScrollsAndOnlyAPressThatStaysClicks) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 to;
    float offset;
    std::vector<std::string> clicks;
  };
  const std::vector<Case> cases = {
      {"from a row's picture", {390, 960}, {390, 1160}, 200, {}},
      {"from the middle of a row", {540, 960}, {540, 1160}, 200, {}},
      {"from a buy button", {690, 960}, {690, 1160}, 200, {}},
      {"a button pressed without a move", {690, 960}, {690, 960}, 0, {"Row1"}},
      {"a button pressed and moved within the threshold", {690, 960}, {690, 965}, 0, {"Row1"}},
      {"from the panel beside the view", {290, 960}, {290, 1160}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    BuildShopList(6);
    DragAcross(c.from, c.to);
    EXPECT_FLOAT_EQ(offset(), c.offset);
    EXPECT_EQ(clicks, c.clicks);
  }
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
  scroll->inertia = true;
  Down({540, 900});
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    Move({540, 900.0f + static_cast<float>(20 * i)});
    Frames(1);
  }
  Up({540, 1000});
  Frames(1);
  const float released = offset();
  Frames(10);
  EXPECT_GT(offset(), released + 50);
  RunFor(8);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  EXPECT_LE(offset(), 1700);
  const float stopped = offset();
  Frames(5);
  EXPECT_FLOAT_EQ(offset(), stopped);
}

}  // namespace
