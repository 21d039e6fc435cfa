#pragma once

#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/trigger_listener.h"

namespace bistro {

/// The dough of the kneading game. Its own AnimationController holds the state "Kneading" at a
/// standstill, and every physics step that another collider stays in the dough's box trigger
/// moves the picture on by the step's share of the clip: the dough is kneaded once it has been
/// rubbed for as long as its clip lasts. Then its box trigger turns off and the game's manager
/// hears it. Contact that stops and resumes keeps the progress.
class Dough : public platform::ComponentOf<Dough>, public platform::TriggerListener {
 public:
  static constexpr const char* kKneadingState = "Kneading";

  platform::Ref<platform::AnimationController> animator;
  /// The kneading so far, as a fraction of the kneading clip; 1 and more is kneaded through.
  float a = 0;

 protected:
  void OnStart() override;
  void OnContactStaying(platform::TriggerCollider& other) override;

 private:
  void Finish();
};

}  // namespace bistro
