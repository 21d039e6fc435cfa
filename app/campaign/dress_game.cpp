// The player of the dressing game: the sauce rubbed on with the ladle, the herbs held over the
// base, the oil poured and lifted in time.
#include "campaign/phase_common.h"
#include "campaign/phase_player.h"
#include "platform/run/game_run.h"

namespace bistro {
namespace {

using platform::Vec2;

constexpr const char* kSteps = "Canvas/Instruction/Steps/";
// Half a rub, as a fraction of the screen's width.
constexpr float kRubFraction = 0.12f;
// The first small move that shows where the grabbed tool sits against the finger.
constexpr float kNudgeFraction = 0.04f;
constexpr int kMostRubs = 200;

// Picks the tool up and carries it so that the tool itself (which the game holds a little off
// the finger) comes over the spot; returns where the finger is to keep the tool there.
std::optional<Vec2> CarryTo(ScreenReading& eyes, const std::string& tool, const std::string& spot) {
  ModelPlayer& hand = eyes.player();
  const platform::ScreenObject* picked = eyes.Object(tool);  // it moves to the canvas when held
  const auto from = eyes.Where(picked);
  if (!from) return std::nullopt;
  hand.Down(*from);
  const float nudge =
      kNudgeFraction * static_cast<float>(platform::GameRun::Current().screen().width());
  hand.MoveTo({from->x, from->y + nudge});
  hand.Frame();  // the move shown
  const auto held = eyes.Where(picked);
  const auto target = eyes.Where(spot);
  if (!held || !target) return std::nullopt;
  const Vec2 offset = *held - hand.finger();
  const Vec2 finger = *target - offset;
  hand.MoveTo(finger);
  return finger;
}

bool Rub(ScreenReading& eyes, Vec2 middle) {
  ModelPlayer& hand = eyes.player();
  const float reach =
      kRubFraction * static_cast<float>(platform::GameRun::Current().screen().width());
  const std::string done = std::string(kSteps) + "Herbs";
  for (int rub = 0; rub < kMostRubs && !eyes.Shown(done); ++rub) {
    hand.MoveTo({middle.x + (rub % 2 ? reach : -reach), middle.y});
  }
  return eyes.Shown(done);
}

}  // namespace

std::vector<int> PlayDressTheBase(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (!eyes.AwaitFirstAction("Canvas/Tray/Ladle")) return {};
  const auto sauce = CarryTo(eyes, "Canvas/Tray/Ladle", "Canvas/Board/SauceLayer");
  const bool rubbed = sauce && Rub(eyes, *sauce);
  hand.Up();
  if (!rubbed) return {};
  hand.Wait(ModelPlayer::kReaction);
  if (!CarryTo(eyes, "Canvas/Tray/Shaker", "Canvas/Board/HerbsSpot")) return {};
  eyes.AwaitCue(std::string(kSteps) + "Oil");
  hand.Up();
  if (!CarryTo(eyes, "Canvas/Tray/Bottle", "Canvas/Board/OilSpot")) return {};
  eyes.AwaitCue("Canvas/Hints/LiftNow");
  hand.Up();
  const int grade = AwaitGrade(eyes);
  return grade ? std::vector<int>{grade} : std::vector<int>{};
}

}  // namespace bistro
