/*
 * Checks the fades of a single image and the stepping of an item group, both on a small scene
 * built in code. LoadEffects builds the scene and keeps pointers into it, so a test calls it
 * before any other helper. Tests then start an effect, let engine time pass where the result needs
 * it, and read back active flags, colour, child count and how often the group raised its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "dragkit/authoring_error.h"
#include "dragkit/basic_effects_item_group_manager.h"
#include "dragkit/other_basic_effects.h"
#include "engine_fixture.h"
#include "platform/log/debug_log.h"
#include "platform/scenes/scene.h"
#include "platform/ui/image.h"

namespace {

using bistro::BasicEffects_ItemGroupManager;
using bistro::OtherBasicEffects;
using platform::ScreenObject;

class BasicEffectsTest : public testing_support::EngineTest {
 protected:
  /// "Glow", an image with the effects, and the group "G0" (shown), "G1", "G2" (hidden) with
  /// its manager on "Group".
  void LoadEffects() {
    platform::Scene& scene = LoadScene("Effects", [](platform::Scene& s) {
      ScreenObject& glowing = s.CreateRoot("Glow");
      glowing.Add<platform::Image>();
      glowing.Add<OtherBasicEffects>();
      ScreenObject& groupRoot = s.CreateRoot("Group");
      auto& manager = groupRoot.Add<BasicEffects_ItemGroupManager>();
      for (int i = 0; i < 3; ++i) {
        ScreenObject& item = groupRoot.CreateChild("G" + std::to_string(i));
        // Only G0 starts active, so the first forward step has G1 to show.
        item.SetActiveFlag(i == 0);
        manager.items.emplace_back(&item);
      }
    });
    glow = scene.FindRoot("Glow");
    group = scene.FindRoot("Group");
    manager().finishedGroupOfItems.AddCallback([this] { ++finished; });
  }
  OtherBasicEffects& effects() { return *glow->Find<OtherBasicEffects>(); }
  float alpha() { return glow->Find<platform::Image>()->color.a; }
  BasicEffects_ItemGroupManager& manager() { return *group->Find<BasicEffects_ItemGroupManager>(); }
  // Looks at the group's present children, not the manager's list: once G0 is removed, index 0
  // means G1.
  bool Shown(int i) { return group->child(static_cast<std::size_t>(i)).activeFlag(); }

  ScreenObject* glow = nullptr;
  ScreenObject* group = nullptr;
  int finished = 0;
};

TEST_F(BasicEffectsTest, AFadeStartedDuringAnotherEndsAtTheNewestFadesState) {
  // Runs both orders, so neither fade can pass merely by always winning.
  for (const bool appearLast : {true, false}) {
    SCOPED_TRACE(appearLast);
    LoadEffects();
    if (appearLast) {
      effects().Effect_SoftDisappear(0.05f);
      RunFor(0.2);
      effects().Effect_SoftAppear(0.05f);
    } else {
      effects().Effect_SoftAppear(0.05f);
      RunFor(0.2);
      effects().Effect_SoftDisappear(0.05f);
    }
    RunFor(1.5);
    EXPECT_EQ(glow->activeFlag(), appearLast);
    // A hidden object must get its full alpha back too, ready to be shown again. The check also
    // accepts a value above 1.
    EXPECT_GE(alpha(), 1.0f);
    // Nothing runs on to change it later.
    RunFor(1.5);
    EXPECT_EQ(glow->activeFlag(), appearLast);
    EXPECT_GE(alpha(), 1.0f);
  }
}

TEST_F(BasicEffectsTest, ASoftDisappearLeavesTheObjectHiddenAndItsImageOpaqueWhite) {
  LoadEffects();
  // Starts from a tinted, half-transparent colour, so the white expected at the end cannot be the
  // colour it began with.
  glow->Find<platform::Image>()->color = {0.2f, 0.4f, 0.6f, 0.5f};
  effects().Effect_SoftDisappear(0.1f);
  // The call itself does not hide the object; that happens only as time runs.
  EXPECT_TRUE(glow->activeFlag());
  RunFor(0.5);
  EXPECT_FALSE(glow->activeFlag());
  EXPECT_EQ(glow->Find<platform::Image>()->color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(BasicEffectsTest, AGroupIsShownOneByOneAndRaisesItsEndOnceSteppedPastIt) {
  LoadEffects();
  platform::ScopedLogCapture log;
  manager().Effect_ActivateOneByOneForward(false);
  manager().Effect_ActivateOneByOneForward(false);
  EXPECT_TRUE(Shown(1) && Shown(2));
  EXPECT_EQ(finished, 0);
  // The first two steps showed G1 and G2; this third one brings the counter to 3, the size of the
  // list, and raises the end.
  manager().Effect_ActivateOneByOneForward(false);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Contains("Counter: 3 List count: 3"));
  EXPECT_TRUE(log.Contains("Group of items finished"));
  // Past the end without removing, an activate-step only raises the end again.
  manager().Effect_ActivateOneByOneForward(false);
  EXPECT_EQ(finished, 2);
  manager().SetCounterToMax();
  manager().Effect_ActivateOneByOneForward(false);
  EXPECT_EQ(finished, 3);
}

TEST_F(BasicEffectsTest, StepsThatRemoveOrHideTheCurrentItem) {
  LoadEffects();
  manager().Effect_ActivateOneByOneForward(true);
  // A frame passes before the children are counted, so a removal completed during the frame is
  // seen as well.
  Frames(1);
  EXPECT_EQ(group->childCount(), 2u);  // G0 removed, G1 shown
  EXPECT_TRUE(Shown(0));
  manager().Effect_DeactivateOneByOneForward(false);  // hides G1
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(finished, 0);
  manager().Effect_DeactivateOneByOneForward(true);  // hides and removes G2: past the end
  EXPECT_EQ(finished, 1);
  // A step that must use an index outside the group raises an error and stops there.
  EXPECT_THROW(manager().Effect_DeactivateOneByOneForward(false), bistro::AuthoringError);
  // Removing items never lowered the counter: it went 0, 1, 2, 3 over the three steps, and the
  // step that threw left it at 3.
  EXPECT_EQ(manager().counter, 3);
}

}  // namespace
