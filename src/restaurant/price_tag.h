#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bistro {

/// The price on a buy control (on the price's Text), telling before the press whether the
/// wallet covers it. While the coins fall short of the price, the price takes `shortColor`, the
/// control's face shows `shortFace` and the badge `shortBy` says how many coins are missing
/// ("−7"); with enough, the control looks as authored. The code that writes the price gives it
/// through SetCost; the look follows the wallet from frame to frame.
class PriceTag : public platform::ComponentOf<PriceTag> {
 public:
  platform::Ref<platform::Image> face;
  /// The face's sprite while the coins fall short.
  std::string shortFace;
  platform::Color shortColor{1, 0, 0, 1};
  /// The badge, shown only while the coins fall short, and its text.
  platform::Ref<platform::ScreenObject> shortBy;
  platform::Ref<platform::Text> shortByText;

  /// The price in coins, already written into the Text; the look follows at once.
  void SetCost(int cost);
  int cost() const { return cost_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Shows the look for this many coins in the wallet.
  void ShowFor(int coins);

  int cost_ = 0;
  /// The wallet's coins the look was last shown for.
  std::optional<int> shownFor_;
  /// The authored look, kept while the short one shows.
  std::optional<platform::Color> priceColor_;
  std::optional<std::string> faceSprite_;
};

/// Writes the price `cost` into the Text at `path` below `row` and gives it to the PriceTag
/// there, when there is one.
void ShowPriceAt(const platform::ScreenObject& row, std::string_view path, int cost);

}  // namespace bistro
