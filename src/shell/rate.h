#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The rate prompt, on the rate popup "PopUpRate": five star buttons and a decline button.
/// Touching a star lights the stars up to it, opens the game's store page and closes the
/// popup; touching one or declining marks the game rated for good ("alreadyRated" = 1). The
/// home screen's manager opens the prompt by itself (RateStartRules).
class Rate : public platform::ComponentOf<Rate> {
 public:
  /// The automatic prompt opens on a start count above this.
  static constexpr int kStartsBeforePrompt = 5;
  /// From a star touch until the popup closes.
  static constexpr float kCloseDelay = 0.5f;
  static constexpr int kMostStars = 5;

  /// The store's app page address without the package (authored).
  std::string storeAddressPrefix;
  /// The application's package identifier (authored).
  std::string packageIdentifier;
  /// The store page: the prefix followed by the package, built when the component starts.
  std::string rateURL;
  /// A star was touched on this popup; later touches are ignored.
  bool rateClicked = false;

  /// The start count read by the home screen's manager.
  static inline platform::RunStatic<int> appStartedNumber{0};
  /// 1 once the player has rated or declined, else 0.
  static inline platform::RunStatic<int> alreadyRated{0};

  /// Plays the state "Open" on the controller of the popup.
  void ShowRateMenu();
  /// The touch of star `number` (1 to 5); any other number lights and opens nothing.
  void RateClicked(int number);
  /// Declines: marks the game rated and closes the popup.
  void NoThanks();
  /// Closes `menu` through the screen manager on the scene's "Canvas".
  void HideRateMenu(platform::ScreenObject* menu);

  platform::Routine ActivateStars(int number);

 protected:
  void OnStart() override;
};

}  // namespace bistro
