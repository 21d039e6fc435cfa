#pragma once

#include "cooking/grade_reason.h"
#include "minigames/mini_game_of.h"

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
class MiniGameDressTheBaseManager : public MiniGameOf<MiniGameDressTheBaseManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::DressTheBase;
  /// Seconds of the phase timer a missed step costs.
  static constexpr float kMissPenalty = 3;

  /// Authored: the steps the scene plays.
  int steps = 0;
  int stepsDone = 0;

  /// A step was finished.
  void StepDone();
  /// A step went wrong (too much oil): the player tries again, with less time.
  void StepMissed();

 protected:
  void OnStart() override;

 private:
  void TimeOut();
  bool Playing() const { return phase() && !decided_; }
  /// Grades the finished steps by the time left.
  ExplainedGrade GradeSteps() const;

  bool decided_ = false;
  /// A step went wrong at least once (too much oil).
  bool missed_ = false;
};

}  // namespace bistro
