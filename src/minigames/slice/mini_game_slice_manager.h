#pragma once

#include "minigames/mini_game_of.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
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
class MiniGameSliceManager : public MiniGameOf<MiniGameSliceManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::Slice;
  /// How far a cut moves each piece it frees, in canvas units: down for an unrotated line,
  /// left for a rotated one.
  static constexpr float kUnrotatedCutShift = -30;
  static constexpr float kRotatedCutShift = -10;

  /// The largest accepted swipe error, in world units.
  float threshold = 1;
  /// The line offered now, and the world positions of its two ends.
  platform::Ref<platform::ScreenObject> activeSliceLine;
  platform::Vec3 point1;
  platform::Vec3 point2;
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
  void OnStart() override;

 private:
  void BuildIngredient();
  void TimeOut();
  platform::ScreenObject* Lines() const;
  platform::ScreenObject* Parts() const;
  /// Activates child `index` of "Lines" and reads its ends.
  void OfferLine(std::size_t index);
  bool ActiveLineRotated() const;
  float MeasureSwipe(bool rotated) const;
  void Cut(bool rotated);
  void MovePieces(std::size_t upTo, bool rotated);
  void MiniGameDone();
};

}  // namespace bistro
