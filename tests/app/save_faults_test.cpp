// Every player action played while its save fails, in each way the file layer can fail it:
// the file keeps the values from before the action, the game plays on and tells the player
// that progress is not saved, and the next save that works stores all a run without the fault
// would have stored.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fault_vfs.h"
#include "platform/prefs/progress_saves.h"
#include "platform/ui/text.h"
#include "prefs_test_files.h"
#include "session_script.h"
#include "shell/screens/screen_contract.h"
#include "temp_dir.h"

namespace bistro {
namespace {

using platform::Rows;
using testing_support::FileCall;

// The action played through the real game over progress stored by `seed`: scripts from the
// run's start up to the action, of the action itself (its one save), and of what follows it up
// to a screen that can tell the player.
struct Action {
  const char* name;
  const char* scene;  // opened on its own, or "" for the game's first scene
  const char* dish = "";
  const char* grades = "";
  const char* seed = "";
  const char* before;
  const char* act;
  const char* then;
};

// A fault of the file layer from the start of the action on; a read is only made by a save
// whose cached pages another program has made stale, so that case has one write to the file.
struct Fault {
  const char* name;
  FileCall call;
  int result;
  bool staleCache = false;
};

constexpr const char* kRestaurant = "GroceriesAndRestaurant";
#define SHOP "Canvas/GroceriesAndAppliancesShopScreen/GroceriesOrAppliances"
#define DISH_ROW "Canvas/DishInformationScreen/DishHolder/Content/Row"
#define PICK_DISH                                                                  \
  "wait 0.2\ntap Canvas/BuildingsScreen/MenusButton\nwait 0.6\n"                   \
  "tap \"Canvas/MenuPicker/MenusHolder/Content/#0/MenuUnlocked/MenuHolder/Scroll " \
  "View/Viewport/Content/#"
#define YES "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes\n"
#define A_PLAYER_WITH_COINS "pref set TutorialDone AA\npref set MoneyAmount 1000\n"
#define DAILY_GIFT_TAKEN                          \
  "clock set 2026-12-01T09:00:00\nwait 2.6\ntap " \
  "Canvas/PopUps/PopUpDailyReward/Holder/TakeReward\n"

#define AT_ONCE "wait 0.1\n"

const Action kActions[] = {
    {.name = "grocery_pack_in_the_shop",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS,
     .before = "wait 0.2\ntap Canvas/BuildingsScreen/ShopButton\nwait 0.1\n",
     .act = "tap \"" SHOP "/GroceriesHolder/Groceries/ScrollHolder/Scroll "
            "View/Viewport/Content/#2/BuyBtn\"\nexpect pref MoneyAmount 985\n",
     .then = AT_ONCE},
    {.name = "appliance_in_the_shop",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS,
     .before = "wait 0.2\ntap Canvas/BuildingsScreen/ShopButton\nwait 0.3\n"
               "tap " SHOP "/AppliancesHolder/NotSelected\nwait 0.1\n",
     .act = "tap " SHOP "/AppliancesHolder/Appliances/ScrollHolder/Content/#0/BuyBtn\n"
            "expect pref KnifeUNLOCKED yes\n",
     .then = AT_ONCE},
    {.name = "grocery_pack_on_a_dish",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS "pref set BreadStock 0\n",
     .before = PICK_DISH "0\"\n",
     .act = "tap " DISH_ROW "1/BuyHolder/CostHolder\nexpect pref BreadStock 4\n",
     .then = AT_ONCE},
    {.name = "appliance_on_a_dish",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS,
     .before = PICK_DISH "0\"\n",
     .act = "tap " DISH_ROW "0/BuyHolder/CostHolder\nexpect pref KnifeUNLOCKED yes\n",
     .then = AT_ONCE},
    {.name = "free_groceries",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS "pref set BreadStock 0\n",
     .before = "ads video ready\nads outcome finish\n" PICK_DISH
               "0\"\ntap Canvas/DishInformationScreen/FreeGroceriesVideo\nwait 0.5\n",
     .act = YES "expect pref BreadStock 2\n",
     .then = AT_ONCE},
    // The cooking goes on: its first egg fails, and the end screen tells the player.
    {.name = "make",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS "pref set \"Frying PanUNLOCKED\" yes\n"
                                 "pref set TutorialTapAtTheRightTime CA\n",
     .before = PICK_DISH "1\"\n",
     .act = "tap Canvas/DishInformationScreen/MakeBtn\nexpect pref EggStock 4\n",
     .then = "wait 1.5\nexpect scene TapAtTheRightTime\ntap Canvas/TapZone\nwait 5.3\n"
             "expect scene EndGameScreen\nwait 0.1\n"},
    // The first phase passes and the next is stored, 3.8 s after the last egg; the second phase
    // passes too, and the end screen tells the player.
    {.name = "phase_passed",
     .scene = kRestaurant,
     .seed = A_PLAYER_WITH_COINS "pref set \"Frying PanUNLOCKED\" yes\n"
                                 "pref set TutorialTapAtTheRightTime CA\n"
                                 "pref set TutorialTapWhenItsDone CA\n",
     .before = PICK_DISH "1\"\ntap Canvas/DishInformationScreen/MakeBtn\nwait 2.7\n"
                         "tap Canvas/TapZone\nwait 3.8\nframes 83\ntap Canvas/TapZone\n",
     .act = "wait 3.9\nexpect pref CookingPhase 1\n",
     .then = "wait 1.4\nexpect scene TapWhenItsDone\nwait 3.7\ntap Canvas/TapZone\nwait 6.3\n"
             "expect scene EndGameScreen\nwait 0.1\n"},
    // The result of a finished dish, saved as the end screen starts.
    {.name = "end_screen_result",
     .scene = "EndGameScreen",
     .dish = "Fried Rice",
     .grades = "5,5,4",
     .before = "",
     .act = "frames 1\nexpect pref \"Fried RiceStars\" 3\nexpect pref RewardNotTaken 85\n",
     .then = AT_ONCE},
    {.name = "end_screen_take",
     .scene = "EndGameScreen",
     .dish = "Fried Rice",
     .grades = "5,5,4",
     .before = "wait 0.5\n",
     .act = "tap Canvas/DishFinished/Reward/TakeRewardButton\nexpect pref MoneyAmount 85\n",
     .then = AT_ONCE},
    // The reward's own message comes 0.5 s later, after the player has been told.
    {.name = "end_screen_doubled",
     .scene = "EndGameScreen",
     .dish = "Fried Rice",
     .grades = "5,5,4",
     .before = "ads video ready\nads outcome finish\nwait 0.5\n",
     .act = "tap Canvas/DishFinished/Reward/DoubleRewardButton\nexpect pref MoneyAmount 170\n",
     .then = AT_ONCE},
    {.name = "daily_gift",
     .scene = "",
     .before = "clock set 2026-12-01T09:00:00\nwait 2.6\n",
     .act = "tap Canvas/PopUps/PopUpDailyReward/Holder/TakeReward\nexpect pref MoneyAmount 20\n",
     .then = AT_ONCE},
    {.name = "tutorial_gift",
     .scene = kRestaurant,
     .before = "wait 0.5\n",
     .act = "tap Canvas/BuildingsScreen/Tutorial/1/ClaimButton\nexpect pref MoneyAmount 200\n",
     .then = AT_ONCE},
    // A cooking the last run left, stopped: its groceries come back.
    {.name = "cooking_left_stopped",
     .scene = "",
     .seed = "pref set CookingDish \"Fried Eggs\"\npref set CookingPhase 0\n"
             "pref set CookingRecords \"\"\n",
     .before = DAILY_GIFT_TAKEN "wait 1.5\n",
     .act = "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo\n"
            "expect pref EggStock 8\n",
     .then = AT_ONCE},
    // The reward an end screen left is paid once the daily gift's popup has gone: its message
    // first, then the word.
    {.name = "reward_left_paid",
     .scene = "",
     .seed = "pref set RewardNotTaken 45\n",
     .before = DAILY_GIFT_TAKEN "wait 1.2\n",
     .act = "wait 0.3\nexpect pref MoneyAmount 65\n",
     .then = "wait 0.5\n"
             "tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk\n"
             "wait 1.5\n"},
};

const Fault kFaults[] = {
    {"write", FileCall::Write, SQLITE_IOERR_WRITE},    {"full_disk", FileCall::Write, SQLITE_FULL},
    {"sync", FileCall::Sync, SQLITE_IOERR_FSYNC},      {"lock", FileCall::Lock, SQLITE_BUSY},
    {"read", FileCall::Read, SQLITE_IOERR_READ, true},
};

/// Which of the action's calls of the fault's kind fail: every one from its first on, or only
/// its last (so an action saved in two parts would keep the first).
enum class Failing { FromTheFirst, TheLast };

// What one play of an action left.
struct Played {
  Rows beforeAction;   // the file as the action began
  Rows afterAction;    // the file once the action had run
  Rows afterNextSave;  // once what follows it had run, the file layer worked again and a save came
  int calls = 0;       // the action's calls of the fault's kind
  bool told = false;   // the message popup says progress is not saved
};

bool ToldProgressNotSaved(GameSession& session) {
  platform::ScreenObject* canvas = session.engine().scenes().FindObject("Canvas");
  const auto& message = screen_contract::kPopUpMessage;
  platform::ScreenObject* popUp = canvas ? canvas->Find(message.root) : nullptr;
  platform::ScreenObject* title = canvas ? canvas->Find(message.title()) : nullptr;
  return popUp && popUp->activeFlag() && title &&
         title->Find<platform::Text>()->text == "Progress not saved";
}

// Plays the action over a fresh progress file, with `faults` from the action's start, then
// lets the file layer work again and saves once more.
Played Play(const Action& action, const Fault& fault,
            const std::vector<testing_support::IoFault>& faults) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "progress.db";
  testing_support::FaultVfs vfs;
  RunOptions options;
  options.headless = true;
  options.prefsFile = path.string();
  options.scene = action.scene;
  options.dish = action.dish;
  options.grades = action.grades;
  {
    GameSession seeding(options);  // stores, and plays no frame
    EXPECT_EQ(RunScript(seeding, action.seed), "");
  }
  GameSession session(options);
  Played played;
  EXPECT_TRUE(session.start()) << session.start().message();
  EXPECT_EQ(RunScript(session, action.before), "");
  if (fault.staleCache) {
    platform::RunSql(path, "INSERT INTO preferences VALUES ('WrittenElsewhere', 'int', 1)");
  }
  played.beforeAction = platform::FileRows(path);
  const int callsBefore = vfs.calls(fault.call);
  vfs.Inject(faults);
  EXPECT_EQ(RunScript(session, action.act), "");
  played.calls = vfs.calls(fault.call) - callsBefore;
  played.afterAction = platform::FileRows(path);
  EXPECT_EQ(RunScript(session, action.then), "");
  played.told = ToldProgressNotSaved(session);
  vfs.Heal();
  platform::SaveProgress();
  played.afterNextSave = platform::FileRows(path);
  return played;
}

class SaveFaultTest : public ::testing::TestWithParam<std::tuple<Action, Fault, Failing>> {};

TEST_P(SaveFaultTest, KeepsTheOldValuesTellsThePlayerAndTheNextSaveStoresAll) {
  const auto& [action, fault, failing] = GetParam();
  const Played unfailing = Play(action, fault, {});
  ASSERT_GT(unfailing.calls, 0) << "the action's save makes no call of this kind";
  ASSERT_NE(unfailing.afterAction, unfailing.beforeAction) << "the action stores nothing";
  EXPECT_FALSE(unfailing.told);

  const bool last = failing == Failing::TheLast;
  const Played played = Play(
      action, fault, {{fault.call, fault.result, last ? unfailing.calls : 1, last ? 1 : 1 << 30}});

  EXPECT_EQ(played.afterAction, played.beforeAction);
  EXPECT_TRUE(played.told);
  EXPECT_EQ(played.afterNextSave, unfailing.afterNextSave);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAction, SaveFaultTest,
    ::testing::Combine(::testing::ValuesIn(kActions), ::testing::ValuesIn(kFaults),
                       ::testing::Values(Failing::FromTheFirst, Failing::TheLast)),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name +
             (std::get<2>(test.param) == Failing::TheLast ? "_its_last_call"
                                                          : "_from_its_first_call");
    });

}  // namespace
}  // namespace bistro
