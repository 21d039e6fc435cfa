// The end of a mini-game's phase, passed or failed, as MiniGameManager plays it by its row.

#include <utility>

#include "common/timer.h"
#include "cooking/practice_run.h"
#include "minigames/mini_game_manager.h"
#include "minigames/phase_flow.h"
#include "minigames/practice_panel.h"
#include "minigames/toast.h"
#include "platform/log/debug_log.h"
#include "settings/play_settings.h"

namespace bistro {

// Recording comes first because PassPhase takes no grade and its later steps use the one stored by
// RecordAndShow.
void MiniGameManager::DecidePhase(const ExplainedGrade& graded) {
  RecordAndShow(graded);
  if (graded.quality == Quality::Failed) {
    FailPhase(graded);
  } else {
    PassPhase();
  }
}

void MiniGameManager::PassPhase() {
  After(rules().closePause, [this] { ClosePhase(); });
}

void MiniGameManager::ClosePhase() {
  if (rules().effectSound) StopEffect();
  Toast::Stay();
  if (rules().clearsFailed) SetCookingFailed(false);
  if (rules().closesTapZone) SetTapZoneActive(false);
  // Moving on comes before the DishDone check below, so that check sees the state after the move
  // when the row moves at close.
  if (rules().indexMoves == IndexMoves::AtClose) MoveOn();
  if (rules().showsGradeAgain && !DishDone()) ShowOnToast(lastGrade_);
  After(rules().loadPause, [this] { LoadNextPhase(); });
}

void MiniGameManager::LoadNextPhase() {
  // The move has to precede SceneOfCurrentPhase, or the phase just played would be looked up
  // again.
  if (rules().indexMoves == IndexMoves::AtLoad) MoveOn();
  LogDishDone(DishDoneLog::BeforeLoad);
  HandOn(SceneOfCurrentPhase(), lastGrade_);
  LogDishDone(DishDoneLog::AfterLoad);
}

void MiniGameManager::MoveOn() const {
  if (rules().doneLog) platform::DebugLog::Info(rules().doneLog);
  MoveToNextPhase();
  LogDishDone(DishDoneLog::AfterMove);
}

void MiniGameManager::LogDishDone(DishDoneLog at) const {
  // Callers announce three different moments and the row names one of them, so a single pass
  // through the steps logs the line at most once.
  if (rules().dishDoneLog && rules().dishDoneLogAt == at && DishDone()) {
    platform::DebugLog::Info(rules().dishDoneLog);
  }
}

void MiniGameManager::FailPhase(const ExplainedGrade& failure) {
  if (rules().effectSound) StopEffect();
  if (rules().failureRecords) RecordGrade(failure, rules().phaseName);
  if (rules().failureShows) ShowOnToast(failure);
  if (rules().failedToastStays) Toast::Stay();
  // The cooking is marked failed either now or after the pause, just before the hand-on, as the
  // row chooses.
  const bool flagAtLoad = rules().failedFlag == FailedFlag::AtLoad;
  if (!flagAtLoad) SetCookingFailed(true);
  // The failure is captured by value because TimeOutPhase passes a local that no longer exists
  // when the pause ends.
  After(rules().failPause, [this, flagAtLoad, failure] {
    if (flagAtLoad) SetCookingFailed(true);
    HandOn(kEndGameScene, failure);
  });
}

// The failure records and shows the time-out where the game's failures do; what it does not,
// the time-out does first, so the time-out leaves its one record and shows once.
void MiniGameManager::TimeOutPhase() {
  if (rules().timeOut == TimeOut::GradesTimeLeft) {
    const ExplainedGrade graded = GradeByTimeLeft();
    RecordAndShow(graded);
    // Running out of time goes straight to the failure, without DecidePhase's look at the quality.
    FailPhase(graded);
    return;
  }
  const ExplainedGrade failure{Quality::Failed, kRanOutOfTime};
  play_settings::Pulse(platform::FeelMoment::Grade);
  if (rules().timeOut == TimeOut::RecordsFailed && !rules().failureRecords) {
    RecordGrade(failure, rules().phaseName);
  }
  if (!rules().failureShows) ShowOnToast(failure);
  FailPhase(failure);
}

void MiniGameManager::HandOn(const std::string& sceneName, const ExplainedGrade& grade) const {
  // A practice run returns here, so sceneName goes unused and no scene loads.
  if (practice_run::Active()) {
    if (canvas) OpenPracticePanel(*canvas, grade);
    return;
  }
  LoadWithTransition(canvas.get(), sceneName, rules().game);
}

void MiniGameManager::After(float seconds, std::function<void()> step) {
  if (seconds > 0) {
    Timer::Schedule(this, seconds, std::move(step));
  } else {
    // Without a pause the step runs before After returns. With closePause and loadPause both 0,
    // PassPhase closes the phase and hands on within one call, so callers should leave nothing to
    // do after it.
    step();
  }
}

}  // namespace bistro
