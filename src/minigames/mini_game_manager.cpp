/*
 * Gives the mini-game managers their shared steps on top of static timer, toast and sound
 * services. FindScene has to succeed first: it fills canvas, phase_ and assist_, and the timer,
 * goal and effect steps read phase_ without a check. Grading then goes through GradeOnZone or
 * GradeByTimeLeft, and RecordAndShow takes the result, keeping it for the steps that end the
 * phase. A scene object or service that is absent makes its step do nothing.
 */
#include "minigames/mini_game_manager.h"

#include <utility>

#include "cooking/global_variables.h"
#include "cooking/quality.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "platform/log/debug_log.h"
#include "settings/play_settings.h"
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
  if (!phase_) return false;
  assist_ = CurrentAssist();
  // The flag is only raised here, so a later phase without assist does not clear it.
  if (assist_.zoneWidth != kUnassisted.zoneWidth) GlobalVariables::assisted = true;
  return true;
}

ExplainedGrade MiniGameManager::GradeOnZone(float offset, float passSeconds,
                                            const ArrivalWords& words) const {
  return GradeArrival(offset, passSeconds, words, assist_.zoneWidth);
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
    goalBar->WidenZone(assist_.zoneWidth);
  }
}

void MiniGameManager::SetTapZoneActive(bool active) const {
  if (platform::ScreenObject* zone = canvas ? canvas->Find(minigame_paths::kTapZone) : nullptr) {
    zone->SetActiveFlag(active);
  }
}

void MiniGameManager::StartPhaseTimer(std::function<void()> onTimeOut) {
  MiniGameTimer::StartTimer(CountdownSeconds());
  // The event is static and keeps its listeners across scenes, so without this an earlier phase's
  // callback would run too.
  MiniGameTimer::timeOut->RemoveAllCallbacks();
  MiniGameTimer::timeOut->AddCallback(std::move(onTimeOut),
                                      platform::Ref<platform::Component>(this));
}

void MiniGameManager::PlayActionSound() const {
  SoundManager* sound = SoundManager::Instance();
  // The row holds a pointer to a SoundManager method; a null one means the game has no action
  // sound.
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
  // Although const, this method stops the shared static timer, so the countdown is over once it
  // returns. After a time-out the value is 0 or less.
  const float timeLeft = MiniGameTimer::StopTimer();
  return GradeTimeLeft(timeLeft, CountdownSeconds(), rules().deed);
}

void MiniGameManager::RecordAndShow(const ExplainedGrade& graded) {
  // Kept because a passed phase closes after a pause, when the caller's grade may be gone;
  // ClosePhase and LoadNextPhase read this copy.
  lastGrade_ = graded;
  RecordGrade(graded, rules().phaseName);
  play_settings::Pulse(platform::FeelMoment::Grade);
  // A row without a deed also logs no grade.
  if (rules().deed) {
    platform::DebugLog::Info("KVALITET " + std::string(QualityName(graded.quality)));
  }
  ShowOnToast(graded);
}

void MiniGameManager::ShowOnToast(const ExplainedGrade& graded) const {
  if (Toast* toast = Toast::Instance()) toast->Show(graded, rules().toastSeconds);
}

}  // namespace bistro
