/*
 * Counts finished steps against the authored number and decides the phase at the last one or at
 * the time-out. `StepDone` and `StepMissed` are exposed as operations for content events, and
 * `decided_` closes both them and `TimeOut` after the first decision.
 */
#include "minigames/dress_the_base/mini_game_dress_the_base_manager.h"

#include "cooking/grade_reason.h"
#include "minigames/mini_game_timer.h"
#include "platform/content/component_type.h"
#include "settings/play_settings.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<MiniGameDressTheBaseManager> kMiniGameDressTheBaseManagerType(
    "MiniGameDressTheBaseManager", [](auto& type) {
      type.Field("steps", &MiniGameDressTheBaseManager::steps)
          .Operation("StepDone", &MiniGameDressTheBaseManager::StepDone)
          .Operation("StepMissed", &MiniGameDressTheBaseManager::StepMissed);
    });

void MiniGameDressTheBaseManager::OnStart() {
  if (!FindScene()) return;
  StartPhaseTimer([this] { TimeOut(); });
}

void MiniGameDressTheBaseManager::StepDone() {
  if (!Playing()) return;
  ++stepsDone;
  PlayActionSound();
  play_settings::Pulse(platform::FeelMoment::Landing);
  // With `steps` at 3, the first two calls return here and the third grades.
  if (stepsDone < steps) return;
  decided_ = true;
  DecidePhase(GradeSteps());
}

void MiniGameDressTheBaseManager::StepMissed() {
  if (!Playing()) return;
  // The penalty goes onto the shared elapsed time: 10 seconds passed become 13, which lowers the
  // time left that `GradeSteps` sees.
  MiniGameTimer::passedTime = MiniGameTimer::passedTime + kMissPenalty;
  missed_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_LiquidSound();
}

void MiniGameDressTheBaseManager::TimeOut() {
  if (!Playing()) return;
  decided_ = true;
  TimeOutPhase();
}

// A miss is what cost the time, so it is the reason, unless the time ran out altogether.
ExplainedGrade MiniGameDressTheBaseManager::GradeSteps() const {
  ExplainedGrade graded = GradeByTimeLeft();
  // Only the reason is replaced; the grade itself stays as the time left gave it.
  if (missed_ && graded.reason != kRanOutOfTime) graded.reason = kPouredTooMuch;
  return graded;
}

}  // namespace bistro
