#include "minigames/drag_the_ingredients/mini_game_drag_the_ingredients_manager.h"

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/grade_reason.h"
#include "cooking/phase_names.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/scenes/scene.h"
#include "shell/timer.h"
#include "sound/sound_manager.h"

namespace bistro {

using minigame_paths::kVersionPrefabHolder;

namespace {

constexpr std::string_view kItemMark = "Start";

}  // namespace

// The manager sits on the root "Canvas"; the template's holder lies below it.
const platform::ComponentType<MiniGameDragTheIngredientsManager>
    kMiniGameDragTheIngredientsManagerType("MiniGameDragTheIngredientsManager", [](auto& type) {
      type.RequiresPath(kVersionPrefabHolder);
    });

void MiniGameDragTheIngredientsManager::OnCreate() {
  instance = platform::Ref<MiniGameDragTheIngredientsManager>(this);
}

void MiniGameDragTheIngredientsManager::OnStart() {
  if (!FindPhase()) return;
  BuildTemplate();
  MiniGameTimer::StartTimer(phase_->timeLimit);
  ListenForTimeOut();
}

bool MiniGameDragTheIngredientsManager::FindPhase() {
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  if (Toast* toast = Toast::Instance()) toast->Reset();
  inCreation = GlobalVariables::dishInCreation;
  if (!canvas) {
    platform::DebugLog::Error("drag the ingredients: the scene has no Canvas");
    return false;
  }
  phase_ = CurrentPhase("drag the ingredients");
  return phase_ != nullptr;
}

void MiniGameDragTheIngredientsManager::BuildTemplate() {
  platform::ScreenObject* holder = canvas->Find(kVersionPrefabHolder);
  if (!holder || phase_->gameVersionPrefab.empty()) {
    platform::DebugLog::Error("drag the ingredients: the phase has no template to drag in");
    return;
  }
  prefab = phase_->gameVersionPrefab.Instantiate(*holder);
  if (!prefab) return;
  PictureInTutorial<TutorialDragTheIngredients>(phase_->gameVersionPrefab);
  for (std::size_t i = 0; i < prefab->childCount(); ++i) {
    if (prefab->child(i).name().find(kItemMark) != std::string::npos) ++ingredientsToDrag;
  }
}

void MiniGameDragTheIngredientsManager::ListenForTimeOut() {
  MiniGameTimer::timeOut->RemoveAllCallbacks();
  MiniGameTimer::timeOut->AddCallback([this] { TimeOut(); },
                                      platform::Ref<platform::Component>(this));
}

void MiniGameDragTheIngredientsManager::TimeOut() {
  if (outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::TimedOut;
  MiniGameFailed(kRanOutOfTime);
}

void MiniGameDragTheIngredientsManager::IngredientDragged() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_DragIngredientCompletedSound();
  --ingredientsToDrag;
  if (ingredientsToDrag > 0 || completed_ || !phase_) return;
  completed_ = true;
  if (outcome_ == Outcome::Playing) {
    MiniGameDone();
    return;
  }
  // Completed after the time-out: the late grade is recorded and shown, the failure that is
  // already on its way stands.
  GradeAndRecord();
}

ExplainedGrade MiniGameDragTheIngredientsManager::GradeAndRecord() {
  Toast::Stay();
  const float timeLeft = MiniGameTimer::StopTimer();
  const ExplainedGrade graded = GradeTimeLeft(timeLeft, phase_->timeLimit, "placed");
  RecordGrade(graded, kDragTheIngredientsPhase);
  platform::DebugLog::Info("KVALITET " + std::string(QualityName(graded.quality)));
  if (Toast* toast = Toast::Instance()) toast->Show(graded);
  return graded;
}

void MiniGameDragTheIngredientsManager::MiniGameDone() {
  outcome_ = Outcome::Graded;
  const ExplainedGrade graded = GradeAndRecord();
  if (graded.quality == Quality::Failed) {
    Toast::Stay();
    MiniGameFailed(graded.reason);
    return;
  }
  Timer::Schedule(this, kEndPause, [this] { PassPhase(); });
}

void MiniGameDragTheIngredientsManager::MiniGameFailed(const std::string& reason) {
  Toast::Stay();
  EndScreenManager::failed = true;
  if (Toast* toast = Toast::Instance()) toast->Show({Quality::Failed, reason});
  Timer::Schedule(this, kEndPause, [this] { LoadScene(kEndGameScene); });
}

void MiniGameDragTheIngredientsManager::PassPhase() {
  platform::DebugLog::Info("*********MINIGAME DRAG THE INGREDIENTS DONE*********");
  MoveToNextPhase();
  LoadScene(SceneOfCurrentPhase());
  if (DishDone()) platform::DebugLog::Info("Jelo gotovo!");
}

void MiniGameDragTheIngredientsManager::LoadScene(const std::string& sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "drag the ingredients");
}

}  // namespace bistro
