/*
 * Drags an item on and off a single target with simulated mouse moves and checks when the target's
 * condition counts as done. LoadWithSpot builds the board and counts the item's done events; each
 * test then grabs the item, makes its contacts, releases it, and lets over a second pass before it
 * reads that count. The three conditions differ in what they add up: entries, time spent rubbing,
 * or the time of one unbroken contact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drag_kit_test.h"
#include "dragkit/target_condition_fade.h"
#include "dragkit/target_condition_timed.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_collider.h"
#include "platform/run/game_clock.h"

namespace {

using dragkit_testing::Json;

class TargetConditionsTest : public dragkit_testing::DragKitTest {
 protected:
  /// A board whose one target "Spot" carries the condition `type` with `fields`.
  void LoadWithSpot(const std::string& type, Json fields) {
    fields["type"] = type;
    // One finished target is enough to complete the item, so itemDone should follow the target's
    // own done state.
    LoadBoard({{"targetsToBeDone", 1}}, {{"Spot", 0, 0, Json::array({fields})}});
    item().itemDone.AddCallback([this] { ++itemDoneCount; });
  }
  int itemDoneCount = 0;
};

TEST_F(TargetConditionsTest, AFadeInStepsOncePerEntryAndIsDoneOnTheFifth) {
  // The board's target image starts at alpha 0 and 250 adds 0.25 per entry, giving 0.25, 0.5, 0.75
  // and 1 over the first four.
  LoadWithSpot("TargetCondition_FadeIn", {{"fadeAmount", 250}});
  auto& fade = ConditionOf<bistro::TargetCondition_FadeIn>("Spot");
  platform::ScopedLogCapture log;
  Grab();
  for (int entry = 1; entry <= 4; ++entry) {
    SCOPED_TRACE(entry);
    MoveOnto("Spot");
    MoveTo(Away());
    EXPECT_FLOAT_EQ(fade.targetImage->color.a, 0.25f * static_cast<float>(entry));
    // Still false after the fourth entry, though alpha is already 1: the limit is noticed on the
    // entry that follows.
    EXPECT_FALSE(fade.targetDone);
  }
  MoveOnto("Spot");
  EXPECT_TRUE(fade.targetDone);
  EXPECT_TRUE(log.Contains("Aplha limit reached: 1"));
  EXPECT_FALSE(At("Spot").Find<platform::TriggerCollider>()->enabled());
  Release();
  RunFor(1.1);
  EXPECT_EQ(itemDoneCount, 1);
}

TEST_F(TargetConditionsTest, RubbedTimeAddsUpOverContactsAndCountsOnlyStepsWithMovement) {
  LoadWithSpot("TargetCondition_FinishAfterPeriodOfTime",
               {{"effectTriggerEnum", "OnRub"}, {"periodOfTime", 0.3}});
  auto& period = ConditionOf<bistro::TargetCondition_FinishAfterPeriodOfTime>("Spot");
  platform::ScopedLogCapture log;
  Grab();
  MoveOnto("Spot");
  const float afterEntry = period.timer;
  // At 1/60 s a frame this is 0.5 s, longer than the 0.3 s period, so time counted without
  // movement would show.
  Frames(30);  // held still on the target
  EXPECT_EQ(period.timer, afterEntry);
  Rub(8);
  EXPECT_GT(period.timer, afterEntry + 0.05f);
  MoveTo(Away());
  const float firstContacts = period.timer;
  Frames(30);
  EXPECT_EQ(period.timer, firstContacts);
  // The next contact goes on from there.
  MoveOnto("Spot");
  EXPECT_GE(period.timer, firstContacts);
  Rub(30);
  EXPECT_TRUE(period.targetDone);
  EXPECT_GE(period.timer, 0.3f);
  // Every step that counted was a rubbing step and counted one fixed step; the last rubbing
  // step found the time complete.
  int rubbingSteps = 0;
  for (const auto& line : log.lines()) rubbingSteps += line.message == "Rubbing: Spot" ? 1 : 0;
  EXPECT_NEAR(period.timer, platform::GameClock::kFixedStep * static_cast<float>(rubbingSteps - 1),
              1e-4f);
  Release();
  RunFor(1.1);
  EXPECT_EQ(itemDoneCount, 1);
}

TEST_F(TargetConditionsTest, ATimeWindowTargetIsDoneOnlyWhenTakenAwayInsideTheWindow) {
  const struct {
    std::vector<double> holds;  // seconds on the target, one per contact
    int good, over, done, failed;
  } cases[] = {
      {{0.2}, 0, 0, 0, 0},       // taken away too early
      {{0.6}, 1, 0, 1, 0},       // in the window
      {{1.2}, 1, 1, 0, 1},       // too late
      {{0.2, 0.2}, 0, 0, 0, 0},  // each contact starts from zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holds.size() * 10 + static_cast<std::size_t>(c.holds[0] * 10));
    LoadWithSpot("TargetCondition_RightAmountOfTime",
                 {{"effectTriggerEnum", "OnTriggerStay"}, {"minTime", 0.5}, {"maxTime", 1.0}});
    auto& window = ConditionOf<bistro::TargetCondition_RightAmountOfTime>("Spot");
    int good = 0, over = 0, done = 0, failed = 0;
    window.event_BecameGoodDone.AddCallback([&good] { ++good; });
    window.event_BecameOverDone.AddCallback([&over] { ++over; });
    window.event_TargetDone.AddCallback([&done] { ++done; });
    window.event_TargetFail.AddCallback([&failed] { ++failed; });
    Grab();
    for (const double hold : c.holds) {
      MoveOnto("Spot");
      RunFor(hold);
      MoveTo(Away());
    }
    Release();
    RunFor(1.1);
    EXPECT_EQ(good, c.good);
    // The 1.2 s hold passes 0.5 s and then 1.0 s, so it raises both events, while 0.6 s raises
    // only the first.
    EXPECT_EQ(over, c.over);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(itemDoneCount, c.done);
    // Taking the item away puts state and timer back whatever the outcome, so done and failed
    // contacts end here too.
    EXPECT_EQ(window.tgd, bistro::ETargetDoneGood::UnderDone);
    EXPECT_EQ(window.timer, 0);
    // The fixture outlives each case's board, so the count has to start again for the next one.
    itemDoneCount = 0;
  }
}

}  // namespace
