#pragma once

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/screen_object.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_collider.h"
#include "platform/physics/trigger_listener.h"

namespace trigger_test {

using platform::ScreenObject;
using platform::TriggerCollider;

/// Writes down what its object hears, as "enter Item @3": the change, the other object and the
/// fixed step it came in (counted from the start of the run).
class ContactRecorder : public platform::ComponentOf<ContactRecorder>,
                        public platform::TriggerListener {
 public:
  std::vector<std::string> heard;
  int fixedSteps = 0;

 protected:
  void OnFixedStep() override { ++fixedSteps; }
  void OnContactEntered(TriggerCollider& other) override { Note("enter", other); }
  void OnContactStaying(TriggerCollider& other) override { Note("stay", other); }
  void OnContactLeft(TriggerCollider& other) override { Note("leave", other); }

 private:
  void Note(const std::string& change, TriggerCollider& other) {
    heard.push_back(change + " " + other.object().name() + " @" + std::to_string(fixedSteps));
  }
};

/// A fresh run with a static 2 × 2 box "Zone" at the origin and a moving 1 × 1 box "Item" far
/// to its right, both recording what they hear.
class TriggerTest : public testing_support::EngineTest {
 protected:
  void LoadZoneAndItem() {
    platform::Scene& scene = LoadScene("Table", [](platform::Scene& s) {
      ScreenObject& zoneRoot = s.CreateRoot("Zone");
      zoneRoot.Add<platform::BoxTrigger>().size = {2, 2};
      zoneRoot.Add<ContactRecorder>();
      ScreenObject& itemRoot = s.CreateRoot("Item");
      itemRoot.transform().SetPosition({5, 0, 0});
      itemRoot.Add<platform::BoxTrigger>();
      itemRoot.Add<platform::TriggerBody>();
      itemRoot.Add<ContactRecorder>();
    });
    zone = scene.FindRoot("Zone");
    item = scene.FindRoot("Item");
  }

  static ContactRecorder& Recorder(ScreenObject* object) {
    return *object->Find<ContactRecorder>();
  }
  /// What the object heard since the last call.
  static std::vector<std::string> TakeHeard(ScreenObject* object) {
    return std::exchange(Recorder(object).heard, {});
  }
  static void MoveTo(ScreenObject* object, float x) { object->transform().SetPosition({x, 0, 0}); }

  /// The fixed steps the run has taken so far.
  int fixedSteps() const { return Recorder(zone).fixedSteps; }

  ScreenObject* zone = nullptr;
  ScreenObject* item = nullptr;
};

}  // namespace trigger_test
