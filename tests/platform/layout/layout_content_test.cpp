/*
 * Checks that rectangles and grids written as JSON end up where their keys say. A test passes the
 * JSON for some children to the fixture, which writes a complete scene file, registers and loads
 * it, and runs a frame. Positions are then read as lower-left corners in the parent's space. One
 * test is parameterised over a table of rectangle formats; the other compares two grids that
 * differ only in how their cells are counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/core/screen_object.h"
#include "platform/layout/grid_layout.h"
#include "platform/layout/layout_rect.h"

namespace {

using platform::LayoutRect;
using platform::ScreenObject;
using platform::Vec2;

// Layout values as content writes them, read through a real scene file.
class LayoutContentTest : public testing_support::EngineTest,
                          public testing_support::ContentFolderFixture {
 protected:
  // Loads a scene whose canvas holds a 400 × 300 "Holder" with `children` (JSON objects).
  ScreenObject& LoadHolder(const std::string& children) {
    // The children are pasted in as raw text, so the argument must be one or more JSON objects
    // separated by commas, without brackets around them.
    Write("scenes/Layout.json", R"({ "objects": [{
      "name": "Canvas", "components": [{ "type": "Canvas" }],
      "children": [{ "name": "Holder", "rect": { "size": [400, 300] },
                     "children": [)" +
                                    children + "] }] }] }");
    // The file is written before its folder is registered, and the scene is then loaded by the
    // file's name without the extension. The frame that follows completes the load, so the scene
    // can be searched.
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("Layout");
    Frames(1);
    ScreenObject* holder = engine.scenes().activeScene()->FindRoot("Canvas")->Find("Holder");
    EXPECT_NE(holder, nullptr);
    return *holder;
  }

  // The lower-left corner of a child in its parent's space (the parent's pivot is the origin).
  static Vec2 LowerLeft(const ScreenObject& child) {
    // The local position is where the child's pivot sits, and the rectangle's minimum is measured
    // from that pivot. In the first case below the pivot is at (-190, 130) and the minimum is (0,
    // -40), which gives (-190, 90).
    const LayoutRect& rect = *LayoutRect::Of(child);
    return child.transform().localPosition().xy() + rect.rect().min();
  }
};

// One row of the table: the JSON for a rectangle, and the corner and size it must give inside the
// 400 × 300 holder.
struct RectCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* what;
  const char* rect;
  Vec2 lowerLeft;
  Vec2 size;
};

class RectFormatTest : public LayoutContentTest, public ::testing::WithParamInterface<RectCase> {};

// Margins are read as left, right, top, bottom: 10, 20, 30 and 40 leave 400 - 30 = 370 by 300 - 70
// = 230, with the corner at (-190, -110). A size given along with spread anchors is added to their
// span: anchors from 0.25 to 0.75 span 200, and -20 leaves 180, shrunk equally on both sides. With
// no size given, a point anchor leaves the rectangle at 100 × 100.
TEST_P(RectFormatTest, PlacesTheRectangleInItsParent) {
  ScreenObject& holder =
      LoadHolder(std::string(R"({ "name": "Item", "rect": )") + GetParam().rect + " }");
  const ScreenObject& item = *holder.Find("Item");
  const Vec2 lowerLeft = LowerLeft(item);
  const Vec2 size = LayoutRect::Of(item)->size();
  EXPECT_NEAR(lowerLeft.x, GetParam().lowerLeft.x, 1e-3f);
  EXPECT_NEAR(lowerLeft.y, GetParam().lowerLeft.y, 1e-3f);
  EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
  EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
}

// The holder spans x -200..200 and y -150..150.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectFormatTest,
    ::testing::Values(
        RectCase{
            "a_point_preset_with_its_pivot",
            R"({ "anchor": "top-left", "pivot": [0, 1], "position": [10, -20], "size": [50, 40] })",
            {-190, 90},
            {50, 40}},
        RectCase{"a_point_preset_keeps_the_size",
                 R"({ "anchor": "right", "pivot": [1, 0.5] })",
                 {100, -50},
                 {100, 100}},
        RectCase{
            "stretch_fills_the_parent", R"({ "anchor": "stretch" })", {-200, -150}, {400, 300}},
        RectCase{"a_band_across_the_top",
                 R"({ "anchor": "top-wide", "pivot": [0.5, 1], "size": [0, 30] })",
                 {-200, 120},
                 {400, 30}},
        RectCase{"margins_inside_the_anchors",
                 R"({ "anchor": "stretch", "margins": [10, 20, 30, 40] })",
                 {-190, -110},
                 {370, 230}},
        RectCase{"an_anchor_box_with_a_size_beyond_it",
                 R"({ "anchors": [0.25, 0, 0.75, 1], "size": [-20, 0] })",
                 {-90, -150},
                 {180, 300}},
        // Keys apply in the order written: anchors spanning the width fill it again.
        RectCase{"anchors_after_a_size_fill_the_axis_they_span",
                 R"({ "size": [10, 10], "anchor": "bottom-wide" })",
                 {-200, -155},
                 {400, 10}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(LayoutContentTest, AGridTakesItsColumnsOrItsRowsFromContent) {
  // Both grids get the same four cells, so any difference in placement comes from the count rule.
  const std::string cells = R"([{ "name": "A", "rect": {} }, { "name": "B", "rect": {} },
                                { "name": "C", "rect": {} }, { "name": "D", "rect": {} }])";
  ScreenObject& holder = LoadHolder(R"(
      { "name": "ThreeColumns", "rect": { "anchor": "stretch" },
        "components": [{ "type": "GridLayout", "cellSize": [50, 50], "columns": 3 }],
        "children": )" + cells + R"( },
      { "name": "OneRow", "rect": { "anchor": "stretch" },
        "components": [{ "type": "GridLayout", "cellSize": [50, 50], "rows": 1 }],
        "children": )" + cells + " }");
  // Arranges each grid directly, so the checks below rest on this call and not on the frame's own
  // layout step.
  for (const char* grid : {"ThreeColumns", "OneRow"}) {
    holder.Find(grid)->Find<platform::GridLayout>()->Arrange();
  }
  // Cells fill rows from the upper left: the fourth opens a second row under three columns,
  // and sits fourth in a grid of one row.
  EXPECT_EQ(LowerLeft(*holder.Find("ThreeColumns/D")), Vec2(-200, 50));
  // Each grid fills the holder, whose upper left is (-200, 150). In one row the fourth cell starts
  // 150 to the right, at x -50, and its lower edge is 50 down, at y 100. Under three columns it
  // starts at x -200 with its lower edge 100 down, at y 50.
  EXPECT_EQ(LowerLeft(*holder.Find("OneRow/D")), Vec2(-50, 100));
}

}  // namespace
