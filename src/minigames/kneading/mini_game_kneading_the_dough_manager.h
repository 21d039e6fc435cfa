#pragma once

#include <string>

#include "cooking/grade_reason.h"
#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The kneading game: the player rubs the dough (Dough) until its kneading animation has played
/// through once, and the phase is graded by the share of the time limit left then. Running out
/// of time records a Failed grade and fails the dish. The phase is decided once: the only later
/// record is a kneading finished after the time-out, graded Failed, which moves nothing on.
///
/// Sits on the root "Canvas" with the scene's MenuManager; the scene has the phase's
/// MiniGameTimer and the grade Toast.
class MiniGameKneadingTheDoughManager
    : public platform::ComponentOf<MiniGameKneadingTheDoughManager> {
 public:
  /// From the grade or the failure to the next scene's load.
  static constexpr float kEndPause = 3;

  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static MiniGameKneadingTheDoughManager* Instance() { return instance.get().get(); }

  Dish* inCreation = nullptr;
  platform::Ref<platform::ScreenObject> canvas;

  /// The dough has been kneaded through.
  void Done();
  /// The phase timer ran out.
  void TimerExpired();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  enum class Outcome { Playing, Graded, TimedOut, LateRecorded };

  static inline platform::RunStatic<platform::Ref<MiniGameKneadingTheDoughManager>> instance{};

  bool FindPhase();
  void GradeKneading();
  void RecordLateKneading();
  void PassPhase(const ExplainedGrade& graded);
  /// Shows the Failed `failure` and ends the dish.
  void MiniGameFailed(const ExplainedGrade& failure);
  void LoadAfterPause(std::string sceneName);
  void LoadScene(const std::string& sceneName);

  const DishCreationPhase* phase_ = nullptr;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace bistro
