#include "minigames/kneading/mini_game_kneading_the_dough_manager.h"

#include <algorithm>

#include "cooking/grade_reason.h"
#include "minigames/mini_game_timer.h"
#include "minigames/toast.h"
#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<MiniGameKneadingTheDoughManager> kMiniGameKneadingTheDoughManagerType(
    "MiniGameKneadingTheDoughManager", [](auto& type) {
      type.Operation("Done", &MiniGameKneadingTheDoughManager::Done)
          .Operation("TimerExpired", &MiniGameKneadingTheDoughManager::TimerExpired);
    });

void MiniGameKneadingTheDoughManager::OnStart() {
  if (!FindScene()) return;
  StartPhaseTimer([this] { TimerExpired(); });
}

void MiniGameKneadingTheDoughManager::Done() {
  if (!phase()) return;
  if (outcome_ == Outcome::Playing) {
    GradeKneading();
  } else if (outcome_ == Outcome::TimedOut) {
    RecordLateKneading();
  }
}

void MiniGameKneadingTheDoughManager::GradeKneading() {
  outcome_ = Outcome::Graded;
  DecidePhase(GradeByTimeLeft());
}

// The dough was kneaded through after the time ran out, while the failure's pause runs: the
// grade is recorded as Failed, and the failure already under way loads the end screen.
void MiniGameKneadingTheDoughManager::RecordLateKneading() {
  outcome_ = Outcome::LateRecorded;
  Toast::Stay();
  const float timeLeft = std::min(MiniGameTimer::StopTimer(), 0.0f);
  RecordAndShow(GradeTimeLeft(timeLeft, CountdownSeconds(), rules().deed));
}

void MiniGameKneadingTheDoughManager::TimerExpired() {
  if (!phase() || outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::TimedOut;
  TimeOutPhase();
}

}  // namespace bistro
