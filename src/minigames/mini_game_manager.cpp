#include "minigames/mini_game_manager.h"

#include <utility>

#include "cooking/quality.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "platform/log/debug_log.h"
#include "sound/sound_manager.h"

namespace bistro {

bool MiniGameManager::FindScene() {
  if (Toast* toast = Toast::Instance()) toast->Reset();
  canvas = SceneCanvas();
  if (!canvas) {
    platform::DebugLog::Error(std::string(rules().game) + ": the scene has no Canvas");
    return false;
  }
  phase_ = CurrentPhase(rules().game);
  return phase_ != nullptr;
}

platform::ScreenObject* MiniGameManager::BuildCopy(const platform::TemplateRef& prefab,
                                                   std::string_view holderPath) const {
  platform::ScreenObject* holder = canvas ? canvas->Find(holderPath) : nullptr;
  if (!holder || prefab.empty()) return nullptr;
  return prefab.Instantiate(*holder);
}

void MiniGameManager::PlaceGoal() const {
  platform::ScreenObject* bar = canvas ? canvas->Find(minigame_paths::kProgressBar) : nullptr;
  if (GoalProgressBar* goalBar = bar ? bar->Find<GoalProgressBar>() : nullptr) {
    goalBar->SetGoalValue(phase_->barPerfectGoal);
  }
}

void MiniGameManager::SetTapZoneActive(bool active) const {
  if (platform::ScreenObject* zone = canvas ? canvas->Find(minigame_paths::kTapZone) : nullptr) {
    zone->SetActiveFlag(active);
  }
}

void MiniGameManager::StartPhaseTimer(std::function<void()> onTimeOut) {
  MiniGameTimer::StartTimer(phase_->timeLimit);
  MiniGameTimer::timeOut->RemoveAllCallbacks();
  MiniGameTimer::timeOut->AddCallback(std::move(onTimeOut),
                                      platform::Ref<platform::Component>(this));
}

void MiniGameManager::PlayActionSound() const {
  SoundManager* sound = SoundManager::Instance();
  if (sound && rules().actionSound) (sound->*rules().actionSound)();
}

void MiniGameManager::StartEffect() const {
  SoundManager* sound = SoundManager::Instance();
  if (sound && !phase_->soundEffect.empty()) sound->PlayEffect(phase_->soundEffect);
}

void MiniGameManager::StopEffect() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopEffect();
}

ExplainedGrade MiniGameManager::GradeByTimeLeft() const {
  Toast::Stay();
  const float timeLeft = MiniGameTimer::StopTimer();
  return GradeTimeLeft(timeLeft, phase_->timeLimit, rules().deed);
}

void MiniGameManager::RecordAndShow(const ExplainedGrade& graded) {
  lastGrade_ = graded;
  RecordGrade(graded, rules().phaseName);
  if (rules().deed) {
    platform::DebugLog::Info("KVALITET " + std::string(QualityName(graded.quality)));
  }
  ShowOnToast(graded);
}

void MiniGameManager::ShowOnToast(const ExplainedGrade& graded) const {
  if (Toast* toast = Toast::Instance()) toast->Show(graded, rules().toastSeconds);
}

}  // namespace bistro
