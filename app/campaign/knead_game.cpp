// The player of the kneading game.
#include "campaign/phase_common.h"
#include "campaign/phase_player.h"
#include "platform/run/game_run.h"

namespace bistro {
namespace {

// Half a stroke, as a fraction of the screen's width: well inside the dough.
constexpr float kStrokeFraction = 0.15f;

}  // namespace

// The finger lands on the dough, which picks up the rolling pin there, and rubs back and forth
// across the dough in straight strokes until the grade shows.
std::vector<int> PlayKneading(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (visit.firstVisit) {
    CloseTutorial(eyes, "PopUpTutorialKneadingTheDough");
  } else {
    hand.Wait(ModelPlayer::kFirstAction);
  }
  const auto middle = eyes.Where("Canvas/Dough");
  if (!middle) return {};
  const float reach =
      kStrokeFraction * static_cast<float>(platform::GameRun::Current().screen().width());
  const platform::Vec2 ends[] = {{middle->x - reach, middle->y}, {middle->x + reach, middle->y}};
  hand.Down(*middle);
  for (int stroke = 0; ShownGrade(eyes) == 0 && hand.fingerDown(); ++stroke) {
    if (stroke > 100) break;
    hand.MoveTo(ends[stroke % 2]);
  }
  hand.Up();
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

}  // namespace bistro
