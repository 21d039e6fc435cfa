#pragma once

#include <string>
#include <string_view>

#include "cooking/grade_reason.h"
#include "cooking/quality.h"
#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Runs the "tap when it's done" scene: the phase's appliance cooks with its sound while the
/// one-way arrow crosses the goal bar, and one tap on "TapZone" grades how close to the goal
/// zone the arrow was. Letting the arrow reach the end fails the dish. The phase is decided
/// once: after the tap or the time-out, further taps and time-outs change nothing.
///
/// On the first visit the tutorial opens over the running arrow; while it is scheduled or
/// open, taps and the time-out are ignored, and its closing starts the arrow's pass again.
class MiniGameTapWhenItsDoneManager : public platform::ComponentOf<MiniGameTapWhenItsDoneManager> {
 public:
  /// From the scene's start until the cooking and the arrow start.
  static constexpr float kPreparingSeconds = 0.8f;
  /// From a passing tap until the phase is closed.
  static constexpr float kPassPause = 1.0f;
  /// From the closed phase, or from the failure, until the next scene's load.
  static constexpr float kLoadPause = 3.8f;
  static constexpr float kToastSeconds = 3;

  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static MiniGameTapWhenItsDoneManager* Instance() { return instance.get().get(); }

  Dish* dish = nullptr;
  /// Failed after a time-out.
  Quality quality = Quality::Failed;
  platform::Ref<platform::ScreenObject> canvas;
  platform::Ref<platform::ScreenObject> versionPrefabHolder;
  platform::Ref<platform::ScreenObject> prefabHolder;
  /// The copy of the phase's appliance template, and of its ingredient's template if any.
  platform::Ref<platform::ScreenObject> versionPrefab;
  platform::Ref<platform::ScreenObject> prefab;
  /// The phase has been decided, by the tap or by the time-out.
  bool done = false;

  /// The player's tap on "TapZone".
  void Done();
  /// The arrow passed the end of the bar.
  void TimerExpired();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline platform::RunStatic<platform::Ref<MiniGameTapWhenItsDoneManager>> instance{};

  const DishCreationPhase* phase_ = nullptr;
  /// The arrow has started: before it, a tap would grade a bar state left from another scene.
  /// Taps and the time-out are also ignored while the tutorial is scheduled or open.
  bool arrowStarted_ = false;

  platform::Routine SetUp();
  bool FindScene();
  void BuildContent();
  void StartCooking();
  /// The tutorial closed: the arrow crosses the bar again from the start.
  void RestartPass();
  bool Accepting() const;
  void Grade(const ExplainedGrade& graded);
  void MiniGameFailed();
  void MiniGameDone();
  void LoadAfterPause(std::string sceneName);
  void FireApplianceTrigger(std::string_view trigger);
  static void StopEffect();
};

}  // namespace bistro
