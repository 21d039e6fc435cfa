// Left-handed, each mini-game's main control stands where the right-handed layout has it,
// mirrored across the screen: the big buttons, the grade shown in their place, the tools of the
// tray; only their places change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/global_variables.h"
#include "mini_game_test.h"
#include "platform/input/tap_point.h"
#include "platform/view/screen.h"

namespace {

struct Controls {
  const char* game;
  const char* dish;
  int phase;
  const char* tutorialKey;
  std::vector<const char*> paths;  // below "Canvas"
};

class LeftHandedTest : public minigame_testing::MiniGameTest,
                       public testing::WithParamInterface<Controls> {
 protected:
  // The screen centres of the controls, with the setting as given.
  std::vector<platform::Vec2> Centres(bool leftHanded) {
    engine.screen().SetSize(540, 960);
    engine.preferences().SetInt("LeftHandedOn", leftHanded ? 1 : 0);
    bistro::Dish& dish = minigame_testing::CatalogueDish(GetParam().dish);
    bistro::GlobalVariables::dishInCreation = &dish;
    bistro::GlobalVariables::creationPhaseIndex = GetParam().phase;
    OpenMiniGame(dish.creationPhases[GetParam().phase].sceneName, GetParam().tutorialKey, false, 2);
    std::vector<platform::Vec2> centres;
    for (const char* path : GetParam().paths) {
      centres.push_back(
          platform::ScreenCenterOf(*engine.scenes().FindObject("Canvas")->Find(path)));
    }
    return centres;
  }
};

TEST_P(LeftHandedTest, TheControlsStandMirroredAcrossTheScreen) {
  const std::vector<platform::Vec2> right = Centres(false);
  const std::vector<platform::Vec2> left = Centres(true);
  for (std::size_t i = 0; i < right.size(); ++i) {
    SCOPED_TRACE(GetParam().paths[i]);
    EXPECT_GT(right[i].x, 270);  // toward the right thumb
    EXPECT_NEAR(left[i].x, 540 - right[i].x, 0.01f);
    EXPECT_NEAR(left[i].y, right[i].y, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, LeftHandedTest,
    testing::Values(
        Controls{"tap_at_the_right_time",
                 "Fried Eggs",
                 0,
                 "TutorialTapAtTheRightTime",
                 {"TapZone/TapButton"}},
        Controls{
            "tap_when_its_done", "Fried Eggs", 1, "TutorialTapWhenItsDone", {"TapZone", "Toast"}},
        Controls{
            "touch_and_hold", "Fish and Chips", 3, "TutorialTouchAndHold", {"TapZone", "Toast"}},
        Controls{"mix_food", "Pancakes", 1, "TutorialMixFood", {"TapZone"}},
        Controls{"dress_the_base",
                 "Cheese Pizza",
                 1,
                 "TutorialDressTheBase",
                 {"Tray/Ladle", "Tray/Rings/Ladle"}}),
    [](const auto& test) { return std::string(test.param.game); });

}  // namespace
