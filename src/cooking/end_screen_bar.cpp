// The end screen's quality bar: after a pause it fills to the final quality in small steps,
// and lights each star the dish earned as the fill passes its goal, sending it to the counter;
// the same star under the title lights then and stays, so the screen keeps showing what was
// earned once the bar's stars have flown.

#include "common/screen_writes.h"
#include "cooking/end_screen_contract.h"
#include "cooking/end_screen_manager.h"
#include "cooking/end_screen_score.h"
#include "cooking/global_variables.h"
#include "data/star_fly_to_point.h"
#include "platform/ui/image.h"

namespace bistro {

namespace contract = end_screen_contract;

namespace {

constexpr float kFillStep = 0.01f;

}  // namespace

// The share grows in single precision, so the fill takes 101 steps and ends about 1 % past the
// final quality.
platform::Routine EndScreenManager::fillQualityBar(float finalQuality) {
  co_await platform::WaitSeconds(kBarFillDelay);
  float a = 0;
  while (true) {
    co_await platform::WaitSeconds(kBarStepPause);
    a += kFillStep;
    const float fill = finalQuality / (1 / a);
    ShowStarsReached(fill, a >= 1);
    platform::ScreenObject* bar = canvas ? canvas->Find(contract::kProgressBar) : nullptr;
    if (auto* image = bar ? bar->Find<platform::Image>() : nullptr) image->SetFillAmount(fill);
    if (a >= 1) co_return;
  }
}

// A lit star flies again at every later step, each flight from where the star stands.
void EndScreenManager::ShowStarsReached(float fill, bool lastStep) {
  const Dish* dish = GlobalVariables::dishInCreation;
  if (!dish) return;
  platform::Ref<platform::ScreenObject>* stars[] = {&star1, &star2, &star3};
  for (int star = 1; star <= 3; ++star) {
    platform::ScreenObject* marker = stars[star - 1]->get();
    if (!marker || marker->childCount() == 0) continue;
    if (!StarShowsLit(star, starsEarned, fill, GoalOfStar(dish->goals, star), lastStep)) continue;
    marker->child(0).SetActiveFlag(true);
    if (auto* flight = marker->Find<StarFlyToPoint>()) flight->Fly();
    LightTitleStar(star);
  }
}

void EndScreenManager::LightTitleStar(int star) {
  platform::ScreenObject* title = Below(contract::kTitleStars[star - 1]);
  if (!title || title->childCount() == 0 || title->child(0).activeFlag()) return;
  ShowWithFlourish(title->child(0));
}

}  // namespace bistro
