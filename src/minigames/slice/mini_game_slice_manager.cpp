#include "minigames/slice/mini_game_slice_manager.h"

#include <string>

#include "cooking/grade_reason.h"
#include "data/ingredient.h"
#include "minigames/scene_paths.h"
#include "minigames/slice/slice_swipe.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/content/component_type.h"
#include "platform/input/pointer_input.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "platform/view/camera.h"
#include "settings/play_settings.h"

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

}  // namespace

void MiniGameSliceManager::OnStart() {
  if (!FindScene()) return;
  prefabHolder = canvas->Find(minigame_paths::kPrefabHolder);
  // Has to precede OfferLine, which looks for "Lines" inside the ingredient built here. If nothing
  // was built, no line is offered and MouseUp returns early.
  BuildIngredient();
  StartPhaseTimer([this] { TimeOut(); });
  OfferLine(0);
}

void MiniGameSliceManager::BuildIngredient() {
  const Ingredient* ingredient = phase()->ingredient;
  if (!prefabHolder || !ingredient) return;
  if (ingredient->prefabSlice.empty()) {
    platform::DebugLog::Error(ingredient->name + " has no template to slice (prefabSlice)");
    return;
  }
  ingredientPrefabInstantiate = ingredient->prefabSlice.Instantiate(*prefabHolder);
  PictureInTutorial<TutorialSlice>(ingredient->prefabSlice);
}

// A phase already graded keeps its grade.
void MiniGameSliceManager::TimeOut() {
  if (gameDone) return;
  gameDone = true;
  TimeOutPhase();
}

platform::ScreenObject* MiniGameSliceManager::Lines() const {
  return ingredientPrefabInstantiate ? ingredientPrefabInstantiate->Find("Lines") : nullptr;
}

platform::ScreenObject* MiniGameSliceManager::Parts() const {
  return ingredientPrefabInstantiate ? ingredientPrefabInstantiate->Find("Parts") : nullptr;
}

void MiniGameSliceManager::OfferLine(std::size_t index) {
  platform::ScreenObject* lines = Lines();
  // An index past the last line changes nothing, so the line offered before stays the active one.
  if (!lines || index >= lines->childCount()) return;
  activeSliceLine = &lines->child(index);
  activeSliceLine->SetActiveFlag(true);
  if (activeSliceLine->childCount() < 2) return;
  point1 = activeSliceLine->child(0).transform().position();
  point2 = activeSliceLine->child(1).transform().position();
}

void MiniGameSliceManager::MouseDown() {
  mousePos = startPoint = PointerInWorld();
  // The nearer end is fixed at the press, because by the release mousePos has moved on and the
  // direction of the swipe could not be told from it.
  startPointIndex = StartPointIndex(startPoint, point1, point2);
}

void MiniGameSliceManager::MouseUp() {
  mousePos = PointerInWorld();
  if (!activeSliceLine) return;
  const bool rotated = ActiveLineRotated();
  const float error = MeasureSwipe(rotated);
  platform::DebugLog::Info("DIFF " + std::to_string(error));
  // The comparison is strict. With a threshold of 1, a press 0.3 off and a release 0.4 off give
  // 0.7 and cut the line; 0.6 and 0.6 give 1.2 and do not, unless SwipeError forgives the swipe to
  // 0.5, which passes only while threshold is above 0.5.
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
  // The ends are swapped when the press was nearer point2, so a line can be swiped in either
  // direction with the same error.
  return SwipeError(
      {startPoint, mousePos, fromPoint1 ? point1 : point2, fromPoint1 ? point2 : point1, rotated},
      threshold);
}

void MiniGameSliceManager::Cut(bool rotated) {
  platform::DebugLog::Info("ISECENO");
  PlayActionSound();
  play_settings::Pulse(platform::FeelMoment::Cut);
  // The line's position among its siblings doubles as the number of the last piece this cut frees.
  const auto cut = static_cast<std::size_t>(activeSliceLine->childIndex());
  MovePieces(cut, rotated);
  activeSliceLine->SetActiveFlag(false);
  if (cut + 1 >= Lines()->childCount()) {
    MiniGameDone();
  } else {
    OfferLine(cut + 1);
  }
}

// Shifts all pieces from 0 to upTo again at each cut, so the gaps add up. After three unrotated
// cuts piece 0 has moved by -90, piece 1 by -60 and piece 2 by -30, while later pieces have not
// moved. A piece without a LayoutRect is skipped.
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
  const ExplainedGrade graded = GradeByTimeLeft();
  // Set before DecidePhase, so a time-out that follows finds the phase closed and cannot fail it.
  gameDone = true;
  DecidePhase(graded);
}

}  // namespace bistro
