/*
 * Checks what trigger listeners are told when two colliders meet, stay together and part, and in
 * which fixed step. Tests load a scene, let fixed steps run with RunFor or Frames and look at the
 * entries a ContactRecorder gathered. TakeHeard empties the recorder, so a later take holds only
 * what came since the one before. An expected step number is read before the run as the current
 * count plus one, because the recorder counts a step before it hears that step's contacts.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "trigger_test_support.h"

namespace {

using trigger_test::ContactRecorder;
using trigger_test::ScreenObject;
using trigger_test::TriggerTest;

using Heard = std::vector<std::string>;

// Spells an entry the way ContactRecorder writes it: "enter Item" and 3 give "enter Item @3".
std::string At(const std::string& what, int step) {
  return what + " @" + std::to_string(step);
}

TEST_F(TriggerTest, ABoxReportsEnterOneStayPerFixedStepAndLeaveAsObjectsMove) {
  LoadZoneAndItem();
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone), Heard{});

  MoveTo(item, 1.2f);  // overlaps the zone's right edge by 0.3
  const int first = fixedSteps() + 1;
  RunFor(0.1);  // five fixed steps
  EXPECT_EQ(TakeHeard(zone),
            (Heard{At("enter Item", first), At("stay Item", first + 1), At("stay Item", first + 2),
                   At("stay Item", first + 3), At("stay Item", first + 4)}));
  // Both sides hear the contact begin in the same step. This take also drops the item's stays, so
  // the leave below can be compared as its only entry.
  EXPECT_EQ(TakeHeard(item).front(), At("enter Zone", first));

  // The item is 1 wide, so its left edge is now at 1.1, just past the zone's right edge at 1.
  MoveTo(item, 1.6f);
  const int next = fixedSteps() + 1;
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone), Heard{At("leave Item", next)});
  EXPECT_EQ(TakeHeard(item), Heard{At("leave Zone", next)});
}

// One way to end the item's contacts without moving it. `set` has to work in both directions,
// since the test switches off, on and off again.
struct Switch {
  std::string name;
  std::function<void(ScreenObject& item, bool on)> set;
};

class TriggerSwitchTest : public TriggerTest, public testing::WithParamInterface<Switch> {};

TEST_P(TriggerSwitchTest, NothingIsReportedWhileSwitchedOffAndSwitchingOffEndsTheContact) {
  LoadZoneAndItem();
  GetParam().set(*item, false);
  // The item now lies over the zone, so only the switch keeps a contact from starting.
  MoveTo(item, 0);
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone), Heard{});

  GetParam().set(*item, true);
  const int on = fixedSteps() + 1;
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone).front(), At("enter Item", on));

  GetParam().set(*item, false);
  // The count comes from the zone's recorder, which the switches leave alone, so it goes on while
  // the item is inactive.
  const int next = fixedSteps() + 1;
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone), Heard{At("leave Item", next)});
}

INSTANTIATE_TEST_SUITE_P(Switches, TriggerSwitchTest,
                         testing::Values(Switch{"ColliderEnabled",
                                                [](ScreenObject& item, bool on) {
                                                  item.Find<platform::BoxTrigger>()->SetEnabled(on);
                                                }},
                                         Switch{"BodySimulated",
                                                [](ScreenObject& item, bool on) {
                                                  item.Find<platform::TriggerBody>()->simulated =
                                                      on;
                                                }},
                                         Switch{"ObjectActive",
                                                [](ScreenObject& item, bool on) {
                                                  item.SetActiveFlag(on);
                                                }}),
                         [](const auto& test) { return test.param.name; });

TEST_F(TriggerTest, ADestroyedObjectsContactsEndAtTheEndOfTheFrame) {
  LoadZoneAndItem();
  MoveTo(item, 0);
  RunFor(0.1);
  TakeHeard(zone);

  platform::Destroy(*item);
  Frames(1);
  // The frame may take fixed steps before the destroy and add stays, so only the last entry is
  // compared.
  const Heard heard = TakeHeard(zone);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), At("leave Item", fixedSteps()));  // told during the destroy
  RunFor(0.1);
  EXPECT_EQ(TakeHeard(zone), Heard{});
}

/// Switches off or destroys the objects it hears entering, by their names.
class Bouncer : public platform::ComponentOf<Bouncer>, public platform::TriggerListener {
 protected:
  // Ends a contact from inside the report of its start, in a different way for A, B and C. A guest
  // with another name is left as it is.
  void OnContactEntered(platform::TriggerCollider& other) override {
    ScreenObject& entering = other.object();
    if (entering.name() == "A") entering.SetActiveFlag(false);
    if (entering.name() == "B") platform::Destroy(entering);
    if (entering.name() == "C") other.SetEnabled(false);
  }
};

TEST_F(TriggerTest, ListenersMayDeactivateDisableOrDestroyWhatTheyHear) {
  platform::Scene& scene = LoadScene("Door", [](platform::Scene& s) {
    ScreenObject& door = s.CreateRoot("Door");
    door.Add<platform::BoxTrigger>().size = {2, 2};
    door.Add<Bouncer>();
    door.Add<ContactRecorder>();
    for (const char* name : {"A", "B", "C", "D"}) {
      ScreenObject& guest = s.CreateRoot(name);
      guest.Add<platform::CircleTrigger>();
      guest.Add<platform::TriggerBody>();
    }
  });
  ScreenObject* door = scene.FindRoot("Door");
  // fixedSteps() reads the zone's recorder and this scene sets no `zone`, so the count is taken
  // from the door.
  const int first = Recorder(door).fixedSteps + 1;
  RunFor(0.1);
  // All four enters arrive although three guests are switched off or destroyed on the way. B's
  // leave still carries the first step, because the destroy is carried out before another step is
  // counted; A and C leave in the step after. D gets a stay in each of the four remaining steps.
  EXPECT_EQ(TakeHeard(door),
            (Heard{At("enter A", first), At("enter B", first), At("enter C", first),
                   At("enter D", first), At("leave B", first), At("leave A", first + 1),
                   At("leave C", first + 1), At("stay D", first + 1), At("stay D", first + 2),
                   At("stay D", first + 3), At("stay D", first + 4)}));
}

/// A listener through its base class, as a family of components may share one.
class ListeningBase : public platform::Component, public platform::TriggerListener {
 public:
  int entered = 0;

 protected:
  void OnContactEntered(platform::TriggerCollider&) override { ++entered; }
};
// Inherits the listener only through ListeningBase, passed to ComponentOf as the base class.
class ListeningHeir : public platform::ComponentOf<ListeningHeir, ListeningBase> {};

TEST_F(TriggerTest, EachComponentKindKnowsWhetherItListensAndHeirsOfAListenerHear) {
  platform::Scene& scene = LoadScene("Door", [](platform::Scene& s) {
    ScreenObject& door = s.CreateRoot("Door");
    door.Add<platform::BoxTrigger>().size = {2, 2};
    door.Add<ListeningHeir>();
    door.Add<ContactRecorder>();
    ScreenObject& guest = s.CreateRoot("Guest");
    guest.Add<platform::CircleTrigger>();
    guest.Add<platform::TriggerBody>();
  });
  ScreenObject* door = scene.FindRoot("Door");
  for (const auto& component : door->components()) {
    // The component's own answer must match the cast, including null where the cast finds no
    // listener.
    EXPECT_EQ(component->AsTriggerListener(),
              dynamic_cast<platform::TriggerListener*>(component.get()));
  }
  RunFor(0.1);
  EXPECT_EQ(door->Find<ListeningHeir>()->entered, 1);
  // One enter and four stays, from five fixed steps.
  EXPECT_EQ(TakeHeard(door).size(), 5u);
}

}  // namespace
