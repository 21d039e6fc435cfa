#pragma once

#include <string_view>

namespace bistro::restaurant_contract {

// The objects of the restaurant scene that its manager looks up, by their paths below the
// scene's root "Canvas" (or below the element a group names).

inline constexpr std::string_view kSceneName = "GroceriesAndRestaurant";
inline constexpr std::string_view kManagerObject = "GroceriesAndRestaurantManager";
inline constexpr std::string_view kHomeScene = "HomeScene";

// Shared by every screen of the scene.
inline constexpr std::string_view kBackButton = "TopUI/BackButton";
inline constexpr std::string_view kTutorial = "BuildingsScreen/Tutorial";

// The menu picker and its carousel.
inline constexpr std::string_view kMenuPicker = "MenuPicker";
inline constexpr std::string_view kMenusHolder = "MenuPicker/MenusHolder";
inline constexpr std::string_view kCardList = "MenuPicker/MenusHolder/Content";
inline constexpr std::string_view kRightOut = "MenuPicker/MenusHolder/RightOUT";

// Below a menu card.
inline constexpr std::string_view kCardLocked = "MenuLocked";
inline constexpr std::string_view kCardLockedIcon = "MenuLocked/Icon";
inline constexpr std::string_view kCardLockedText = "MenuLocked/Text";
inline constexpr std::string_view kCardTitle = "MenuUnlocked/MenuHolder/TitleHolder/Title";
inline constexpr std::string_view kCardDishList =
    "MenuUnlocked/MenuHolder/Scroll View/Viewport/Content";
inline constexpr std::string_view kUnlockState = "Unlock";

// The single-menu screen.
inline constexpr std::string_view kMenuScreen = "Menu";
inline constexpr std::string_view kMenuTitle = "Menu/MenuHolder/TitleHolder/Title";
inline constexpr std::string_view kMenuDishList = "Menu/MenuHolder/Scroll View/Viewport/Content";

// Below a dish entry, of a card or of the menu screen.
inline constexpr std::string_view kEntryIcon = "Icon";
inline constexpr std::string_view kEntryCardName = "Name";
inline constexpr std::string_view kEntryMenuName = "Text";
inline constexpr std::string_view kEntryStars = "StarsHolder";
inline constexpr std::string_view kEntryMissing = "IconBg/NotEnoughIngredients";
inline constexpr std::string_view kEntryYes = "CheckHolder/Yes";
inline constexpr std::string_view kEntryNo = "CheckHolder/No";
inline constexpr std::string_view kEntryMaxReward = "MaxReward";

// The dish information screen; the paths after it are below it.
inline constexpr std::string_view kDishScreen = "DishInformationScreen";
inline constexpr std::string_view kDishIcon = "DishHolder/DishIconHolder/Icon";
inline constexpr std::string_view kDishTitle = "DishHolder/TitleHolder/Title";
inline constexpr std::string_view kDishCost = "DishHolder/CostText";
inline constexpr std::string_view kDishProfit = "DishHolder/ProfitText";
inline constexpr std::string_view kDishRating = "DishHolder/RatingHolder";
inline constexpr std::string_view kDishRows = "DishHolder/Content";
inline constexpr std::string_view kDishHint = "DishHolder/Hint";
inline constexpr std::string_view kMakeButton = "MakeBtn";
inline constexpr std::string_view kFreeGroceries = "FreeGroceriesVideo";
inline constexpr std::string_view kPracticeButton = "DishHolder/PracticeBtn";

// The practice list the dish information screen opens, a popup, and the list of its entries, one
// per phase of the dish; the three paths after them are below an entry.
inline constexpr std::string_view kPracticeList = "PopUps/PracticePhases";
inline constexpr std::string_view kPracticePhases =
    "PopUps/PracticePhases/AnimationHolder/Body/Phases";
inline constexpr std::string_view kPhaseIcon = "Icon";
inline constexpr std::string_view kPhaseName = "Name";
inline constexpr std::string_view kPhasePractice = "PracticeButton";

// Below a row of the dish information screen.
inline constexpr std::string_view kRowIcon = "Icon";
inline constexpr std::string_view kRowName = "Name";
inline constexpr std::string_view kRowStock = "StockAmount";
inline constexpr std::string_view kRowNeeded = "NeededAmount";
inline constexpr std::string_view kRowNeededText = "NeededAmount/NeededText";
inline constexpr std::string_view kRowHaveEnough = "HaveEnough";
inline constexpr std::string_view kRowBuy = "BuyHolder";
inline constexpr std::string_view kRowBuyButton = "BuyHolder/CostHolder";
inline constexpr std::string_view kRowBuyCost = "BuyHolder/CostHolder/Text";
inline constexpr std::string_view kRowBuyAmount = "BuyHolder/BuyAmount";

// The shop screen and its two tab pages; the paths after the tab pages are below the page.
inline constexpr std::string_view kShopScreen = "GroceriesAndAppliancesShopScreen";
inline constexpr std::string_view kShopTabs =
    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances";
inline constexpr std::string_view kGroceriesPage =
    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/GroceriesHolder";
inline constexpr std::string_view kAppliancesPage =
    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/AppliancesHolder";
inline constexpr std::string_view kTabSelected = "TitleHolderSelected";
inline constexpr std::string_view kTabNotSelected = "NotSelected";
inline constexpr std::string_view kGroceryList =
    "Groceries/ScrollHolder/Scroll View/Viewport/Content";
inline constexpr std::string_view kApplianceList = "Appliances/ScrollHolder/Content";

// Below a row of a shop list.
inline constexpr std::string_view kShopRowIcon = "Icon";
inline constexpr std::string_view kShopRowName = "Name";
inline constexpr std::string_view kShopRowPrice = "Price";
inline constexpr std::string_view kShopRowPackSize = "BuyingAmount";
inline constexpr std::string_view kShopRowStock = "InStock";
inline constexpr std::string_view kShopRowOwned = "AlreadyHave";
inline constexpr std::string_view kShopRowBuy = "BuyBtn";

// The first-run tutorial's pages, below the overlay, and its animation states.
inline constexpr std::string_view kTutorialGiftButton = "1/ClaimButton";
inline constexpr std::string_view kTutorialCoinFlight = "CoinFlight";
inline constexpr std::string_view kTutorialShopButton = "2/GroceriesShop";
inline constexpr std::string_view kTutorialCloseButton = "4/ClaimButton";
inline constexpr std::string_view kTutorialPage1 = "Tut1";
inline constexpr std::string_view kTutorialPage2 = "Tut2";
inline constexpr std::string_view kTutorialPage3 = "Tut3";
inline constexpr std::string_view kTutorialPage4 = "Tut4";
inline constexpr std::string_view kTutorialRest = "New State";

}  // namespace bistro::restaurant_contract
