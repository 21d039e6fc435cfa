#pragma once

#include "cooking/grade_reason.h"
#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The slicing game: the ingredient shows its cut lines one at a time, and the player swipes
/// along each from one end to the other. Every accepted swipe moves the cut pieces apart and
/// offers the next line; the phase is graded by the time left when the last line is cut, and
/// running out of time fails the dish. The phase is decided once: after the grade or the
/// failure no swipe is accepted and nothing more is recorded.
///
/// The scene has "PrefabHolder" under "Canvas" (empty: the ingredient's slicing template is
/// built into it), a press-and-release area whose press calls MouseDown and whose release
/// calls MouseUp, and the phase's MiniGameTimer.
class MiniGameSliceManager : public platform::ComponentOf<MiniGameSliceManager> {
 public:
  /// From the last grade or the failure to the next scene.
  static constexpr float kEndPause = 3.8f;
  /// How far a cut moves each piece it frees, in canvas units: down for an unrotated line,
  /// left for a rotated one.
  static constexpr float kUnrotatedCutShift = -30;
  static constexpr float kRotatedCutShift = -10;

  /// The live manager, set when the component is created; nullptr once it is destroyed.
  static MiniGameSliceManager* Instance() { return instance.get().get(); }

  /// The largest accepted swipe error, in world units.
  float threshold = 1;
  Dish* inCreation = nullptr;
  /// The line offered now, and the world positions of its two ends.
  platform::Ref<platform::ScreenObject> activeSliceLine;
  platform::Vec3 point1;
  platform::Vec3 point2;
  platform::Ref<platform::ScreenObject> canvas;
  platform::Ref<platform::ScreenObject> prefabHolder;
  /// 1: the swipe began nearer point1; 2: nearer point2.
  int startPointIndex = 1;
  /// World position of the press.
  platform::Vec3 startPoint;
  platform::Ref<platform::ScreenObject> ingredientPrefabInstantiate;
  /// World position of the latest press or release.
  platform::Vec3 mousePos;
  /// The phase was graded or failed; no cut is accepted any more.
  bool gameDone = false;

  /// The press of the swipe area: remembers where the swipe starts.
  void MouseDown();
  /// The release of the swipe area: cuts the offered line when the swipe ran along it.
  void MouseUp();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline platform::RunStatic<platform::Ref<MiniGameSliceManager>> instance{};

  void BuildIngredient();
  void ListenForTimeOut();
  platform::ScreenObject* Lines() const;
  platform::ScreenObject* Parts() const;
  /// Activates child `index` of "Lines" and reads its ends.
  void OfferLine(std::size_t index);
  bool ActiveLineRotated() const;
  float MeasureSwipe(bool rotated) const;
  void Cut(bool rotated);
  void MovePieces(std::size_t upTo, bool rotated);
  void MiniGameDone();
  /// The time-out, or a Failed grade: `failure` is the Failed record and its reason.
  void MiniGameFailed(const ExplainedGrade& failure);
  void PassPhase();
  void LoadScene(const std::string& sceneName);

  /// The phase being played, read when the game starts.
  const DishCreationPhase* phase = nullptr;
};

}  // namespace bistro
