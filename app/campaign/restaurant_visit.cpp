#include "campaign/restaurant_visit.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/run/game_run.h"

namespace bistro {
namespace {

const std::string kTutorial = "Canvas/BuildingsScreen/Tutorial/";
const std::string kMenusButton = "Canvas/BuildingsScreen/MenusButton";
const std::string kBackButton = "Canvas/TopUI/BackButton";
const std::string kShop = "Canvas/GroceriesAndAppliancesShopScreen";
const std::string kPicker = "Canvas/MenuPicker";
const std::string kCards = "Canvas/MenuPicker/MenusHolder/Content/#";
const std::string kArrows = "Canvas/MenuPicker/MenusHolder/Arrow";
const std::string kDishScreen = "Canvas/DishInformationScreen";
const std::string kRows = "Canvas/DishInformationScreen/DishHolder/Content/Row";
const std::string kCoins = "Canvas/TopUI/Coins/Amount";
constexpr int kRowCount = 6;
constexpr int kMostSteps = 40;
// The longest a card's cover takes to lift.
constexpr double kCoverLifts = 1.5;

int Number(const std::string& text) {
  return std::atoi(text.c_str());
}

std::string Card(std::size_t menu) {
  return kCards + std::to_string(menu);
}

}  // namespace

Errand RestaurantVisit::Fail(Errand errand, std::string why) {
  why_ = std::move(why);
  return errand;
}

// The tutorial's pages come one after another over the front (the last over the shop it
// opens), each with its button; the shop is closed with the back button.
bool RestaurantVisit::ReachFront() {
  for (int step = 0; step < kMostSteps; ++step) {
    std::vector<std::string> ready = {kTutorial + "1/ClaimButton", kTutorial + "2/GroceriesShop",
                                      kTutorial + "4/ClaimButton", kTutorial + "3/CloseButton"};
    if (eyes_.Shown(kShop)) ready.push_back(kBackButton);
    ready.push_back(kMenusButton);
    const auto which = eyes_.AwaitFirstActionOnAny(ready);
    if (!which) return false;
    const auto point = eyes_.Touchable(ready[*which]);
    if (!point) continue;  // covered meanwhile: look again
    if (ready[*which] == kMenusButton) return true;
    eyes_.player().Tap(*point);
  }
  return false;
}

std::size_t RestaurantVisit::CentredCard(std::size_t menus) const {
  const float middle = static_cast<float>(platform::GameRun::Current().screen().width()) / 2;
  std::size_t best = 0;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < menus; ++i) {
    const auto where = eyes_.Where(Card(i));
    if (where && std::abs(where->x - middle) < nearest) {
      nearest = std::abs(where->x - middle);
      best = i;
    }
  }
  return best;
}

bool RestaurantVisit::AwaitCardsStill(std::size_t menus) {
  std::vector<std::optional<platform::Vec2>> last;
  const bool still = eyes_.player().WaitFor(
      [&] {
        std::vector<std::optional<platform::Vec2>> now;
        for (std::size_t i = 0; i < menus; ++i) now.push_back(eyes_.Where(Card(i)));
        return std::exchange(last, now) == now;
      },
      ScreenReading::kPatience);
  if (still) eyes_.player().Wait(ModelPlayer::kFirstAction);
  return still;
}

bool RestaurantVisit::ShowCard(std::size_t menu, std::size_t menus) {
  // The picker is on top when its arrows take touches; a dish's screen over it, or the front,
  // leaves only the back button.
  const std::vector<std::string> arrows = {kArrows + "Right", kArrows + "Left"};
  if (!eyes_.AwaitFirstActionOnAny({arrows[0], arrows[1], kBackButton})) return false;
  // Looked at once the screen has settled (a picker opened on arrival comes a moment later).
  if (!eyes_.Touchable(arrows[0]) && !eyes_.Touchable(arrows[1])) {
    if (eyes_.Shown(kDishScreen)) {
      // Back from a dish's screen shows the picker (built first if it was not yet).
      eyes_.player().Tap(*eyes_.Touchable(kBackButton));
    } else if (!ReachFront() || !TapWhenReady(eyes_, kMenusButton)) {
      return false;
    }
  }
  for (int step = 0; step < kMostSteps; ++step) {
    // The cards slide in, and slide on at each arrow: the player waits until they stand still.
    if (!AwaitCardsStill(menus)) return false;
    const std::size_t centred = CentredCard(menus);
    if (centred == menu) return true;
    const auto arrow = eyes_.Touchable(kArrows + (centred < menu ? "Right" : "Left"));
    if (!arrow) return false;
    eyes_.player().Tap(*arrow);
  }
  return false;
}

Errand RestaurantVisit::OpenMenu(std::size_t menu, std::size_t menus) {
  if (!ShowCard(menu, menus)) return Fail(Errand::Stuck, "the menu picker did not show the card");
  // A menu opened by its stars lifts its cover as its card first comes to the middle.
  const std::string cover = Card(menu) + "/MenuLocked";
  if (!eyes_.player().WaitFor([&] { return !eyes_.Shown(cover); }, kCoverLifts)) {
    return Fail(Errand::MenuLocked, "its menu's card shows it locked");
  }
  return Errand::Done;
}

Errand RestaurantVisit::OpenDish(std::size_t menu, std::size_t dish) {
  const std::string entry =
      Card(menu) + "/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/#" + std::to_string(dish);
  if (!TapWhenReady(eyes_, entry))
    return Fail(Errand::Stuck, "its entry on the menu could not be touched");
  if (!eyes_.AwaitShownStill(kDishScreen + "/DishHolder/TitleHolder/Title")) {
    return Fail(Errand::Stuck, "its screen did not open");
  }
  return Errand::Done;
}

// A row that lacks something shows its buy button with the price; each press buys one pack (or
// the appliance), and the row shows its tick once the stock covers the line.
Errand RestaurantVisit::BuyAndMake() {
  for (int step = 0; step < kMostSteps; ++step) {
    std::optional<std::string> missing;
    for (int row = 0; row < kRowCount && !missing; ++row) {
      const std::string buy = kRows + std::to_string(row) + "/BuyHolder";
      if (eyes_.Shown(buy)) missing = buy;
    }
    if (!missing) break;
    const int price = Number(eyes_.Text(*missing + "/CostHolder/Text"));
    const int coins = Number(eyes_.SettledText(kCoins));
    if (coins < price) {
      return Fail(Errand::ShortOfCoins,
                  "short of coins: " + std::to_string(coins) + " for " +
                      eyes_.Text(missing->substr(0, missing->rfind('/')) + "/Name") + " at " +
                      std::to_string(price));
    }
    if (!TapWhenReady(eyes_, *missing + "/CostHolder")) return Fail(Errand::Stuck, "a buy button");
  }
  if (!TapWhenReady(eyes_, kDishScreen + "/MakeBtn")) return Fail(Errand::Stuck, "make stays off");
  return Errand::Done;
}

std::size_t RestaurantVisit::CountOpenMenus(std::size_t menus) {
  std::size_t open = 0;
  for (std::size_t menu = 0; menu < menus; ++menu) {
    if (OpenMenu(menu, menus) == Errand::Done) ++open;
  }
  return open;
}

}  // namespace bistro
