// The player of the dragging game.
#include "campaign/phase_common.h"
#include "campaign/phase_player.h"

namespace bistro {
namespace {

constexpr const char* kBoard = "Canvas/VersionPrefabHolder/#0";
constexpr std::string_view kItem = "Start";
constexpr std::string_view kSpot = "Spot";

// The first ingredient still waiting on the tray: a "Start…" child of the board (a placed one
// has moved onto its spot).
std::optional<std::string> WaitingIngredient(const ScreenReading& eyes) {
  const platform::ScreenObject* board = eyes.Object(kBoard);
  if (!board) return std::nullopt;
  for (std::size_t i = 0; i < board->childCount(); ++i) {
    const platform::ScreenObject& item = board->child(i);
    if (item.activeInTree() && item.name().starts_with(kItem)) return item.name();
  }
  return std::nullopt;
}

}  // namespace

// Each ingredient on the tray is dragged onto its spot on the board, one after the other.
std::vector<int> PlayDragTheIngredients(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  const std::string board = kBoard;
  if (visit.firstVisit) CloseTutorial(eyes, "PopUpTutorialDragIngredients");
  hand.WaitFor([&] { return WaitingIngredient(eyes).has_value(); }, ScreenReading::kPatience);
  bool first = !visit.firstVisit;
  while (ShownGrade(eyes) == 0) {
    const auto item = WaitingIngredient(eyes);
    if (!item) break;
    const std::string spot = board + "/" + std::string(kSpot) + item->substr(kItem.size());
    const auto from =
        first ? eyes.AwaitFirstAction(board + "/" + *item) : eyes.Where(board + "/" + *item);
    first = false;
    const auto to = eyes.Where(spot);
    if (!from || !to) break;
    hand.Swipe(*from, *to);
    hand.Frame();
    if (WaitingIngredient(eyes) == item) hand.Wait(ModelPlayer::kReaction);  // it slid back
  }
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

}  // namespace bistro
