#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drag_kit_test.h"
#include "dragkit/authoring_error.h"
#include "dragkit/target_condition_drag_to_place.h"
#include "dragkit/target_condition_timed.h"
#include "platform/log/debug_log.h"

namespace {

using bistro::ItemDrag;
using dragkit_testing::Json;
using dragkit_testing::Target;
using platform::Vec2;

class ItemDragTest : public dragkit_testing::DragKitTest {
 protected:
  /// Counts the item's `itemDone` and `onEndDrag` events.
  void CountEvents() {
    item().itemDone.AddCallback([this] { ++itemDoneCount; });
    item().onEndDrag.AddCallback([this] { ++endDragCount; });
  }
  /// The screen point at canvas units (x, 0) from the centre.
  static Vec2 AtX(float x) { return {540 + x, 960}; }
  static int Count(const platform::ScopedLogCapture& log, const std::string& line) {
    int count = 0;
    for (const auto& written : log.lines()) count += written.message == line ? 1 : 0;
    return count;
  }

  int itemDoneCount = 0;
  int endDragCount = 0;
};

TEST_F(ItemDragTest, TheTopLimitHoldsTheItemsHeightWhileItFollowsTheFingerSideways) {
  LoadBoard(Json::object(), {});
  Grab();
  MoveTo({300, 1800});
  const platform::Vec3 placed = At("Item").transform().position();
  EXPECT_FLOAT_EQ(placed.y, At("TopLimit").transform().position().y);
  EXPECT_FLOAT_EQ(placed.z, ItemDrag::kDraggedDepth);
  EXPECT_NEAR(ScreenOf("Item").x, 300, 0.5f);
  MoveTo({700, 1000});
  EXPECT_NEAR(ScreenOf("Item").x, 700, 0.5f);
  EXPECT_NEAR(ScreenOf("Item").y, 1000, 0.5f);
}

TEST_F(ItemDragTest, PausingTheAppEndsTheDragAsIfTheFingerWereLifted) {
  LoadBoard({{"backToStartPosition", true}}, {});
  const platform::Vec3 start = At("Item").transform().localPosition();
  CountEvents();
  Grab();
  MoveTo({540, 900});
  engine.SetAppPaused(true);
  Frames(2);
  EXPECT_EQ(endDragCount, 1);
  // The gesture is over: the finger moving on drags nothing, and the item flies home.
  MoveTo({200, 1200});
  RunFor(1);
  EXPECT_EQ(At("Item").transform().localPosition(), start);
  // A pause with no drag going on ends nothing.
  engine.SetAppPaused(false);
  engine.SetAppPaused(true);
  Frames(1);
  EXPECT_EQ(endDragCount, 1);
}

// The ways a drag's gesture ends, through the input path.
enum class Ending { FingerLifted, FingerUpLostThenANewPress, AppPaused };

class ItemDragEndingTest : public ItemDragTest {
 protected:
  void EndTheGesture(Ending ending) {
    switch (ending) {
      case Ending::FingerLifted:
        Release();
        return;
      case Ending::FingerUpLostThenANewPress:
        engine.input().PointerDown(platform::PointerInput::kMouse, Away());
        Frames(2);
        return;
      case Ending::AppPaused:
        engine.SetAppPaused(true);
        Frames(2);
        return;
    }
  }
  /// Lifts the new press and resumes the app, whichever the ending left.
  void SettleTheInput() {
    Release();
    engine.SetAppPaused(false);
  }
};

// However the gesture ends, the drag ends once: onEndDrag, and the item is back under its own
// parent, flying to its start place or staying where it was let go, as its settings say. A
// lost finger-up shows as a new press while the old one is still down.
TEST_F(ItemDragEndingTest, EveryWayADragEndsReturnsTheItemAsItsSettingsSay) {
  const Vec2 dropped{700, 1000};
  const struct {
    const char* what;
    Ending ending;
  } endings[] = {{"the finger lifted", Ending::FingerLifted},
                 {"a lost finger-up, then a new press", Ending::FingerUpLostThenANewPress},
                 {"the app paused", Ending::AppPaused}};
  for (const auto& [what, ending] : endings) {
    for (const bool backToStart : {true, false}) {
      SCOPED_TRACE(testing::Message() << what << ", backToStartPosition " << backToStart);
      LoadBoard({{"backToStartPosition", backToStart}}, {}, /*topLimit=*/true, ItemParent::Tray);
      platform::ScreenObject& dragged = At("Tray/Item");
      const platform::Vec3 start = dragged.transform().localPosition();
      endDragCount = 0;
      CountEvents();
      Grab();
      MoveTo(dropped);
      ASSERT_EQ(dragged.parent(), &At(""));  // a dragged item is carried by the canvas
      EndTheGesture(ending);
      EXPECT_EQ(endDragCount, 1);
      MoveTo({200, 1200});  // the gesture is over: the finger moving on drags nothing
      RunFor(1);
      EXPECT_EQ(dragged.parent(), &At("Tray"));
      if (backToStart) {
        EXPECT_EQ(dragged.transform().localPosition(), start);
      } else {
        EXPECT_NEAR(platform::ScreenCenterOf(dragged).x, dropped.x, 0.5f);
        EXPECT_NEAR(platform::ScreenCenterOf(dragged).y, dropped.y, 0.5f);
      }
      SettleTheInput();
      EXPECT_EQ(endDragCount, 1);
    }
  }
}

TEST_F(ItemDragTest, WithNoTargetsToBeDoneOnlyATargetThatDoesNotCountCompletesTheItem) {
  for (const bool counts : {true, false}) {
    SCOPED_TRACE(counts);
    LoadBoard(
        {{"targetsToBeDone", 0}},
        {{"Spot", 0, 0,
          Json::array({Json{{"type", "TargetCondition_DragToPlace"}, {"countTarget", counts}}})}});
    CountEvents();
    Grab();
    MoveOnto("Spot");
    Release();
    RunFor(1.2);
    EXPECT_EQ(item().targetsDone, counts ? 1 : 0);
    EXPECT_EQ(item().done(), !counts);
    EXPECT_EQ(itemDoneCount, counts ? 0 : 1);
    EXPECT_FALSE(item().currentTarget);
  }
}

TEST_F(ItemDragTest, SwitchingBetweenTwoTargetsFinishesTheItemExactlyOnce) {
  // A and B overlap in the middle; each is held for time. B needs far longer than the pass.
  const auto held = [](float period) {
    return Json::array({Json{{"type", "TargetCondition_FinishAfterPeriodOfTime"},
                             {"effectTriggerEnum", "OnTriggerStay"},
                             {"periodOfTime", period}}});
  };
  LoadBoard({{"targetsToBeDone", 1}}, {{"A", -80, 0, held(0.3f)}, {"B", 80, 0, held(5)}});
  CountEvents();
  auto& a = ConditionOf<bistro::TargetCondition_FinishAfterPeriodOfTime>("A");
  auto& b = ConditionOf<bistro::TargetCondition_FinishAfterPeriodOfTime>("B");
  platform::ScopedLogCapture log;
  Grab();
  MoveTo(AtX(-200));  // A enters
  MoveTo(AtX(0));     // B enters: A is left
  EXPECT_EQ(item().currentTarget.get(), &b);
  EXPECT_EQ(a.event_TargetDone.codeListenerCount(), 0u);
  MoveTo(AtX(150));  // A leaves: nothing, it is no longer current
  EXPECT_EQ(item().currentTarget.get(), &b);
  MoveTo(AtX(300));  // B leaves
  EXPECT_FALSE(item().currentTarget);
  MoveTo(AtX(-200));  // A enters again and is held until done
  EXPECT_EQ(a.event_TargetDone.codeListenerCount(), 1u);
  RunFor(0.5);
  EXPECT_TRUE(a.targetDone);
  // Done events with no current target change nothing.
  a.event_TargetDone.Invoke();
  b.event_TargetDone.Invoke();
  Release();
  RunFor(1.2);
  EXPECT_EQ(itemDoneCount, 1);
  EXPECT_EQ(item().targetsDone, 1);
  EXPECT_EQ(Count(log, "Target done"), 1);
  EXPECT_EQ(Count(log, "Item is done: Item"), 1);
  EXPECT_EQ(a.event_TargetDone.codeListenerCount(), 0u);
  EXPECT_EQ(b.event_TargetDone.codeListenerCount(), 0u);
}

TEST_F(ItemDragTest, AMissingTopLimitIsLoggedAndStopsOnlyTheItemsStart) {
  platform::ScopedLogCapture log;
  LoadBoard(Json::object(), {}, /*topLimit=*/false);
  EXPECT_TRUE(log.Contains(bistro::kNoTopLimitMessage, platform::LogLevel::Error));
  // The start placement was recorded before the error; the item still drags.
  EXPECT_EQ(item().startParent.get(), &At(""));
  Grab();
  MoveTo({700, 500});
  EXPECT_NEAR(ScreenOf("Item").x, 700, 0.5f);
}

TEST_F(ItemDragTest, ATargetWithoutAConditionIsLoggedWhenTouchedAndLeavesTheItemFree) {
  LoadBoard({{"targetsToBeDone", 1}}, {{"Bare", 0, 0}});
  platform::ScopedLogCapture log;
  Grab();
  MoveOnto("Bare");
  EXPECT_TRUE(log.Contains(bistro::kNoTargetConditionMessage, platform::LogLevel::Error));
  EXPECT_FALSE(item().currentTarget);
  MoveTo({800, 400});
  EXPECT_NEAR(ScreenOf("Item").x, 800, 0.5f);
}

}  // namespace
