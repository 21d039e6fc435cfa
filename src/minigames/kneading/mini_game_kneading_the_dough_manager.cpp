#include "minigames/kneading/mini_game_kneading_the_dough_manager.h"

#include <algorithm>
#include <utility>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/grade_reason.h"
#include "cooking/phase_names.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "minigames/toast.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/scenes/scene.h"
#include "shell/timer.h"

namespace bistro {

const platform::ComponentType<MiniGameKneadingTheDoughManager> kMiniGameKneadingTheDoughManagerType(
    "MiniGameKneadingTheDoughManager", [](auto& type) {
      type.Operation("Done", &MiniGameKneadingTheDoughManager::Done)
          .Operation("TimerExpired", &MiniGameKneadingTheDoughManager::TimerExpired);
    });

namespace {

constexpr const char* kDeed = "kneaded";

void Record(const ExplainedGrade& graded) {
  RecordGrade(graded, kKneadingPhase);
}

void ShowOnToast(const ExplainedGrade& graded) {
  if (Toast* toast = Toast::Instance()) toast->Show(graded);
}

void LogGrade(Quality grade) {
  platform::DebugLog::Info("KVALITET " + std::string(QualityName(grade)));
}

}  // namespace

void MiniGameKneadingTheDoughManager::OnCreate() {
  instance = platform::Ref<MiniGameKneadingTheDoughManager>(this);
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
}

void MiniGameKneadingTheDoughManager::OnStart() {
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (!FindPhase()) return;
  MiniGameTimer::StartTimer(phase_->timeLimit);
  MiniGameTimer::timeOut->AddCallback([this] { TimerExpired(); },
                                      platform::Ref<platform::Component>(this));
}

bool MiniGameKneadingTheDoughManager::FindPhase() {
  inCreation = GlobalVariables::dishInCreation;
  phase_ = CurrentPhase("kneading");
  return phase_ != nullptr;
}

void MiniGameKneadingTheDoughManager::Done() {
  if (!phase_) return;
  if (outcome_ == Outcome::Playing) {
    GradeKneading();
  } else if (outcome_ == Outcome::TimedOut) {
    RecordLateKneading();
  }
}

void MiniGameKneadingTheDoughManager::GradeKneading() {
  outcome_ = Outcome::Graded;
  Toast::Stay();
  const ExplainedGrade graded = GradeTimeLeft(MiniGameTimer::StopTimer(), phase_->timeLimit, kDeed);
  Record(graded);
  LogGrade(graded.quality);
  ShowOnToast(graded);
  if (graded.quality == Quality::Failed) {
    MiniGameFailed(graded);
  } else {
    PassPhase(graded);
  }
}

void MiniGameKneadingTheDoughManager::PassPhase(const ExplainedGrade& graded) {
  MoveToNextPhase();
  if (DishDone()) {
    platform::DebugLog::Info("JELO GOTOVO");
  } else {
    ShowOnToast(graded);
  }
  LoadAfterPause(SceneOfCurrentPhase());
}

// The dough was kneaded through after the time ran out, while the failure's pause runs: the
// grade is recorded as Failed, and the failure already under way loads the end screen.
void MiniGameKneadingTheDoughManager::RecordLateKneading() {
  outcome_ = Outcome::LateRecorded;
  Toast::Stay();
  const float timeLeft = std::min(MiniGameTimer::StopTimer(), 0.0f);
  const ExplainedGrade graded = GradeTimeLeft(timeLeft, phase_->timeLimit, kDeed);
  Record(graded);
  LogGrade(graded.quality);
  ShowOnToast(graded);
}

void MiniGameKneadingTheDoughManager::TimerExpired() {
  if (!phase_ || outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::TimedOut;
  const ExplainedGrade failure{Quality::Failed, kRanOutOfTime};
  Record(failure);
  MiniGameFailed(failure);
}

void MiniGameKneadingTheDoughManager::MiniGameFailed(const ExplainedGrade& failure) {
  ShowOnToast(failure);
  Toast::Stay();
  Timer::Schedule(this, kEndPause, [this] {
    EndScreenManager::failed = true;
    LoadScene(kEndGameScene);
  });
}

void MiniGameKneadingTheDoughManager::LoadAfterPause(std::string sceneName) {
  Timer::Schedule(this, kEndPause,
                  [this, sceneName = std::move(sceneName)] { LoadScene(sceneName); });
}

void MiniGameKneadingTheDoughManager::LoadScene(const std::string& sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "kneading");
}

}  // namespace bistro
