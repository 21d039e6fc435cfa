#pragma once

#include <string>

#include "cooking/quality.h"
#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The dressing game: the player finishes the scene's steps on the base (rub the sauce on, hold
/// the herbs over it, pour the oil and lift it in time) before the phase timer runs out. The
/// scene's draggable tools and their targets play the steps by themselves; their events call
/// StepDone when a step is finished and StepMissed when one went wrong. The last step grades
/// the phase by the time left; a miss costs time; running out of time fails the dish.
///
/// The phase is decided once: after the grade or the time-out, steps and misses change nothing
/// and record nothing.
///
/// The scene has the phase's MiniGameTimer and the Toast; the manager sits on "Canvas".
class MiniGameDressTheBaseManager : public platform::ComponentOf<MiniGameDressTheBaseManager> {
 public:
  /// From the grade or the failure to the next scene's load.
  static constexpr float kEndPause = 3.8f;
  /// Seconds of the phase timer a missed step costs.
  static constexpr float kMissPenalty = 3;

  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static MiniGameDressTheBaseManager* Instance() { return instance.get().get(); }

  /// Authored: the steps the scene plays.
  int steps = 0;
  int stepsDone = 0;
  platform::Ref<platform::ScreenObject> canvas;

  /// A step was finished.
  void StepDone();
  /// A step went wrong (too much oil): the player tries again, with less time.
  void StepMissed();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline platform::RunStatic<platform::Ref<MiniGameDressTheBaseManager>> instance{};

  bool FindPhase();
  void ListenForTimeOut();
  void TimeOut();
  bool Playing() const { return phase_ && !decided_; }
  Quality GradeAndRecord();
  void PassPhase();
  void FailDish();
  void LoadScene(const std::string& sceneName);

  const DishCreationPhase* phase_ = nullptr;
  bool decided_ = false;
  /// A step went wrong at least once (too much oil).
  bool missed_ = false;
};

}  // namespace bistro
