#include "shell/daily_coins_reward.h"

#include <fmt/format.h>

#include <cstdint>

#include "ads/ads_manager.h"
#include "data/coin_flight.h"
#include "data/daily_calendar.h"
#include "data/game_balance.h"
#include "data/saturated.h"
#include "platform/content/component_type.h"
#include "platform/device/device_clock.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"
#include "platform/ui/text.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<DailyCoinsReward> kDailyCoinsRewardType(
    "DailyCoinsReward",
    [](auto& type) { type.Field("rewardsForEachDay", &DailyCoinsReward::rewardsForEachDay); });

namespace {

constexpr std::string_view kPopUp = "PopUps/PopUpDailyReward";
constexpr std::string_view kTakeReward = "PopUps/PopUpDailyReward/Holder/TakeReward";
constexpr std::string_view kDoubleReward = "PopUps/PopUpDailyReward/Holder/DoubleReward";
constexpr std::string_view kCoinFlight = "PopUps/CoinFlight";
constexpr std::string_view kRewards = "PopUps/PopUpDailyReward/Holder/Rewards";
constexpr std::string_view kBackButton = "TopUI/BackButton";
// Below each day of the calendar: its "reached" mark is its first child; these are optional.
constexpr std::string_view kTodayMark = "Today";
constexpr std::string_view kPastMark = "Past";
constexpr std::string_view kDayCoins = "Coins";

const platform::StoredText kLastGiftTime("DailyRewardClaimed");
const platform::StoredInt kLastDay("DRCurrentDay");

// Hours from the stored gift time to now; absent when none is stored or it cannot be read.
std::optional<double> HoursSinceLastGift() {
  const std::string text = kLastGiftTime.Read();
  if (text.empty()) return std::nullopt;
  const auto time = daily_calendar::ReadGiftTime(text);
  if (!time) {
    platform::DebugLog::Error("DailyRewardClaimed holds \"" + text +
                              "\", which reads as no date and time; the calendar starts again");
    return std::nullopt;
  }
  const double hours =
      platform::HoursBetween(*time, platform::GameRun::Current().deviceClock().Now());
  platform::DebugLog::Info(fmt::format("Sati proslo od daily reward-a: {}", hours));
  return hours;
}

void StoreGiftTime() {
  kLastGiftTime.Write(
      daily_calendar::GiftTimeText(platform::GameRun::Current().deviceClock().Now()));
}

void PlayTill() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_CashRegisterSound();
}

}  // namespace

void DailyCoinsReward::OnStart() {
  currentDay = kLastDay.Read();
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  if (rewardsForEachDay.empty()) {
    platform::DebugLog::Error("DailyCoinsReward has no days in rewardsForEachDay: no daily gift");
    return;
  }
  const std::optional<double> hours = HoursSinceLastGift();
  const auto day =
      daily_calendar::DayToOffer(hours, currentDay, static_cast<int>(rewardsForEachDay.size()));
  if (day) OfferDay(*day);
}

// The day and the time it was offered are saved as one, so no kill can count a day twice.
void DailyCoinsReward::OfferDay(int day) {
  platform::SaveAsOne save;
  currentDay = day;
  reward = rewardsForEachDay[static_cast<std::size_t>(day)];
  kLastDay.Write(currentDay);
  ShowDailyRewardPopUp();
}

void DailyCoinsReward::ShowDailyRewardPopUp() {
  StoreGiftTime();
  SetActiveBelow(kPopUp, true);
  SetActiveBelow(kBackButton, false);
  SetButtonsAnswer(true);
  if (!actionsAdded) {
    actionsAdded = true;
    if (auto* take = ButtonAt(kTakeReward)) {
      take->onClick.AddCallback([this] { TakeReward(); }, this);
    }
    if (auto* doubled = ButtonAt(kDoubleReward)) {
      doubled->onClick.AddCallback([this] { DoubleReward(); }, this);
    }
  }
  MarkCalendar();
  StoreGiftTime();
}

// Every day shows its coins; the days up to today are marked reached, today stands out and
// the days before it are checked off.
void DailyCoinsReward::MarkCalendar() {
  platform::ScreenObject* days = Below(kRewards);
  if (!days) return;
  for (std::size_t i = 0; i < days->childCount(); ++i) {
    platform::ScreenObject& tile = days->child(i);
    const int day = static_cast<int>(i);
    if (day <= currentDay && tile.childCount() > 0) tile.child(0).SetActiveFlag(true);
    if (platform::ScreenObject* today = tile.Find(kTodayMark)) {
      today->SetActiveFlag(day == currentDay);
    }
    if (platform::ScreenObject* past = tile.Find(kPastMark)) past->SetActiveFlag(day < currentDay);
    platform::ScreenObject* coins = tile.Find(kDayCoins);
    auto* text = coins ? coins->Find<platform::Text>() : nullptr;
    if (text && i < rewardsForEachDay.size()) text->text = std::to_string(rewardsForEachDay[i]);
  }
}

void DailyCoinsReward::TakeReward() {
  if (paid) return;
  Pay(reward);
  SetActiveBelow(kBackButton, true);
}

// The networks are asked first, so the answer is theirs now: nothing else on the screen that
// shows this popup asks them.
void DailyCoinsReward::DoubleReward() {
  if (paid) return;
  AdsManager* ads = AdsManager::Instance();
  if (ads) ads->IsVideoRewardAvailable();
  if (!ads || !AdsManager::videoReady) {
    MenuManager* manager = canvas ? canvas->Find<MenuManager>() : nullptr;
    if (manager) manager->ShowVideoNotReadyPopUp();
    return;
  }
  AdsManager::videoRewarded->RemoveAllCallbacks();
  AdsManager::videoRewarded->AddCallback([this] { DoubledRewardEarned(); }, this);
  ads->ShowVideoReward();
}

// The take button's own listeners go first, so its authored wiring runs without paying again.
void DailyCoinsReward::DoubledRewardEarned() {
  if (paid) return;
  Pay(Saturated(std::int64_t{2} * reward));
  if (auto* take = ButtonAt(kTakeReward)) {
    take->onClick.RemoveAllCallbacks();
    take->onClick.Invoke();
  }
  SetActiveBelow(kPopUp, false);
  SetActiveBelow(kBackButton, true);
}

void DailyCoinsReward::Pay(int coins) {
  SetButtonsAnswer(false);
  GameBalance::Add(coins);
  PlayCoinFlight(Below(kCoinFlight), coins);
  PlayTill();
}

// While the buttons answer, the day's coins are still to be paid.
void DailyCoinsReward::SetButtonsAnswer(bool answer) {
  paid = !answer;
  for (std::string_view path : {kTakeReward, kDoubleReward}) {
    if (auto* button = ButtonAt(path)) button->interactable = answer;
  }
}

void DailyCoinsReward::SetActiveBelow(std::string_view path, bool active) const {
  if (platform::ScreenObject* found = Below(path)) found->SetActiveFlag(active);
}

platform::ScreenObject* DailyCoinsReward::Below(std::string_view path) const {
  return canvas ? canvas->Find(path) : nullptr;
}

platform::Button* DailyCoinsReward::ButtonAt(std::string_view path) const {
  platform::ScreenObject* found = Below(path);
  return found ? found->Find<platform::Button>() : nullptr;
}

}  // namespace bistro
