// The left-handed layout: a control's place mirrored left for right in its parent, whatever its
// anchors and pivot, and put back by a second mirroring; a scene's listed controls mirrored as
// it starts while the setting is on, and left as authored while it is off.
#include "settings/left_handed_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_rect.h"
#include "platform/view/screen.h"

namespace {

using platform::LayoutRect;
using platform::LayoutRectDef;
using platform::ScreenObject;
using platform::Vec2;

// A rectangle's authored values: anchors and pivot at the middle unless given.
LayoutRectDef Rect(Vec2 size, float x, Vec2 lowerLeft = {0.5f, 0.5f},
                   Vec2 upperRight = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
  LayoutRectDef def;
  def.lowerLeftAnchor = lowerLeft;
  def.upperRightAnchor = upperRight;
  def.pivot = pivot;
  def.anchoredPosition = {x, 0, 0};
  def.sizeBeyondAnchors = size;
  return def;
}

struct Place {
  const char* name;
  LayoutRectDef rect;
  float leftEdge;  // of the mirrored rectangle, in its 1000-wide parent
};

class MirrorTest : public testing_support::EngineTest, public testing::WithParamInterface<Place> {
 protected:
  // A rectangle placed by `def` inside a parent 1000 × 400 wide, on a canvas.
  ScreenObject& Placed(const LayoutRectDef& def) {
    engine.screen().SetSize(1080, 1920);
    ScreenObject* placed = nullptr;
    LoadScene("S", [&](platform::Scene& scene) {
      ScreenObject& root = scene.CreateRoot("Canvas");
      root.Add<platform::Canvas>();
      ScreenObject& parent = root.CreateChild("Parent");
      parent.Add<LayoutRect>().Apply(Rect({1000, 400}, 0));
      placed = &parent.CreateChild("Control");
      placed->Add<LayoutRect>().Apply(def);
    });
    return *placed;
  }
  static float LeftEdge(const LayoutRect& rect) {
    return rect.rect().x + rect.object().transform().localPosition().x + 500;
  }
};

// A 200 wide control 100 from the parent's right edge ends up 100 from its left edge.
TEST_P(MirrorTest, TheControlEndsUpAsFarFromTheOtherEdge) {
  ScreenObject& control = Placed(GetParam().rect);
  LayoutRect& rect = *LayoutRect::Of(control);
  const float before = LeftEdge(rect);
  bistro::MirrorHorizontally(control);
  EXPECT_FLOAT_EQ(LeftEdge(rect), GetParam().leftEdge);
  bistro::MirrorHorizontally(control);
  EXPECT_FLOAT_EQ(LeftEdge(rect), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MirrorTest,
    testing::Values(Place{"centred_pivot_at_the_middle", Rect({200, 100}, 300), 100},
                    Place{"anchored_to_the_right_edge_by_its_right_side",
                          Rect({200, 100}, -100, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}), 100},
                    Place{"stretched_over_the_right_part", Rect({0, 0}, 0, {0.7f, 0}, {0.9f, 1}),
                          100}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
