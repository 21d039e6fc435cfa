#include "minigames/slice/mini_game_slice_manager.h"

#include <string>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/grade_reason.h"
#include "cooking/phase_names.h"
#include "data/ingredient.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "minigames/slice/slice_swipe.h"
#include "minigames/toast.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "platform/scenes/scene.h"
#include "platform/view/camera.h"
#include "shell/timer.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<MiniGameSliceManager> kMiniGameSliceManagerType(
    "MiniGameSliceManager", [](auto& type) {
      type.Field("threshold", &MiniGameSliceManager::threshold)
          .Operation("MouseDown", &MiniGameSliceManager::MouseDown)
          .Operation("MouseUp", &MiniGameSliceManager::MouseUp);
    });

namespace {

platform::Vec3 PointerInWorld() {
  const platform::Vec2 screen = platform::GameRun::Current().input().position();
  return platform::GameRun::Current().cameras().Main().ScreenToWorld({screen.x, screen.y, 0});
}

std::string Text(platform::Vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void Record(const ExplainedGrade& graded) {
  RecordGrade(graded, kSlicePhase);
}

}  // namespace

void MiniGameSliceManager::OnCreate() {
  instance = platform::Ref<MiniGameSliceManager>(this);
}

void MiniGameSliceManager::OnStart() {
  if (Toast* toast = Toast::Instance()) toast->Reset();
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  prefabHolder = canvas ? canvas->Find("PrefabHolder") : nullptr;
  inCreation = GlobalVariables::dishInCreation;
  phase = CurrentPhase("slice");
  if (!phase) return;
  BuildIngredient();
  ListenForTimeOut();
  MiniGameTimer::StartTimer(phase->timeLimit);
  OfferLine(0);
}

void MiniGameSliceManager::BuildIngredient() {
  const Ingredient* ingredient = phase->ingredient;
  if (!prefabHolder || !ingredient) return;
  if (ingredient->prefabSlice.empty()) {
    platform::DebugLog::Error(ingredient->name + " has no template to slice (prefabSlice)");
    return;
  }
  ingredientPrefabInstantiate = ingredient->prefabSlice.Instantiate(*prefabHolder);
  PictureInTutorial<TutorialSlice>(ingredient->prefabSlice);
}

void MiniGameSliceManager::ListenForTimeOut() {
  MiniGameTimer::timeOut->RemoveAllCallbacks();
  MiniGameTimer::timeOut->AddCallback(
      [this] {
        // A phase already graded keeps its grade.
        if (!gameDone) MiniGameFailed({Quality::Failed, kRanOutOfTime});
      },
      platform::Ref<platform::Component>(this));
}

platform::ScreenObject* MiniGameSliceManager::Lines() const {
  return ingredientPrefabInstantiate ? ingredientPrefabInstantiate->Find("Lines") : nullptr;
}

platform::ScreenObject* MiniGameSliceManager::Parts() const {
  return ingredientPrefabInstantiate ? ingredientPrefabInstantiate->Find("Parts") : nullptr;
}

void MiniGameSliceManager::OfferLine(std::size_t index) {
  platform::ScreenObject* lines = Lines();
  if (!lines || index >= lines->childCount()) return;
  activeSliceLine = &lines->child(index);
  activeSliceLine->SetActiveFlag(true);
  if (activeSliceLine->childCount() < 2) return;
  point1 = activeSliceLine->child(0).transform().position();
  point2 = activeSliceLine->child(1).transform().position();
}

void MiniGameSliceManager::MouseDown() {
  mousePos = startPoint = PointerInWorld();
  startPointIndex = StartPointIndex(startPoint, point1, point2);
}

void MiniGameSliceManager::MouseUp() {
  mousePos = PointerInWorld();
  if (!activeSliceLine) return;
  const bool rotated = ActiveLineRotated();
  const float error = MeasureSwipe(rotated);
  platform::DebugLog::Info("DIFF " + std::to_string(error));
  if (error < threshold && !gameDone) Cut(rotated);
}

bool MiniGameSliceManager::ActiveLineRotated() const {
  return IsRotated(activeSliceLine->transform().rotationDegrees().z);
}

float MiniGameSliceManager::MeasureSwipe(bool rotated) const {
  const bool fromPoint1 = startPointIndex == 1;
  if (fromPoint1) {
    platform::DebugLog::Info(Text(startPoint) + " " + Text(point1));
    platform::DebugLog::Info(Text(mousePos) + " " + Text(point2));
  }
  return SwipeError(
      {startPoint, mousePos, fromPoint1 ? point1 : point2, fromPoint1 ? point2 : point1, rotated},
      threshold);
}

void MiniGameSliceManager::Cut(bool rotated) {
  platform::DebugLog::Info("ISECENO");
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_KnifeCut();
  const auto cut = static_cast<std::size_t>(activeSliceLine->childIndex());
  MovePieces(cut, rotated);
  activeSliceLine->SetActiveFlag(false);
  if (cut + 1 >= Lines()->childCount()) {
    MiniGameDone();
  } else {
    OfferLine(cut + 1);
  }
}

void MiniGameSliceManager::MovePieces(std::size_t upTo, bool rotated) {
  platform::ScreenObject* parts = Parts();
  if (!parts) return;
  for (std::size_t i = 0; i <= upTo && i < parts->childCount(); ++i) {
    platform::LayoutRect* rect = platform::LayoutRect::Of(parts->child(i));
    if (!rect) continue;
    platform::Vec3 at = rect->anchoredPosition();
    if (rotated) {
      at.x += kRotatedCutShift;
    } else {
      at.y += kUnrotatedCutShift;
    }
    rect->SetAnchoredPosition(at);
  }
}

void MiniGameSliceManager::MiniGameDone() {
  Toast::Stay();
  const float timeLeft = MiniGameTimer::StopTimer();
  gameDone = true;
  const ExplainedGrade graded = GradeTimeLeft(timeLeft, phase->timeLimit, "cut");
  Record(graded);
  platform::DebugLog::Info("KVALITET " + std::string(QualityName(graded.quality)));
  if (Toast* toast = Toast::Instance()) toast->Show(graded);
  if (graded.quality == Quality::Failed) {
    MiniGameFailed(graded);
  } else {
    Timer::Schedule(this, kEndPause, [this] { PassPhase(); });
  }
}

void MiniGameSliceManager::MiniGameFailed(const ExplainedGrade& failure) {
  gameDone = true;
  Toast::Stay();
  Record(failure);
  if (Toast* toast = Toast::Instance()) toast->Show(failure);
  Timer::Schedule(this, kEndPause, [this] {
    EndScreenManager::failed = true;
    LoadScene(kEndGameScene);
  });
}

void MiniGameSliceManager::PassPhase() {
  platform::DebugLog::Info("MINI IGRA SECKANJE ZAVRSENA");
  MoveToNextPhase();
  LoadScene(SceneOfCurrentPhase());
  if (DishDone()) platform::DebugLog::Info("JELO GOTOOVo");
}

void MiniGameSliceManager::LoadScene(const std::string& sceneName) {
  LoadWithTransition(canvas.get(), sceneName, "slice");
}

}  // namespace bistro
