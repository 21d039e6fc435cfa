#include "minigames/dress_the_base/mini_game_dress_the_base_manager.h"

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
#include "sound/sound_manager.h"

namespace bistro {

namespace {

constexpr const char* kGame = "dress the base";

}  // namespace

const platform::ComponentType<MiniGameDressTheBaseManager> kMiniGameDressTheBaseManagerType(
    "MiniGameDressTheBaseManager", [](auto& type) {
      type.Field("steps", &MiniGameDressTheBaseManager::steps)
          .Operation("StepDone", &MiniGameDressTheBaseManager::StepDone)
          .Operation("StepMissed", &MiniGameDressTheBaseManager::StepMissed);
    });

void MiniGameDressTheBaseManager::OnCreate() {
  instance = platform::Ref<MiniGameDressTheBaseManager>(this);
}

void MiniGameDressTheBaseManager::OnStart() {
  if (!FindPhase()) return;
  MiniGameTimer::StartTimer(phase_->timeLimit);
  ListenForTimeOut();
}

bool MiniGameDressTheBaseManager::FindPhase() {
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  if (Toast* toast = Toast::Instance()) toast->Reset();
  if (!canvas) {
    platform::DebugLog::Error("dress the base: the scene has no Canvas");
    return false;
  }
  phase_ = CurrentPhase(kGame);
  return phase_ != nullptr;
}

void MiniGameDressTheBaseManager::ListenForTimeOut() {
  MiniGameTimer::timeOut->RemoveAllCallbacks();
  MiniGameTimer::timeOut->AddCallback([this] { TimeOut(); },
                                      platform::Ref<platform::Component>(this));
}

void MiniGameDressTheBaseManager::StepDone() {
  if (!Playing()) return;
  ++stepsDone;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ActionCompleted();
  if (stepsDone < steps) return;
  decided_ = true;
  if (GradeAndRecord() == Quality::Failed) {
    FailDish();
    return;
  }
  Timer::Schedule(this, kEndPause, [this] { PassPhase(); });
}

void MiniGameDressTheBaseManager::StepMissed() {
  if (!Playing()) return;
  MiniGameTimer::passedTime = MiniGameTimer::passedTime + kMissPenalty;
  missed_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_LiquidSound();
}

void MiniGameDressTheBaseManager::TimeOut() {
  if (!Playing()) return;
  decided_ = true;
  GradeAndRecord();
  FailDish();
}

// A miss is what cost the time, so it is the reason, unless the time ran out altogether.
Quality MiniGameDressTheBaseManager::GradeAndRecord() {
  Toast::Stay();
  ExplainedGrade graded = GradeTimeLeft(MiniGameTimer::StopTimer(), phase_->timeLimit, "dressed");
  if (missed_ && graded.reason != kRanOutOfTime) graded.reason = kPouredTooMuch;
  RecordGrade(graded, kDressTheBasePhase);
  platform::DebugLog::Info("KVALITET " + std::string(QualityName(graded.quality)));
  if (Toast* toast = Toast::Instance()) toast->Show(graded);
  return graded.quality;
}

void MiniGameDressTheBaseManager::PassPhase() {
  platform::DebugLog::Info("*********MINIGAME DRESS THE BASE DONE*********");
  MoveToNextPhase();
  if (DishDone()) platform::DebugLog::Info("JELO GOTOVO");
  LoadScene(SceneOfCurrentPhase());
}

void MiniGameDressTheBaseManager::FailDish() {
  EndScreenManager::failed = true;
  Timer::Schedule(this, kEndPause, [this] { LoadScene(kEndGameScene); });
}

void MiniGameDressTheBaseManager::LoadScene(const std::string& sceneName) {
  LoadWithTransition(canvas.get(), sceneName, kGame);
}

}  // namespace bistro
