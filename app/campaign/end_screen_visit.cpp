#include "campaign/end_screen_visit.h"

#include <cstdlib>

#include "platform/ui/image.h"

namespace bistro {
namespace {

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

}  // namespace

std::optional<CookingEnd> LeaveEndScreen(ScreenReading& eyes) {
  CookingEnd end;
  ModelPlayer& hand = eyes.player();
  hand.Wait(ModelPlayer::kFirstAction);
  end.failed = eyes.Shown("Canvas/DishFailed");
  if (!end.failed) {
    // The bar fills after a pause, lighting the stars it passes.
    hand.WaitFor([&] { return BarFill(eyes) > 0; }, ScreenReading::kPatience);
    hand.WaitUntilStill<float>([&] { return BarFill(eyes); }, kFilledFor, ScreenReading::kPatience);
    end.stars = LitStars(eyes);
    if (!TapWhenReady(eyes, "Canvas/DishFinished/Reward/TakeRewardButton")) return std::nullopt;
  }
  end.coins = std::atoi(eyes.SettledText("Canvas/TopUI/Coins/Amount").c_str());
  end.starsInAll = std::atoi(eyes.SettledText("Canvas/TopUI/Stars/Amount").c_str());
  // Back reopens the dish's screen; a failed dish's OK opens the menu picker.
  if (!TapWhenReady(eyes, end.failed ? "Canvas/TopUI/ButtonOK" : "Canvas/TopUI/BackButton")) {
    return std::nullopt;
  }
  if (!eyes.AwaitLoad("GroceriesAndRestaurant")) return std::nullopt;
  return end;
}

}  // namespace bistro
