/*
 * Checks how anchors, pivot, offset and size become a place on the screen and in the world, and
 * that this holds through resizing, cloning, reparenting and the removal of components. Tests
 * build a canvas with a few rectangles, change one thing and compare against positions worked out
 * by hand. Three units are in play: screen pixels for drawn images, canvas units for anchored
 * positions and sizes, and world units for transforms, where one canvas unit is 10 / 1920. Some
 * checks follow a change without a frame between, since the new placement must be there at once.
 */
#include <cmath>

#include "platform/core/screen_object.h"
#include "platform/layout/reparent.h"
#include "platform/ui/ui_test_support.h"
#include "platform/view/screen.h"

namespace {

using platform::LayoutRect;
using platform::Screen;
using ui_test::LayoutRectDef;
using ui_test::ScreenObject;
using ui_test::Vec2;
using ui_test::Vec3;

// Adds nothing of its own; it gives these tests their name and the scene helpers of the base.
class LayoutRectTest : public ui_test::UiTest {};

// The tolerance suits pixels and canvas units, where a hundredth is invisible.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Tighter than the flat version, because world positions are small: a whole canvas unit is only
// about 0.0052. Callers that compare canvas units or scales pass their own tolerance.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both anchors share one point, so they span nothing and the size beyond them is the whole size.
// The position runs from that point to the rectangle's pivot.
LayoutRectDef Anchored(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  LayoutRectDef def;
  def.lowerLeftAnchor = def.upperRightAnchor = anchor;
  def.pivot = pivot;
  def.anchoredPosition = {position.x, position.y, 0};
  def.sizeBeyondAnchors = size;
  return def;
}

TEST_F(LayoutRectTest, AChildPlacedByAnchorsAndPivotLandsWhereExpectedOnScreensOfThreeShapes) {
  LoadScene("S", [](platform::Scene& scene) {
    ScreenObject& canvas = AddCanvas(scene);
    // Top right corner, 20 in and 30 down; its own pivot is its top right corner.
    ScreenObject& badge =
        AddImage(canvas, "Badge", Anchored({1, 1}, {1, 1}, {-20, -30}, {200, 100}));
    // Centred on the badge's bottom edge.
    AddImage(badge, "Dot", Anchored({0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}));
    // Bottom left corner, pivot at its own bottom left.
    AddImage(canvas, "Corner", Anchored({0, 0}, {0, 0}, {10, 10}, {100, 100}));
  });
  // Expected values in pixels. On 1080 × 1920 the badge's pivot is at (1060, 1890), so its centre
  // lies half its size further in, at (960, 1840). On 1200 × 1600 the scale is 0.8333: 1200 -
  // 16.667 - 83.333 gives x 1100.
  struct Case {
    int width, height;
    Vec2 badgeCenter, badgeSize, dotCenter, cornerCenter;
  };
  // Canvas units become pixels at height / 1920 and the canvas is as wide as the aspect gives;
  // on a screen narrower than 9:16 they become pixels at width / 1080 and it grows taller.
  const Case cases[] = {
      {1080, 1920, {960, 1840}, {200, 100}, {960, 1790}, {60, 60}},
      {1200, 1600, {1100, 1533.333f}, {166.667f, 83.333f}, {1100, 1491.667f}, {50, 50}},
      {780,
       1688,
       {693.333f, 1630.222f},
       {144.444f, 72.222f},
       {693.333f, 1594.111f},
       {43.333f, 43.333f}},
  };
  // The same scene is resized rather than reloaded, so each round also checks that existing
  // rectangles follow a change of screen.
  for (const Case& c : cases) {
    engine.screen().SetSize(c.width, c.height);
    Frames(1);
    const auto* badge = drawn.FindImage("Badge");
    const auto* dot = drawn.FindImage("Dot");
    const auto* corner = drawn.FindImage("Corner");
    ASSERT_TRUE(badge && dot && corner);
    ExpectNear(badge->rect.center, c.badgeCenter);
    ExpectNear(badge->rect.size, c.badgeSize);
    ExpectNear(dot->rect.center, c.dotCenter);
    ExpectNear(corner->rect.center, c.cornerCenter);
    EXPECT_EQ(drawn.screenSize(), engine.screen().size());
  }
}

TEST_F(LayoutRectTest, ACanvasUnitIsTenOver1920WorldUnitsOnEveryScreen) {
  ScreenObject* low = nullptr;
  ScreenObject* high = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    ScreenObject& canvas = AddCanvas(scene);
    low = &AddRect(canvas, "Low", Box({-100, -480}, {10, 10}));
    high = &AddRect(canvas, "High", Box({-100, 480}, {10, 10}));
  });
  // The first two screens have the same 9:16 shape at different resolutions; the third is wider.
  for (auto [width, height] : {std::pair{1080, 1920}, {1440, 2560}, {1200, 1600}}) {
    engine.screen().SetSize(width, height);
    Frames(1);
    const Vec3 a = low->transform().position();
    const Vec3 b = high->transform().position();
    // The two objects are 960 canvas units apart, and 960 × 10 / 1920 is 5.
    EXPECT_NEAR(b.y - a.y, 5.0f, 1e-4f);
    EXPECT_NEAR(a.x, -100 * 10.0f / 1920, 1e-4f);
    EXPECT_NEAR(a.z, 90.0f, 1e-4f);  // the canvas stands 100 in front of the camera at z = -10
  }
}

