/*
 * Holds three different listener lists to the same rules. Each adapter wraps one list behind the
 * same Add, Remove and Invoke, and the typed suite runs every test once per adapter. The fixture
 * builds the adapter from the test engine and supplies an owner component that survives scene
 * loads, so that an owned listener goes silent only when a test destroys its owner.
 */
#include "platform/core/listener_list.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine_fixture.h"
#include "platform/ads/ad_event.h"
#include "platform/core/game_event.h"

namespace {

using platform::Component;
using platform::Ref;
using Id = std::uint64_t;
using Heard = std::vector<std::string>;

class Owner : public platform::ComponentOf<Owner> {};

// Every list of listeners in the engine, driven the same way: add, remove, invoke.

struct OnGameEvent {
  explicit OnGameEvent(platform::Engine&) {}
  Id Add(std::function<void()> listener, Ref<Component> owner = {}) {
    return event.AddCallback(std::move(listener), owner);
  }
  void Remove(Id id) { event.RemoveCallback(id); }
  void Invoke() { event.Invoke(); }
  platform::GameEvent event;
};

struct OnAdEvent {
  explicit OnAdEvent(platform::Engine&) {}
  Id Add(std::function<void()> listener, Ref<Component> owner = {}) {
    // This event passes a string to its listeners, while the shared tests use listeners without
    // arguments, so the wrapper drops it.
    return event.Add([listener](const std::string&) { listener(); }, owner);
  }
  void Remove(Id id) { event.Remove(id); }
  void Invoke() { event.Invoke(std::string("fetched")); }
  platform::AdEvent<const std::string&> event;
};

struct OnSceneLoaded {
  explicit OnSceneLoaded(platform::Engine& run) : engine(run) {}
  Id Add(std::function<void()> listener, Ref<Component> owner = {}) {
    return engine.scenes().SubscribeSceneLoaded([listener](const std::string&) { listener(); },
                                                owner);
  }
  void Remove(Id id) { engine.scenes().UnsubscribeSceneLoaded(id); }
  void Invoke() {
    // This list is invoked by a real scene load followed by one frame, so "Next" must have been
    // registered in SetUp before.
    engine.scenes().LoadScene("Next");
    engine.RunFrame(1.0f / 60.0f);
  }
  // The listeners live in the engine's scenes, not in this adapter, which therefore must not
  // outlive the engine.
  platform::Engine& engine;
};

template <class List>
class ListenerRulesTest : public testing_support::EngineTest {
 protected:
  // The base fixture is constructed before the members, so the engine already exists when the list
  // is built from it.
  ListenerRulesTest() : list(engine) {}

  void SetUp() override {
    engine.scenes().Register("Next", [](platform::Scene&) { return platform::Status::Ok(); });
    platform::Scene& home =
        LoadScene("Home", [](platform::Scene& scene) { scene.CreateRoot("Keeper"); });
    platform::ScreenObject& keeper = home.root(0);
    owner = &keeper.Add<Owner>();
    engine.scenes().MarkSurvivesLoads(
        keeper);  // lives through the loads that invoke the scene-loaded list
  }

  List list;
  Ref<Owner> owner;
};

struct ListNames {
  template <class List>
  static std::string GetName(int) {
    if (std::is_same_v<List, OnGameEvent>) return "GameEvent";
    if (std::is_same_v<List, OnAdEvent>) return "AdEvent";
    return "SceneLoaded";
  }
};

using Lists = ::testing::Types<OnGameEvent, OnAdEvent, OnSceneLoaded>;
TYPED_TEST_SUITE(ListenerRulesTest, Lists, ListNames);

TYPED_TEST(ListenerRulesTest, AnInvocationReachesTheListenersItBeganWithInTheOrderAdded) {
  auto& listeners = this->list;
  Heard heard;
  // Captured by reference because the second listener has no id yet when the first one is added;
  // it is filled in before the first invocation.
  Id second = 0;
  listeners.Add([&] {
    heard.push_back("first");
    listeners.Remove(second);  // still hears this one; from the next on it is gone
    listeners.Add([&] { heard.push_back("added"); });
  });
  second = listeners.Add([&] { heard.push_back("second"); });

  listeners.Invoke();
  EXPECT_EQ(heard, (Heard{"first", "second"}));
  heard.clear();
  listeners.Invoke();  // removing `second` again is harmless
  // The "added" heard here was registered during the first invocation. The first listener has just
  // registered another one, which only a third invocation would reach.
  EXPECT_EQ(heard, (Heard{"first", "added"}));
}

TYPED_TEST(ListenerRulesTest, AListenerWhoseOwnerIsDestroyedIsSkipped) {
  auto& listeners = this->list;
  Heard heard;
  listeners.Add([&] { heard.push_back("owned"); }, this->owner);
  listeners.Add([&] { heard.push_back("free"); });
  listeners.Invoke();
  platform::Destroy(this->owner->object());
  this->Frames(1);
  listeners.Invoke();
  // Both listeners hear the first invocation; after the owner is gone only the free one hears the
  // second, which gives the second "free".
  EXPECT_EQ(heard, (Heard{"owned", "free", "free"}));
}

}  // namespace
