/*
 * Checks which listeners of an event are still called after a bulk removal or after the object
 * they depend on is destroyed, and that dead entries do not pile up. Authored listeners hang on a
 * target object, code callbacks on an optional owner component.
 */
#include "platform/core/game_event.h"

#include "engine_fixture.h"

namespace {

using platform::GameEvent;

class Owner : public platform::ComponentOf<Owner> {};

class GameEventTest : public testing_support::EngineTest {};

TEST_F(GameEventTest, RemoveAllKeepsAuthoredListeners) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) { s.CreateRoot("Target"); });
  GameEvent event;
  int authored = 0;
  int code = 0;
  event.AddAuthoredListener(&scene.root(0), [&](platform::ScreenObject&) { ++authored; });
  event.AddCallback([&] { ++code; });
  event.RemoveAllCallbacks();
  event.Invoke();
  EXPECT_EQ(authored, 1);
  EXPECT_EQ(code, 0);
}

TEST_F(GameEventTest, ListenersOfDestroyedOwnersAndTargetsAreSkipped) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    s.CreateRoot("A").Add<Owner>();
    s.CreateRoot("B");
  });
  GameEvent event;
  int calls = 0;
  event.AddCallback([&] { ++calls; }, scene.root(0).Find<Owner>());
  event.AddAuthoredListener(&scene.root(1), [&](platform::ScreenObject&) { ++calls; });
  platform::Destroy(scene.root(0));
  // Index 1 must still mean B here, so the root list may not shift before the frame below has run.
  platform::Destroy(scene.root(1));
  Frames(1);
  event.Invoke();
  EXPECT_EQ(calls, 0);
}

// Each scene's component joins a run-wide list anew; the listeners of the scenes gone leave it
// as the next one joins, so the list does not grow scene after scene.
TEST_F(GameEventTest, AListenerOfADestroyedOwnerLeavesAtTheNextAdd) {
  GameEvent event;
  for (int scene = 0; scene < 3; ++scene) {
    platform::Scene& loaded =
        LoadScene("S", [](platform::Scene& s) { s.CreateRoot("A").Add<Owner>(); });
    event.AddCallback([] {}, loaded.root(0).Find<Owner>());
    platform::Destroy(loaded.root(0));
    Frames(1);
  }
  // The fourth add, which has no owner itself, drops the entry of the last destroyed owner, so one
  // listener is left instead of four.
  event.AddCallback([] {});
  EXPECT_EQ(event.codeListenerCount(), 1u);
}

}  // namespace
