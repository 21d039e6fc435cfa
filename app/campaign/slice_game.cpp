// The player of the slicing game.
#include "campaign/phase_common.h"
#include "campaign/phase_player.h"

namespace bistro {
namespace {

constexpr const char* kLines = "Canvas/PrefabHolder/#0/Lines";

// The line offered now: the first active one.
std::optional<std::string> OfferedLine(const ScreenReading& eyes) {
  const platform::ScreenObject* lines = eyes.Object(kLines);
  if (!lines) return std::nullopt;
  for (std::size_t i = 0; i < lines->childCount(); ++i) {
    if (lines->child(i).activeInTree()) return std::string(kLines) + "/#" + std::to_string(i);
  }
  return std::nullopt;
}

}  // namespace

// Each line shows in turn; the player swipes along it from its first end marker to its second,
// the first line as the scene shows, each next one as it appears.
std::vector<int> PlaySlice(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (visit.firstVisit) {
    CloseTutorial(eyes, "PopUpTutorialSliceFood");
  } else {
    hand.Wait(ModelPlayer::kFirstAction);
  }
  bool first = true;
  while (ShownGrade(eyes) == 0) {
    std::optional<std::string> line;
    if (!hand.WaitFor([&] { return (line = OfferedLine(eyes)) || ShownGrade(eyes); },
                      ScreenReading::kPatience) ||
        !line) {
      break;
    }
    if (!first) eyes.AwaitCue(*line);
    first = false;
    const auto from = eyes.Where(*line + "/#0");
    const auto to = eyes.Where(*line + "/#1");
    if (!from || !to) break;
    hand.Swipe(*from, *to);
    // The cut shows at once: the line goes and the next one (or the grade) comes.
    hand.WaitFor([&] { return !eyes.Shown(*line) || ShownGrade(eyes); }, 2 * hand.frameStep());
    if (eyes.Shown(*line) && ShownGrade(eyes) == 0) hand.Wait(ModelPlayer::kReaction);
  }
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

}  // namespace bistro
