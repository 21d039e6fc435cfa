#include "screen_test_support.h"

namespace {

using namespace screen_test;

class PopUpTest : public HomeScreenTest {};

TEST_F(PopUpTest, OkClosesTheMessageAtOnceAndDeactivatesItAfterTheHideDelay) {
  manager().ShowPopUpMessage("Fresh bread", "Out of the oven.");
  RunFor(0.5);
  ASSERT_TRUE(IsOpen(kMessage));
  Tap(kOk);
  EXPECT_FALSE(IsOpen(kMessage));
  RunFor(MenuManager::kPopUpHideDelay - 0.05);
  EXPECT_TRUE(Active(kMessage));
  RunFor(0.1);
  EXPECT_FALSE(Active(kMessage));
}

// A player who says no and at once asks again must get the dialog, not see it vanish under
// their finger when the first hide's wait ends.
TEST_F(PopUpTest, ADialogReopenedWhileItsHideWaitsStaysOpen) {
  Tap(kCoinsVideoButton);
  RunFor(0.5);
  Tap(kNo);
  RunFor(0.5);
  Tap(kCoinsVideoButton);
  RunFor(MenuManager::kPopUpHideDelay + 0.5);
  EXPECT_TRUE(Active(kDialog));
  EXPECT_TRUE(IsOpen(kDialog));
  Tap(kNo);
  RunFor(MenuManager::kPopUpHideDelay + 0.05);
  EXPECT_FALSE(Active(kDialog));
}

TEST_F(PopUpTest, ReopeningOnePopUpLeavesTheHideOfAnotherWaiting) {
  manager().ShowPopUpMessage("Fresh bread", "Out of the oven.");
  manager().ShowPopUpDialog("Order?", "Take the order?");
  manager().ClosePopUpMenu(&At(kMessage));
  manager().ClosePopUpMenu(&At(kDialog));
  manager().ShowPopUpMenu(&At(kDialog));
  RunFor(MenuManager::kPopUpHideDelay + 0.05);
  EXPECT_FALSE(Active(kMessage));
  EXPECT_TRUE(Active(kDialog));
}

}  // namespace
