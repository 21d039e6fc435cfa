#pragma once

#include <string_view>

namespace bistro::end_screen_contract {

// Paths below "Canvas" of the scene "EndGameScreen".
inline constexpr std::string_view kDishFailed = "DishFailed";
inline constexpr std::string_view kFailedRows =
    "DishFailed/DishHolder/Scroll View/Viewport/Content";
inline constexpr std::string_view kFailedTitle = "DishFailed/DishHolder/TitleHolder/Title";
inline constexpr std::string_view kFinishedRows =
    "DishFinished/DishHolder/Scroll View/Viewport/Content";
inline constexpr std::string_view kFinishedTitle = "DishFinished/DishHolder/TitleHolder/Title";
inline constexpr std::string_view kDishIcon = "DishFinished/DishHolder/DishIconHolder/Icon";
// The small "Assist" badge of a dish cooked with assist, on either screen; hidden otherwise.
inline constexpr std::string_view kFinishedAssistBadge = "DishFinished/DishHolder/AssistBadge";
inline constexpr std::string_view kFailedAssistBadge = "DishFailed/DishHolder/AssistBadge";
inline constexpr std::string_view kPercentText = "DishFinished/Score/PercentText";
inline constexpr std::string_view kProgressBar = "DishFinished/Score/ProgressBarHolder/ProgressBar";
inline constexpr std::string_view kStarMarkers[] = {
    "DishFinished/Score/ProgressBarHolder/ProgressBar/1Star",
    "DishFinished/Score/ProgressBarHolder/ProgressBar/2Star",
    "DishFinished/Score/ProgressBarHolder/ProgressBar/3Star"};
// The dish's stars under its title, lit as this cooking earns them; child 0 of each is the lit
// star, with the flourish it plays as it lights.
inline constexpr std::string_view kTitleStars[] = {"DishFinished/DishHolder/TitleStars/1Star",
                                                   "DishFinished/DishHolder/TitleStars/2Star",
                                                   "DishFinished/DishHolder/TitleStars/3Star"};
inline constexpr std::string_view kCoinsText = "DishFinished/Reward/CoinsText";
inline constexpr std::string_view kDoubleRewardButton = "DishFinished/Reward/DoubleRewardButton";
inline constexpr std::string_view kTakeRewardButton = "DishFinished/Reward/TakeRewardButton";
inline constexpr std::string_view kCoinFlight = "DishFinished/Reward/CoinFlight";
/// Takes the place of the two reward buttons once the reward is paid: on to the menu picker.
inline constexpr std::string_view kContinueButton = "DishFinished/Reward/ContinueButton";
inline constexpr std::string_view kButtonOK = "TopUI/ButtonOK";
inline constexpr std::string_view kBackButton = "TopUI/BackButton";

// Below each row: the phase's name, what its grade came from (shown while the row is pressed,
// RowReason), and one child per grade, Failed to Perfect.
inline constexpr std::string_view kRowName = "NameOfPhase";
inline constexpr std::string_view kRowReason = "Reason";
inline constexpr std::string_view kRowGrades = "QualityTextHolder";

// The scene the rewards lead back to.
inline constexpr std::string_view kRestaurantScene = "GroceriesAndRestaurant";

}  // namespace bistro::end_screen_contract
