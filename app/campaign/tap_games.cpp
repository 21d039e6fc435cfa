// The players of the goal-bar games: tap at the right time, tap when it's done, touch and hold.
#include "campaign/phase_common.h"
#include "campaign/phase_player.h"

namespace bistro {
namespace {

constexpr const char* kBar = "Canvas/ProgressBar";

}  // namespace

// Each turn the arrow starts running as the tap button shows; the player watches it and taps
// the button as the arrow reaches the zone's centre.
std::vector<int> PlayTapAtTheRightTime(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (visit.firstVisit) CloseTutorial(eyes, "PopUpTutorialTapAtTheRightTime");
  std::vector<int> grades;
  const int turns = std::max(1, visit.phase.ingredientAmount);
  for (int turn = 0; turn < turns; ++turn) {
    // The big button shows where to tap; a tap on it is the tap zone's.
    const std::string button = "Canvas/TapZone/TapButton";
    if (turn == 0 && !visit.firstVisit && !eyes.AwaitFirstAction("Canvas/TapZone")) break;
    const auto point = eyes.AwaitCue(button);
    if (!point) break;
    GoalBarWatch watch(eyes, kBar, true);
    hand.TapOnMoment(*point, [&] { return watch.Moment(); });
    const int grade = AwaitGrade(eyes);
    if (grade == 0) break;
    grades.push_back(grade);
    if (grade == 1) break;
    eyes.AwaitGone("Canvas/Toast/ToastBg");
  }
  return grades;
}

// The arrow starts a moment after the scene shows; the player taps the button as it reaches
// the zone's centre.
std::vector<int> PlayTapWhenItsDone(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  if (visit.firstVisit) CloseTutorial(eyes, "PopUpTutorialTapWhenItsDone");
  const auto point = eyes.AwaitFirstAction("Canvas/TapZone");
  if (!point) return {};
  GoalBarWatch watch(eyes, kBar, false);
  eyes.player().TapOnMoment(*point, [&] { return watch.Moment(); });
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

// The arrow runs while the finger holds the button; the player lets go as it reaches the
// zone's centre.
std::vector<int> PlayTouchAndHold(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (visit.firstVisit) CloseTutorial(eyes, "PopUpTutorialTouchAndHolder");
  const auto point = eyes.AwaitFirstAction("Canvas/TapZone");
  if (!point) return {};
  hand.Down(*point);
  GoalBarWatch watch(eyes, kBar, false);
  hand.UpOnMoment([&] { return watch.Moment(); });
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

}  // namespace bistro
