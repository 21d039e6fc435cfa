// The player of the mixing game.
#include <cmath>
#include <limits>

#include "campaign/phase_common.h"
#include "campaign/phase_player.h"

namespace bistro {
namespace {

constexpr int kTaps = 3;

// The angle the object is turned to on the screen, in degrees (the knob and its zone turn
// inside the same circle).
std::optional<double> Turned(const ScreenReading& eyes, const std::string& path) {
  const platform::ScreenObject* object = eyes.Object(path);
  if (!object || !object->activeInTree()) return std::nullopt;
  return object->transform().localRotationDegrees().z;
}

double Wrapped(double degrees) {
  return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

// When the turning knob reaches the zone's centre, from its speed and sense of turning as
// watched so far; each call is one more look.
class KnobWatch {
 public:
  explicit KnobWatch(ScreenReading& eyes) : eyes_(eyes) {}

  double Moment() {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const auto knob = Turned(eyes_, "Canvas/GoalCircle/Knob");
    const auto zone = Turned(eyes_, "Canvas/GoalCircle/Zone");
    if (!knob || !zone) return kNever;
    const double now = eyes_.player().now();
    if (lastTime_ >= 0 && now > lastTime_) {
      double turned = Wrapped(*knob - lastKnob_);
      if (turned > 180) turned -= 360;
      if (turned != 0) velocity_ = turned / (now - lastTime_);
    }
    lastKnob_ = *knob;
    lastTime_ = now;
    if (velocity_ == 0) return kNever;
    const double ahead = velocity_ > 0 ? Wrapped(*zone - *knob) : Wrapped(*knob - *zone);
    return now + ahead / std::abs(velocity_);
  }

 private:
  ScreenReading& eyes_;
  double lastKnob_ = 0;
  double lastTime_ = -1;
  double velocity_ = 0;  // degrees per second, signed
};

}  // namespace

// Three taps on the button, each as the knob reaches the zone; after each of the first two the
// zone jumps and the knob turns back, and the player reacts to the new zone.
std::vector<int> PlayMixFood(const PhaseVisit& visit) {
  ScreenReading& eyes = visit.eyes;
  ModelPlayer& hand = eyes.player();
  if (visit.firstVisit) CloseTutorial(eyes, "PopUpTutorialMixFood");
  const auto point = eyes.AwaitFirstAction("Canvas/TapZone");
  if (!point) return {};
  std::vector<int> grades;
  for (int tap = 0; tap < kTaps; ++tap) {
    if (tap > 0) hand.Wait(ModelPlayer::kReaction);
    KnobWatch watch(eyes);
    hand.DownOnMoment(*point, [&] { return watch.Moment(); });
    hand.Frame();  // the press reaches the game
    // The grade shows at once; one the toast does not show is unseen (0), a fault of the game
    // the table makes plain, and the knob turning back tells the player the stir was taken.
    const int grade = ShownGrade(eyes);
    hand.LiftAfterTap();
    grades.push_back(grade);
    if (grade == 1) break;
  }
  return grades;
}

}  // namespace bistro
