/*
 * Answers the rate popup's buttons. A star touch marks the game rated at once and leaves the rest
 * to a routine, which lights the stars, opens the store page and closes the popup after a short
 * delay; declining marks and closes straight away. The mark lives twice, in a run-wide value and
 * in the preferences, and MarkRated sets the two together.
 */
#include "shell/rate.h"

#include "platform/animation/animation_controller.h"
#include "platform/content/component_type.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/prefs/stored_value.h"
#include "platform/ui/image.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

const platform::ComponentType<Rate> kRateType("Rate", [](auto& type) {
  type.Field("storeAddressPrefix", &Rate::storeAddressPrefix)
      .Field("packageIdentifier", &Rate::packageIdentifier)
      .Operation("ShowRateMenu", &Rate::ShowRateMenu)
      .Operation("RateClicked", &Rate::RateClicked)
      .Operation("NoThanks", &Rate::NoThanks);
});

namespace {

constexpr std::string_view kPopUpName = "PopUpRate";
const platform::StoredInt kAlreadyRated("alreadyRated");

platform::ScreenObject* FindInScene(std::string_view name) {
  return platform::Engine::Current().scenes().FindObject(name);
}

// The image of star `number` in the popup, or nullptr.
platform::Image* StarImage(int number) {
  // Star 3, for example, is "Star3" inside "StarBG3"; a missing popup, star or image gives
  // nullptr.
  platform::ScreenObject* popUp = FindInScene(kPopUpName);
  const std::string index = std::to_string(number);
  platform::ScreenObject* star =
      popUp ? popUp->Find("AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + index +
                          "/Star" + index)
            : nullptr;
  return star ? star->Find<platform::Image>() : nullptr;
}

void MarkRated() {
  Rate::alreadyRated = 1;
  kAlreadyRated.Write(1);
}

}  // namespace

void Rate::OnStart() {
  // Joined once here, so a later change to either part does not reach `rateURL`.
  rateURL = storeAddressPrefix + packageIdentifier;
}

void Rate::ShowRateMenu() {
  if (auto* controller = object().Find<platform::AnimationController>()) {
    controller->PlayState("Open");
  }
}

void Rate::RateClicked(int number) {
  // Without this a second touch within the closing delay would start another routine and open the
  // store page again.
  if (rateClicked) return;
  MarkRated();
  rateClicked = true;
  StartRoutine(ActivateStars(number));
}

platform::Routine Rate::ActivateStars(int number) {
  // A touch of 3 lights stars 1 to 3; 0 or 6 skips the lighting, the page and the closing.
  if (number >= 1 && number <= kMostStars) {
    for (int i = 1; i <= number; ++i) {
      if (platform::Image* star = StarImage(i)) star->SetEnabled(true);
    }
    platform::GameRun::Current().urlOpener().Open(rateURL);
    co_await platform::WaitSeconds(kCloseDelay);
    // The popup is looked up after the wait, so no pointer to it is held across the delay.
    HideRateMenu(FindInScene(kPopUpName));
  }
  kAlreadyRated.Write(1);
}

void Rate::NoThanks() {
  MarkRated();
  HideRateMenu(FindInScene(kPopUpName));
}

void Rate::HideRateMenu(platform::ScreenObject* menu) {
  platform::ScreenObject* canvas = FindInScene("Canvas");
  MenuManager* manager = canvas ? canvas->Find<MenuManager>() : nullptr;
  if (manager) manager->ClosePopUpMenu(menu);
}

}  // namespace bistro
