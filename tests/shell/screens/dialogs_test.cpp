/*
 * Drives the home screen's dialogs and its message popup through MenuManager and taps their
 * buttons, counting which actions ran. The dialog tests run once for each dialog, with its paths
 * and its two show methods taken from the parameter. Together they hold that showing a popup drops
 * the listeners an earlier caller added in code, keeps the authored ones, and that pressing a
 * button does not by itself close the popup.
 */
#include "platform/audio/audio_service.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/ui/button.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;

// How many times each button action ran.
struct Answers {
  int yes = 0;
  int no = 0;
  int earlier = 0;
};

// Sees only the voices playing at this moment, so ask right after the taps, before more time runs.
// The cast throws std::bad_cast if the engine plays through another kind of output.
bool ClickSounded() {
  auto& output =
      dynamic_cast<platform::SilentAudioOutput&>(platform::AudioService::Current().output());
  for (const auto& voice : output.PlayingVoices()) {
    if (voice.clip == "sounds/button_click.mp3") return true;
  }
  return false;
}

using TwoTextForm = void (MenuManager::*)(const std::string&, const std::string&);
using FourArgumentForm = void (MenuManager::*)(const std::string&, const std::string&,
                                               MenuManager::delegat, MenuManager::delegat);

// The types of the two pointers choose between overloads: the same name, such as
// &MenuManager::ShowPopUpDialog, gives the two-text form for show and the four-argument form for
// showWithActions.
struct Dialog {
  const char* name;
  bistro::PopUpPaths paths;
  TwoTextForm show;
  FourArgumentForm showWithActions;
};

class DialogTest : public HomeScreenTest, public ::testing::WithParamInterface<Dialog> {
 protected:
  std::string Root() const { return std::string(GetParam().paths.root); }
  std::string Yes() const { return GetParam().paths.button(contract::kButtonYes); }
  std::string No() const { return GetParam().paths.button(contract::kButtonNo); }
  platform::GameEvent& ClickOf(const std::string& path) {
    return At(path).Find<platform::Button>()->onClick;
  }
  // Listeners an earlier caller left on both buttons.
  void LeaveEarlierListeners() {
    // Both buttons share one count, so a listener left on either one makes it differ from 0.
    for (const std::string& button : {Yes(), No()}) {
      ClickOf(button).AddCallback([this] { ++answers.earlier; });
    }
  }

  Answers answers;
};

TEST_P(DialogTest, TheTwoTextFormFillsAndOpensItWithOnlyTheAuthoredListenersLeft) {
  LeaveEarlierListeners();
  (manager().*GetParam().show)("Closing time", "Lock up the kitchen?");
  EXPECT_EQ(TextAt(GetParam().paths.title()), "Closing time");
  EXPECT_EQ(TextAt(GetParam().paths.text()), "Lock up the kitchen?");
  RunFor(0.5);
  ASSERT_TRUE(IsOpen(Root()));
  Tap(Yes());
  Tap(No());
  EXPECT_EQ(answers.earlier, 0);
  EXPECT_TRUE(ClickSounded());
  // A closed popup is deactivated only after the hide delay, so the check waits a little past it
  // to catch a late hide as well.
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_TRUE(IsOpen(Root()));
}

TEST_P(DialogTest, TheFormWithActionsBindsYesAndNoToTheButtonsUnderTheButtonsHolder) {
  LeaveEarlierListeners();
  (manager().*GetParam().showWithActions)(
      "Closing time", "Lock up the kitchen?", [this] { ++answers.yes; }, [this] { ++answers.no; });
  RunFor(0.5);
  // Two taps must give two calls: the action stays bound after its first run and the dialog stays
  // open to take the next tap.
  Tap(Yes());
  Tap(Yes());
  Tap(No());
  EXPECT_EQ(answers.yes, 2);
  EXPECT_EQ(answers.no, 1);
  EXPECT_EQ(answers.earlier, 0);
  // Binding the actions must leave the one authored listener in place, as the click sound in the
  // test above needs it.
  EXPECT_EQ(ClickOf(Yes()).authoredListenerCount(), 1u);
  EXPECT_TRUE(IsOpen(Root()));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTest,
                         ::testing::Values(Dialog{"yes_no", contract::kPopUpDialog,
                                                  &MenuManager::ShowPopUpDialog,
                                                  &MenuManager::ShowPopUpDialog},
                                           Dialog{"no_coins", contract::kPopUpDialogNoCoins,
                                                  &MenuManager::ShowPopUpDialogNoCoins,
                                                  &MenuManager::ShowPopUpDialogNoCoins}),
                         [](const auto& test) { return std::string(test.param.name); });

class MessageTest : public HomeScreenTest {};

TEST_F(MessageTest, OkRunsTheLatestActionAndLeavesTheMessageOpen) {
  Answers answers;
  // The second call comes while the first message is still up, with its action never run. Its text
  // and action replace the first ones, so one tap on OK gives yes 1 and earlier 0.
  manager().ShowPopUpMessage("Order up", "Table two", [&] { ++answers.earlier; });
  manager().ShowPopUpMessage("Order up", "Table three", [&] { ++answers.yes; });
  EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "Order up");
  EXPECT_EQ(TextAt(contract::kPopUpMessage.text()), "Table three");
  RunFor(0.5);
  Tap(kOk);
  EXPECT_EQ(answers.yes, 1);
  EXPECT_EQ(answers.earlier, 0);
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_TRUE(IsOpen(kMessage));
}

// The title is written into the popup while it is inactive and does not open it; ShowMessage
// reaches the log and leaves that title alone.
TEST_F(MessageTest, TheTitleTextAloneChangesNothingElse) {
  manager().ShowPopUpMessageTitleText("Chef's note");
  manager().ShowMessage("to the log only");
  EXPECT_EQ(TextAt(contract::kPopUpMessage.title()), "Chef's note");
  EXPECT_FALSE(Active(kMessage));
  EXPECT_TRUE(log.Contains("to the log only"));
}

}  // namespace
