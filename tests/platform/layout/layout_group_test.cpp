#include <string>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/layout/grid_layout.h"
#include "platform/layout/line_layout.h"
#include "platform/ui/ui_test_support.h"

namespace {

using platform::ColumnLayout;
using platform::GridLayout;
using platform::RowLayout;
using ui_test::LayoutRectDef;
using ui_test::ScreenObject;
using ui_test::Vec2;

class LayoutGroupTest : public ui_test::UiTest {
 protected:
  /// "Canvas/List": a 400 × 1000 list centred on the screen, its child 0 a 100-high template.
  template <class Group>
  Group& BuildList() {
    Group* group = nullptr;
    LoadScene("S", [&](platform::Scene& scene) {
      ScreenObject& listRoot = AddRect(AddCanvas(scene), "List", Box({0, 0}, {400, 1000}));
      group = &listRoot.Add<Group>();
      AddImage(listRoot, "Template", Box({0, 0}, {400, 100}));
    });
    list = &group->object();
    return *group;
  }

  /// The template rule of the menus and shops: remove the children from the last down to 1,
  /// append one clone of child 0 per item, remove child 0.
  void Rebuild(const std::vector<std::string>& items) {
    for (std::size_t i = list->childCount(); i-- > 1;) platform::Destroy(list->child(i));
    for (const std::string& item : items) ScreenObject::Clone(list->child(0), *list).SetName(item);
    platform::Destroy(list->child(0));
  }

  /// Screen y of the top edge of the element drawn for `name` in the latest frame.
  float TopOf(const std::string& name) const {
    const auto* image = drawn.FindImage(name);
    return image ? image->rect.center.y + image->rect.size.y / 2 : -1;
  }

  ScreenObject* list = nullptr;
};

TEST_F(LayoutGroupTest, ClonesStackInChildOrderAndTheDestroyedTemplateStopsTakingSpaceAFrameLater) {
  ColumnLayout& group = BuildList<ColumnLayout>();
  group.spacing = 10;
  const float top = 960 + 500;  // the list's top edge on a 1080 × 1920 screen

  Rebuild({"Tomato", "Onion", "Garlic"});
  // During the build child 0 is still the template, and removed children still count.
  EXPECT_EQ(list->childCount(), 4u);
  EXPECT_EQ(list->child(0).name(), "Template");
  Frames(1);
  // Drawn in the frame of the build: the template still takes the first row.
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"Template", "Tomato", "Onion", "Garlic"}));
  EXPECT_FLOAT_EQ(TopOf("Tomato"), top - 110);

  Frames(1);
  EXPECT_EQ(list->childCount(), 3u);
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"Tomato", "Onion", "Garlic"}));
  EXPECT_FLOAT_EQ(TopOf("Tomato"), top);
  EXPECT_FLOAT_EQ(TopOf("Onion"), top - 110);
  EXPECT_FLOAT_EQ(TopOf("Garlic"), top - 220);

  // The first clone is the next build's template.
  Rebuild({"Egg", "Milk"});
  Frames(2);
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"Egg", "Milk"}));
  EXPECT_FLOAT_EQ(TopOf("Egg"), top);
  EXPECT_FLOAT_EQ(TopOf("Milk"), top - 110);
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoSpace) {
  BuildList<ColumnLayout>();
  Rebuild({"A", "B", "C"});
  Frames(1);
  list->Find("B")->SetActiveFlag(false);
  Frames(1);
  EXPECT_FLOAT_EQ(TopOf("C"), TopOf("A") - 100);
}

// A child moved in its slot (as an animation bobs it) keeps the move when the list places it
// again, in a new slot; a child moved into the list from elsewhere takes a plain slot.
TEST_F(LayoutGroupTest, AChildKeepsItsMoveFromItsSlotWhenTheListPlacesItAgain) {
  BuildList<ColumnLayout>();
  Rebuild({"A", "B", "C"});
  Frames(2);
  ScreenObject& c = *list->Find("C");
  const float slotTop = TopOf("C");
  c.transform().SetLocalPosition(c.transform().localPosition() + ui_test::Vec3{0, 15, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(TopOf("C"), slotTop + 15);
  list->Find("A")->SetActiveFlag(false);
  Frames(1);
  EXPECT_FLOAT_EQ(TopOf("C"), slotTop + 100 + 15);

  ScreenObject& elsewhere = AddRect(*list->parent(), "Elsewhere", Box({0, 0}, {400, 1000}));
  c.SetParent(elsewhere);
  Frames(1);
  c.SetParent(*list);
  Frames(1);
  EXPECT_FLOAT_EQ(TopOf("C"), slotTop + 100);
}

TEST_F(LayoutGroupTest, AListThatFitsItsContentGrowsDownFromItsTop) {
  ColumnLayout& group = BuildList<ColumnLayout>();
  group.fitContentSize = true;
  group.padding = {0, 0, 20, 30};
  RectOf(*list).SetPivot({0.5f, 1});  // keeps its anchored position: the top is now the centre
  Rebuild({"A", "B", "C", "D"});
  Frames(2);
  EXPECT_FLOAT_EQ(RectOf(*list).size().y, 20 + 4 * 100 + 30);
  EXPECT_FLOAT_EQ(TopOf("A"), 960 - 20);
  EXPECT_FLOAT_EQ(TopOf("D"), 960 - 20 - 300);
}

TEST_F(LayoutGroupTest, AHorizontalListRunsLeftToRightWithItsAlignment) {
  RowLayout& group = BuildList<RowLayout>();
  group.spacing = 20;
  group.alignment = platform::Alignment::MiddleCenter;
  RectOf(list->child(0)).SetSizeBeyondAnchors({100, 100});
  Rebuild({"A", "B", "C"});
  Frames(2);
  // Three 100-wide cells and two gaps: 340 wide, centred on x = 540.
  EXPECT_FLOAT_EQ(drawn.FindImage("A")->rect.center.x, 540 - 120);
  EXPECT_FLOAT_EQ(drawn.FindImage("B")->rect.center.x, 540);
  EXPECT_FLOAT_EQ(drawn.FindImage("C")->rect.center.x, 540 + 120);
  EXPECT_FLOAT_EQ(drawn.FindImage("C")->rect.center.y, 960);
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheUpperLeftInCellsOfItsSize) {
  GridLayout& grid = BuildList<GridLayout>();
  grid.cellSize = {120, 80};
  grid.spacing = {20, 10};
  grid.countRule = platform::GridCountRule::FixedColumnCount;
  grid.fixedCount = 3;
  Rebuild({"A", "B", "C", "D"});
  Frames(2);
  const float left = 540 - 200;
  const float top = 960 + 500;
  struct Cell {
    const char* name;
    Vec2 center;
  };
  const Cell cells[] = {{"A", {left + 60, top - 40}},
                        {"B", {left + 200, top - 40}},
                        {"C", {left + 340, top - 40}},
                        {"D", {left + 60, top - 130}}};
  for (const Cell& cell : cells) {
    const auto* image = drawn.FindImage(cell.name);
    ASSERT_NE(image, nullptr) << cell.name;
    EXPECT_FLOAT_EQ(image->rect.center.x, cell.center.x) << cell.name;
    EXPECT_FLOAT_EQ(image->rect.center.y, cell.center.y) << cell.name;
    EXPECT_FLOAT_EQ(image->rect.size.x, 120) << cell.name;
  }
}

}  // namespace
