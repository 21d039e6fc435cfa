/*
 * Checks when timed clip events fire and who receives them. Each test gives a one-state controller
 * a clip with events, installs a handler that writes down its calls, runs time forward and
 * compares the list. The handler is either set on the controller or installed as the default that
 * controllers without one fall back to.
 */
#include <memory>
#include <string>
#include <vector>

#include "animation_test_support.h"

namespace {

using animation_test::AnimationTest;
using animation_test::Clip;
using platform::ClipDefinition;
using platform::ClipEvent;
using platform::ControllerDefinition;

struct EventCase {
  std::string name;
  bool loop;
  float speed;
  double seconds;
  int expectedCalls;
};

class ClipEventTest : public AnimationTest, public testing::WithParamInterface<EventCase> {};

/// A 1 s clip with one event at 0.5 s that asks for Menu.ResetObject.
std::shared_ptr<const ControllerDefinition> WithEvent(bool loop) {
  // Clip returns a shared const object, so it is copied here to be able to add the event.
  ClipDefinition clip = *Clip("close", 1, {}, loop);
  clip.events = {{0.5f, "Menu", "ResetObject", {}, ""}};
  ControllerDefinition definition;
  // No initial state is named; playback begins in the only state there is.
  definition.states = {{"Closing", std::make_shared<const ClipDefinition>(std::move(clip))}};
  return std::make_shared<const ControllerDefinition>(std::move(definition));
}

TEST_P(ClipEventTest, ATimedEventCallsItsOperationEachTimePlaybackPassesIt) {
  const EventCase& c = GetParam();
  platform::AnimationController& controller = LoadAnimated(WithEvent(c.loop));
  std::vector<std::string> calls;
  controller.eventHandler = [&](platform::ScreenObject& target, const ClipEvent& event) {
    calls.push_back(target.name() + " " + event.component + "." + event.operation);
  };
  controller.speed = c.speed;

  RunFor(c.seconds);
  EXPECT_EQ(calls, std::vector<std::string>(c.expectedCalls, "Dish Menu.ResetObject"));
}

// In 3 s the clip that does not loop passes 0.5 s once and then holds its end. The looping one
// passes it at 0.5 s and 1.5 s within 2 s, giving two calls. At speed zero the clip's time stays
// put however long the test runs.
INSTANTIATE_TEST_SUITE_P(Playback, ClipEventTest,
                         testing::Values(EventCase{"PlayedThroughOnce", false, 1, 3, 1},
                                         EventCase{"LoopedTwice", true, 1, 2, 2},
                                         EventCase{"HeldAtSpeedZero", false, 0, 3, 0},
                                         EventCase{"NotReachedYet", false, 1, 0.4, 0}),
                         [](const auto& test) { return test.param.name; });

// An event with a path calls the object it names below the animated one; a path that names
// nothing calls nothing.
TEST_F(AnimationTest, AnEventWithAPathGoesToTheObjectItNames) {
  ClipDefinition clip = *Clip("fly", 1, {});
  // The scene has a "Body" but no "Lid", so the second event is reached at 0.4 s and dropped
  // without a call.
  clip.events = {{0.2f, "Menu", "ResetObject", {}, "Body"},
                 {0.4f, "Menu", "ResetObject", {}, "Lid"}};
  ControllerDefinition definition;
  definition.states = {{"Flying", std::make_shared<const ClipDefinition>(std::move(clip))}};
  platform::AnimationController& controller =
      LoadAnimated(std::make_shared<const ControllerDefinition>(std::move(definition)));
  std::vector<std::string> calls;
  controller.eventHandler = [&](platform::ScreenObject& target, const ClipEvent&) {
    calls.push_back(target.name());
  };
  RunFor(1);
  EXPECT_EQ(calls, std::vector<std::string>{"Body"});
}

TEST_F(AnimationTest, ClipEventsGoToTheDefaultHandlerWhenTheControllerHasNone) {
  std::vector<std::string> calls;
  // The default handler is shared beyond this test. It is put back before the test ends, since the
  // temporary one refers to the local list and would otherwise outlive it.
  const platform::ClipEventHandler installed = platform::DefaultClipEventHandler();
  platform::SetDefaultClipEventHandler(
      [&](platform::ScreenObject& target, const ClipEvent&) { calls.push_back(target.name()); });
  LoadAnimated(WithEvent(false));
  RunFor(1);
  platform::SetDefaultClipEventHandler(installed);
  EXPECT_EQ(calls, std::vector<std::string>{"Dish"});
}

}  // namespace