TEST_F(LayoutRectTest, ZeroCornerOffsetsStretchARectangleOverItsParent) {
  ScreenObject* panel = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    // Placed off centre, so a panel that merely landed in the middle of the canvas would not match
    // its corners.
    ScreenObject& holder = AddRect(AddCanvas(scene), "Holder", Box({100, 50}, {400, 300}));
    LayoutRectDef stretched;
    stretched.lowerLeftAnchor = {0, 0};
    stretched.upperRightAnchor = {1, 1};
    // Starts 50 smaller than its parent each way and shifted by 10, so both the size and the
    // position have to change below.
    stretched.anchoredPosition = {10, 10, 0};
    stretched.sizeBeyondAnchors = {-50, -50};
    panel = &AddRect(holder, "Panel", stretched);
  });
  LayoutRect& rect = RectOf(*panel);
  // An offset is the distance of a corner from its anchor. With the anchors on the parent's
  // corners, zero for both makes the two rectangles coincide.
  rect.SetLowerLeftOffset({0, 0});
  rect.SetUpperRightOffset({0, 0});
  ExpectNear(rect.size(), {400, 300});
  const auto corners = rect.WorldCorners();
  const auto parentCorners = RectOf(*panel->parent()).WorldCorners();
  for (int i = 0; i < 4; ++i) ExpectNear(corners[i], parentCorners[i]);
}

TEST_F(LayoutRectTest, TheTransformAndTheAnchoredPositionAreTwoViewsOfOnePlacement) {
  ScreenObject* item = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    ScreenObject& canvas = AddCanvas(scene);
    item = &AddRect(canvas, "Item", Anchored({1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50}));
  });
  LayoutRect& rect = RectOf(*item);
  const float unit = 10.0f / 1920;
  // The canvas centre is at world x and y 0, and the top right anchor is 540 and 960 units from
  // it; the item sits 100 further in on both axes.
  ExpectNear(item->transform().position(), {(540 - 100) * unit, (960 - 100) * unit, 90});

  item->transform().SetPosition({0, 0, 90});  // as a drag would
  // The centre lies 540 left of the top right anchor and 960 below it. The tolerance is looser
  // because the result is in canvas units, which magnifies rounding in world units.
  ExpectNear(rect.anchoredPosition(), {-540, -960, 0}, 1e-2f);

  // The other direction: 480 below the top edge is 480 above the centre, 2.5 in world units.
  rect.SetAnchoredPosition({-540, -480, 0});
  ExpectNear(item->transform().position(), {0, 480 * unit, 90});
}

