// With assist on, the instruments ease as assist.h says, read as each phase starts: the arrow's
// pass and the knob's turn slower, the goal zones wider, the countdown longer; the cooking
// counts as assisted. Unassisted, every phase keeps its catalogue values.
#include "minigames/assist.h"

#include <gtest/gtest.h>

#include <string>

#include "cooking/global_variables.h"
#include "mini_game_test.h"
#include "minigames/goal_circle.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/mini_game_timer.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"

namespace {

using bistro::GlobalVariables;

class AssistTest : public minigame_testing::MiniGameTest, public testing::WithParamInterface<bool> {
 protected:
  bool assisted() const { return GetParam(); }
  const bistro::AssistFactors& factors() const {
    return assisted() ? bistro::kAssisted : bistro::kUnassisted;
  }

  // Opens the scene of the dish's phase, on a later visit, with assist as the test says.
  const bistro::DishCreationPhase& Open(const std::string& dishName, int phaseIndex,
                                        const char* tutorialKey, int frames = 2) {
    engine.preferences().SetInt("AssistOn", assisted() ? 1 : 0);
    bistro::Dish& dish = minigame_testing::CatalogueDish(dishName);
    GlobalVariables::dishInCreation = &dish;
    GlobalVariables::creationPhaseIndex = phaseIndex;
    const bistro::DishCreationPhase& phase = dish.creationPhases[phaseIndex];
    OpenMiniGame(phase.sceneName, tutorialKey, false, frames);
    return phase;
  }

  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  float Width(const std::string& path) { return platform::LayoutRect::Of(At(path))->size().x; }
};

// Fried Eggs' first phase: an egg's pass of 2 s; the goal bar's zone 216 wide, its Perfect band
// 90.
TEST_P(AssistTest, TheArrowsPassIsSlowerAndTheZoneAndItsBandsWider) {
  const bistro::DishCreationPhase& phase = Open("Fried Eggs", 0, "TutorialTapAtTheRightTime");
  EXPECT_FLOAT_EQ(bistro::GoalProgressBar::limitTime, phase.timeLimit / factors().speed);
  EXPECT_FLOAT_EQ(Width("ProgressBar/Strip/Zone"), 216 * factors().zoneWidth);
  EXPECT_FLOAT_EQ(Width("ProgressBar/Strip/Zone/Perfect"), 90 * factors().zoneWidth);
}

// Pancakes' stirs: the knob's turn of 2 s, and the zone's picture with the wider bands.
TEST_P(AssistTest, TheKnobTurnsSlowerOverTheWideZone) {
  Open("Pancakes", 1, "TutorialMixFood");
  EXPECT_FLOAT_EQ(bistro::GoalCircle::limitTime, 2 / factors().speed);
  EXPECT_EQ(At("GoalCircle/Zone").Find<platform::Image>()->sprite,
            assisted() ? "sprites/minigames/mix_food/zone_wide.svg"
                       : "sprites/minigames/mix_food/zone.svg");
}

// Buttered Toast's slicing: its countdown, and the time a finish is graded by.
TEST_P(AssistTest, TheCountdownRunsLonger) {
  const bistro::DishCreationPhase& phase = Open("Buttered Toast", 0, "TutorialSliceFood");
  EXPECT_FLOAT_EQ(bistro::MiniGameTimer::limitTime, phase.timeLimit * factors().countdown);
}

TEST_P(AssistTest, APhasePlayedWithAssistMarksTheCookingAssisted) {
  GlobalVariables::assisted = false;
  Open("Fried Eggs", 0, "TutorialTapAtTheRightTime");
  EXPECT_EQ(GlobalVariables::assisted.get(), assisted());
}

INSTANTIATE_TEST_SUITE_P(Setting, AssistTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "on" : "off"; });

}  // namespace
