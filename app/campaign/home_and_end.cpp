/*
 * Takes the player through the two screens that lead to the restaurant, by waiting for a control,
 * tapping it and awaiting the scene load. A control or load that does not come ends the visit with
 * false or nullopt. On the end screen the results are read on the way, before the tap that leaves
 * it.
 */
#include "campaign/home_and_end.h"

#include <cstdlib>
#include <vector>

#include "platform/ui/image.h"

namespace bistro {
namespace {

constexpr int kMostSteps = 10;
const std::string kRestaurant = "GroceriesAndRestaurant";
const std::string kScore = "Canvas/DishFinished/Score/ProgressBarHolder/ProgressBar";
// The bar counts as filled once its fill has stood this long.
constexpr double kFilledFor = 0.5;

float BarFill(const ScreenReading& eyes) {
  const platform::ScreenObject* bar = eyes.Object(kScore);
  const auto* image = bar ? bar->Find<platform::Image>() : nullptr;
  return image ? image->fillAmount() : 0;
}

int LitStars(const ScreenReading& eyes) {
  int lit = 0;
  for (const char* star : {"/1Star/#0", "/2Star/#0", "/3Star/#0"}) lit += eyes.Shown(kScore + star);
  return lit;
}

bool TapWhenReady(ScreenReading& eyes, const std::string& path) {
  const auto point = eyes.AwaitFirstAction(path);
  if (point) eyes.player().Tap(*point);
  return point.has_value();
}

}  // namespace

bool LeaveHome(ScreenReading& eyes) {
  if (!eyes.AwaitLoad("HomeScene")) return false;
  // Play must stay last: a tap on the last entry awaits the restaurant, a tap on the others goes
  // round again.
  const std::vector<std::string> ready = {
      "Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks",
      "Canvas/PopUps/PopUpDailyReward/Holder/TakeReward", "Canvas/PlayButton"};
  for (int step = 0; step < kMostSteps; ++step) {
    const auto which = eyes.AwaitFirstActionOnAny(ready);
    if (!which) return false;
    const auto point = eyes.Touchable(ready[*which]);
    // The button can have stopped being touchable since it was seen; looking again uses up one of
    // the steps.
    if (!point) continue;
    eyes.player().Tap(*point);
    if (*which == ready.size() - 1) return eyes.AwaitLoad(kRestaurant);
  }
  return false;
}

std::optional<CookingEnd> LeaveEndScreen(ScreenReading& eyes) {
  CookingEnd end;
  ModelPlayer& hand = eyes.player();
  hand.Wait(ModelPlayer::kFirstAction);
  end.failed = eyes.Shown("Canvas/DishFailed");
  if (end.failed) {
    if (!TapWhenReady(eyes, "Canvas/TopUI/ButtonOK")) return std::nullopt;
  } else {
    // The bar fills after a pause, lighting the stars it passes.
    float fill = -1;
    double since = hand.now();
    hand.WaitFor(
        [&] {
          // Each change restarts the clock: a fill that last changed at 12.0 s ends the wait at
          // about 12.5 s. The start value of -1 makes the first look count as a change.
          if (const float now = BarFill(eyes); now != fill) {
            fill = now;
            since = hand.now();
          }
          return fill > 0 && hand.now() - since >= kFilledFor;
        },
        ScreenReading::kPatience);
    // The result of the wait is not tested, so after a timeout the stars lit by then are counted.
    end.stars = LitStars(eyes);
    if (!TapWhenReady(eyes, "Canvas/DishFinished/Reward/TakeRewardButton")) return std::nullopt;
    end.coins = std::atoi(eyes.SettledText("Canvas/TopUI/Coins/Amount").c_str());
    end.starsInAll = std::atoi(eyes.SettledText("Canvas/TopUI/Stars/Amount").c_str());
    if (!TapWhenReady(eyes, "Canvas/TopUI/BackButton")) return std::nullopt;
  }
  if (!eyes.AwaitLoad(kRestaurant)) return std::nullopt;
  return end;
}

}  // namespace bistro
