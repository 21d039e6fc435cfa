/*
 * Checks that a collider's reach follows its object's position, rotation and scale and its own
 * offset. Each case builds a guest under a scaled holder beside a fixed 2 × 2 zone, runs a few
 * fixed steps and looks only at whether the zone heard anything. Positions lie close to the zone's
 * edge at x = 1, so ignoring the scale, turn or offset under test would change the answer.
 */
#include <functional>
#include <string>

#include "trigger_test_support.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using trigger_test::ScreenObject;
using trigger_test::TriggerTest;

struct Placement {
  std::string name;
  /// Builds the guest under `holder`, whose scale is `holderScale`.
  std::function<void(ScreenObject& guest)> build;
  // The guest's world position, not one relative to the scaled holder.
  Vec3 position;
  float holderScale;
  bool touches;
};

class TriggerPlacementTest : public TriggerTest, public testing::WithParamInterface<Placement> {};

/// A box guest of `size` with a body.
void MovingBox(ScreenObject& guest, Vec2 size = {1, 1}, Vec2 offset = {}) {
  auto& box = guest.Add<platform::BoxTrigger>();
  box.size = size;
  box.offset = offset;
  guest.Add<platform::TriggerBody>();
}

void MovingCircle(ScreenObject& guest) {
  guest.Add<platform::CircleTrigger>().radius = 0.5f;
  guest.Add<platform::TriggerBody>();
}

TEST_P(TriggerPlacementTest, CollidersFollowTheirObjectsWorldPlacement) {
  const Placement& p = GetParam();
  LoadScene("Board", [&p](platform::Scene& s) {
    ScreenObject& zoneRoot = s.CreateRoot("Zone");  // 2 × 2 at the origin: x from -1 to 1
    zoneRoot.Add<platform::BoxTrigger>().size = {2, 2};
    zoneRoot.Add<trigger_test::ContactRecorder>();
    ScreenObject& holder = s.CreateRoot("Holder");
    holder.transform().SetLocalScale({p.holderScale, p.holderScale, 1});
    ScreenObject& guest = holder.CreateChild("Guest");
    p.build(guest);
    // Set in world space after the build, so the holder's scale changes the guest's size but not
    // where its centre lies.
    guest.transform().SetPosition(p.position);
  });
  RunFor(0.1);
  const auto& heard =
      Recorder(platform::Engine::Current().scenes().activeScene()->FindRoot("Zone")).heard;
  EXPECT_EQ(!heard.empty(), p.touches);
}

// An unscaled circle reaches 0.5: at 1.4 its edge is at 0.9 and touches, at 1.6 it is at 1.1 and
// does not. With scale 2 it reaches 1, from 1.9 to 0.9. In the last case the boxes overlap fully,
// but neither has a body.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerPlacementTest,
    testing::Values(
        Placement{"CircleWithinReach", MovingCircle, {1.4f, 0, 0}, 1, true},
        Placement{"CircleOutOfReach", MovingCircle, {1.6f, 0, 0}, 1, false},
        Placement{"CircleScaledUp", MovingCircle, {1.9f, 0, 0}, 2, true},
        Placement{"BoxOutOfReach", [](ScreenObject& g) { MovingBox(g); }, {1.6f, 0, 0}, 1, false},
        Placement{"BoxTurnedACorner",
                  [](ScreenObject& g) {
                    MovingBox(g);
                    // Turned by 45 degrees, a corner points at the zone and reaches about 0.71
                    // instead of 0.5, from 1.6 to about 0.89.
                    g.transform().SetLocalRotationDegrees({0, 0, 45});
                  },
                  {1.6f, 0, 0},
                  1,
                  true},
        Placement{
            "BoxScaledByItsParent", [](ScreenObject& g) { MovingBox(g); }, {1.9f, 0, 0}, 3, true},
        Placement{"BoxShiftedByItsOffset",
                  [](ScreenObject& g) {
                    // The offset puts the box's centre at 1.4 and its left edge at 0.9; without it
                    // the edge would be at 1.5.
                    MovingBox(g, {1, 1}, {-0.6f, 0});
                  },
                  {2, 0, 0},
                  1,
                  true},
        Placement{"TwoStaticCollidersNeverTouch",
                  [](ScreenObject& g) { g.Add<platform::BoxTrigger>(); },
                  {0, 0, 0},
                  1,
                  false}),
    [](const auto& test) { return test.param.name; });

}  // namespace
