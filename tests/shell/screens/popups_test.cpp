#include <algorithm>

#include "platform/layout/layout_rect.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;

// An object's layout rectangle in world space.
struct Box {
  float left, bottom, right, top;
};

Box WorldBox(const ScreenObject& object) {
  const auto corners = platform::LayoutRect::Of(object)->WorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const Box& inner, const Box& outer) {
  constexpr float kSlack = 1e-4f;
  return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
         inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

bool Apart(const Box& a, const Box& b) {
  return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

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

// Open over the home screen, a popup covers the title banner whole with its ribbon, and each
// of the screen's buttons lies whole beside its panel or whole under it (the tall settings
// panel covers the buttons below it): nothing shows cut in half under the dimmed backdrop.
class PopUpLayoutTest : public HomeScreenTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PopUpLayoutTest, CoversTheTitleWholeAndCutsNoButton) {
  manager().ShowPopUpMenu(&At(GetParam()));
  RunFor(0.5);
  const std::string body = GetParam() + "/AnimationHolder/Body";
  EXPECT_TRUE(Inside(WorldBox(At("TitleBanner")), WorldBox(At(body + "/HeaderHolder"))));
  const auto panel = WorldBox(At(body));
  for (const char* button : {"PlayButton", "SettingsButton", "PrivacyPolicyButton",
                             "HomeScreen/RateButtonHolder", "HomeScene/RateUs"}) {
    const auto box = WorldBox(At(button));
    EXPECT_TRUE(Apart(box, panel) || Inside(box, panel)) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PopUps, PopUpLayoutTest,
    ::testing::Values(kMessage, kDialog, std::string(contract::kPopUpDialogNoCoins.root),
                      std::string("SettingsPanel"), std::string("ProgressCopies/PopUpCopies")),
    [](const auto& test) { return test.param.substr(test.param.rfind('/') + 1); });

}  // namespace