TEST_F(LayoutRectTest, ResizingAParentReplacesTheChildrenAnchoredToItAtOnce) {
  ScreenObject* bar = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    bar = &AddRect(AddCanvas(scene), "Bar", Box({0, 0}, {600, 40}));
    AddRect(*bar, "RightEnd", Anchored({1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
  });
  // No frame runs after this, so the child must already have moved. Its anchor, at the right end,
  // goes from 300 to 400 from the centre while its offset from that anchor stays 0.
  RectOf(*bar).SetSizeBeyondAnchors({800, 40});
  EXPECT_NEAR(bar->Find("RightEnd")->transform().localPosition().x, 400, 1e-3f);
  EXPECT_NEAR(RectOf(*bar->Find("RightEnd")).anchoredPosition().x, 0, 1e-3f);
}

TEST_F(LayoutRectTest, ANewRectangleTakesTheTransformPositionAsItsAnchoredPosition) {
  ScreenObject* label = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    ScreenObject& holder = AddRect(AddCanvas(scene), "Holder", Box({0, 0}, {400, 200}));
    label = &holder.CreateChild("Label");
    // Set before the object has a rectangle; the new rectangle must adopt these numbers as its
    // offset from the anchors.
    label->transform().SetLocalPosition({10, 20, 5});  // as content authors it
    LayoutRect& rect = label->Add<LayoutRect>();
    // Moving the anchors to the upper left keeps the offset and moves the object: the holder's
    // corner is at (-200, 100), so (10, 20) from there is (-190, 120). The depth of 5 passes
    // through unchanged.
    rect.SetAnchors({0, 1}, {0, 1});
  });
  ExpectNear(RectOf(*label).anchoredPosition(), {10, 20, 5});
  ExpectNear(label->transform().localPosition(), {-190, 120, 5});
}

TEST_F(LayoutRectTest, ACloneUnderAnotherParentKeepsItsAnchoredPosition) {
  ScreenObject* canvas = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    ScreenObject& small = AddRect(*canvas, "Small", Box({0, 0}, {100, 100}));
    AddRect(small, "Row", Anchored({0, 1}, {0, 1}, {5, -5}, {20, 20}));
    AddRect(*canvas, "Large", Box({0, 0}, {500, 500}));
  });
  // The offset from the parent's upper left is kept, not the place: under the larger parent that
  // corner is (-250, 250), and (5, -5) from it is (-245, 245).
  ScreenObject& copy = ScreenObject::Clone(*canvas->Find("Small/Row"), *canvas->Find("Large"));
  ExpectNear(RectOf(copy).anchoredPosition(), {5, -5, 0});
  ExpectNear(copy.transform().localPosition(), {-245, 245, 0});
}

TEST_F(LayoutRectTest, ReparentingKeepingTheWorldPlacementRealignsToTheNewParent) {
  ScreenObject* canvas = nullptr;
  ScreenObject* item = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    ScreenObject& slot = AddRect(*canvas, "Slot", Box({300, -200}, {200, 200}));
    item = &AddRect(slot, "Item", Anchored({1, 1}, {0.5f, 0.5f}, {-30, -30}, {40, 40}));
  });
  const Vec3 before = item->transform().position();
  platform::SetParentKeepingWorldPlacement(*item, *canvas);
  // A layout pass must not pull the item away again, as it would if the offset still belonged to
  // the old parent.
  Frames(1);
  EXPECT_EQ(item->parent(), canvas);
  ExpectNear(item->transform().position(), before);
  // The scale itself is only about 0.0052, so the default tolerance would let an error of two per
  // cent through.
  ExpectNear(item->transform().worldScale(), Vec3{1, 1, 1} * (10.0f / 1920), 1e-7f);
}

TEST_F(LayoutRectTest, LookupsByTypeFindBaseTypesAndFollowDestroys) {
  ScreenObject* item = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    item = &AddImage(AddCanvas(scene), "Item", Box({0, 0}, {10, 10}));
    // Gives the object a second rectangle, 20 × 20 instead of 10 × 10, so the size shows later
    // which of the two a lookup returned.
    item->Add<LayoutRect>().Apply(Box({5, 5}, {20, 20}));
  });
  LayoutRect* first = item->Find<LayoutRect>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LayoutRect::Of(*item), first);
  // The image is found through its base type, while a type the object doesn't carry gives null.
  EXPECT_NE(item->Find<platform::Graphic>(), nullptr);
  EXPECT_EQ(item->Find<platform::Canvas>(), nullptr);
  // Destroys the component and not the object. After the next frame lookups must move on to the
  // remaining rectangle and not return the removed one.
  platform::Destroy(*first);
  Frames(1);
  LayoutRect* second = item->Find<LayoutRect>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(LayoutRect::Of(*item), second);
  EXPECT_EQ(second->size(), (Vec2{20, 20}));
}

}  // namespace
