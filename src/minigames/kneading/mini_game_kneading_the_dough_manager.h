#pragma once

#include "minigames/mini_game_of.h"

namespace bistro {

/// The kneading game: the player rubs the dough (Dough) until its kneading animation has played
/// through once, and the phase is graded by the share of the time limit left then. Running out
/// of time records a Failed grade and fails the dish. The phase is decided once: the only later
/// record is a kneading finished after the time-out, graded Failed, which moves nothing on.
///
/// Sits on the root "Canvas" with the scene's MenuManager; the scene has the phase's
/// MiniGameTimer and the grade Toast.
class MiniGameKneadingTheDoughManager : public MiniGameOf<MiniGameKneadingTheDoughManager> {
 public:
  static constexpr MiniGame kGame = MiniGame::Kneading;

  /// The dough has been kneaded through.
  void Done();
  /// The phase timer ran out.
  void TimerExpired();

 protected:
  void OnStart() override;

 private:
  enum class Outcome { Playing, Graded, TimedOut, LateRecorded };

  void GradeKneading();
  void RecordLateKneading();

  Outcome outcome_ = Outcome::Playing;
};

}  // namespace bistro
