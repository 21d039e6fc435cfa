#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cooking/grade_reason.h"
#include "data/dish_records.h"
#include "minigames/assist.h"
#include "minigames/phase_rules.h"
#include "platform/content/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// What every mini-game's manager shares: it finds its scene and the phase being played,
/// builds the phase's copies, plays the phase's sounds, and grades, passes and fails the phase
/// by its game's row of the table (phase_table.h). A manager adds only its own game's
/// mechanics. The pauses are delayed calls of the manager, so a scene replaced before a pause
/// ends runs nothing more of it. A practice run (practice_run) plays the same steps, recording
/// nothing, and ends on its practice panel. Managers derive through MiniGameOf.
class MiniGameManager : public platform::Component {
 public:
  /// The scene's root "Canvas", found when the game starts.
  platform::Ref<platform::ScreenObject> canvas;

 protected:
  /// The game's row of the table.
  virtual const PhaseRules& rules() const = 0;
  /// The phase being played, once FindScene has found it.
  const DishCreationPhase* phase() const { return phase_; }

  /// Hides the toast and finds "Canvas" and the phase being played; false, with an error
  /// naming the game, when either is missing. The phase takes the assist as it stands then,
  /// and with assist on the cooking counts as assisted.
  bool FindScene();
  /// The assist the phase plays with.
  const AssistFactors& assist() const { return assist_; }
  /// Seconds of one pass of the phase's arrow: its time limit, longer with assist.
  float PassSeconds() const { return assist_.PassSeconds(phase_->timeLimit); }
  /// The phase's countdown: its time limit, longer with assist.
  float CountdownSeconds() const { return assist_.CountdownSeconds(phase_->timeLimit); }
  /// Grades an arrival (GradeArrival) on the phase's goal zone, as wide as the assist makes it.
  ExplainedGrade GradeOnZone(float offset, float passSeconds, const ArrivalWords& words) const;
  /// A copy of `prefab` under the holder at `holderPath` below "Canvas"; nullptr without the
  /// holder or the template.
  platform::ScreenObject* BuildCopy(const platform::TemplateRef& prefab,
                                    std::string_view holderPath) const;
  /// Places the goal zone of "ProgressBar" at the phase's goal, as wide as the assist makes it.
  void PlaceGoal() const;
  void SetTapZoneActive(bool active) const;
  /// Starts the phase timer with the phase's countdown; `onTimeOut` runs when it runs out,
  /// while this manager lives.
  void StartPhaseTimer(std::function<void()> onTimeOut);

  void PlayActionSound() const;
  /// Plays the phase's soundEffect, if it has one.
  void StartEffect() const;
  static void StopEffect();

  /// Keeps the toast, stops the phase timer and grades the time it had left of the countdown.
  ExplainedGrade GradeByTimeLeft() const;
  /// Records the grade under the game's phase name, logs it where the game logs its grades,
  /// and shows it on the toast.
  void RecordAndShow(const ExplainedGrade& graded);
  /// Shows the grade on the toast for the game's time.
  void ShowOnToast(const ExplainedGrade& graded) const;
  /// Records and shows the phase's last grade, then fails the phase by it when it is Failed
  /// and passes it otherwise.
  void DecidePhase(const ExplainedGrade& graded);
  /// The phase passed with the grade recorded last: it closes after the pass pause, and the
  /// next phase's scene, or the end screen, loads.
  void PassPhase();
  /// The phase failed with `failure` (a Failed grade, already recorded and shown, or the
  /// time-out's): the end screen loads after the fail pause.
  void FailPhase(const ExplainedGrade& failure);
  /// The game's timer ran out.
  void TimeOutPhase();

 private:
  void ClosePhase();
  void LoadNextPhase();
  void MoveOn() const;
  void LogDishDone(DishDoneLog at) const;
  /// Hands the cooking on from the phase, which ended with `grade`: `sceneName` loads, or, in a
  /// practice run, the practice panel opens with the grade.
  void HandOn(const std::string& sceneName, const ExplainedGrade& grade) const;
  /// Runs `step` after `seconds` on this manager, or at once for no pause.
  void After(float seconds, std::function<void()> step);

  const DishCreationPhase* phase_ = nullptr;
  AssistFactors assist_;
  /// The grade RecordAndShow recorded last.
  ExplainedGrade lastGrade_;
};

}  // namespace bistro
