#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/log/debug_log.h"

namespace {

using bistro::EndScreenManager;
using bistro::Quality;

// The real end screen after Fried Rice (goals 40/70/90), opened after the first scene as the
// game opens it.
class EndScreenSceneTest : public testing_support::EngineTest {
 protected:
  EndScreenSceneTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("SplashScreen");
    Frames(1);
    for (bistro::Dish& dish : bistro::Data::AllDishes()) {
      if (dish.name == "Fried Rice") bistro::GlobalVariables::dishInCreation = &dish;
    }
  }
  void OpenWithGrades(int fours, int threes) {
    bistro::QualityManager::qualities->clear();
    for (int i = 0; i < fours + threes; ++i) {
      bistro::QualityManager::qualities->push_back(
          {i < fours ? Quality::Great : Quality::Good, "Mix food", ""});
    }
    Load("EndGameScreen");
  }
  void Load(const char* scene) {
    engine.scenes().LoadScene(scene);
    Frames(2);
  }
  platform::ScreenObject& Canvas() { return *engine.scenes().activeScene()->FindRoot("Canvas"); }
  EndScreenManager& Manager() { return *Canvas().Find<EndScreenManager>(); }
  bool Lit(int star) {
    const std::string marker =
        "DishFinished/Score/ProgressBarHolder/ProgressBar/" + std::to_string(star) + "Star/Lit";
    return Canvas().Find(marker)->activeFlag();
  }
  bool TitleStarLit(int star) {
    return Canvas()
        .Find("DishFinished/DishHolder/TitleStars/" + std::to_string(star) + "Star/Lit")
        ->activeFlag();
  }
};

// 52/75 rounds to 69 %: one star. The fill ends 1 % past the quality, above the second goal's
// 0.70, yet the second star, not awarded, stays dark.
TEST_F(EndScreenSceneTest, TheBarLightsTheStarsAwardedAndNoMore) {
  OpenWithGrades(7, 8);
  RunFor(EndScreenManager::kBarFillDelay + 102 * EndScreenManager::kBarStepPause + 0.5);
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(2));
  EXPECT_FALSE(Lit(3));
}

// 69 %: the title's first star lights once the fill passes the first goal (0.40, about 58 steps
// in) and stays lit after the bar's star has flown; the stars not earned stay dark.
TEST_F(EndScreenSceneTest, TheTitlesStarsLightAsTheBarPassesTheirGoalsAndStayLit) {
  OpenWithGrades(7, 8);
  RunFor(EndScreenManager::kBarFillDelay + 50 * EndScreenManager::kBarStepPause);
  EXPECT_FALSE(TitleStarLit(1));
  RunFor(20 * EndScreenManager::kBarStepPause + 0.5);
  EXPECT_TRUE(TitleStarLit(1));
  RunFor(6);
  EXPECT_TRUE(TitleStarLit(1));
  EXPECT_FALSE(TitleStarLit(2));
  EXPECT_FALSE(TitleStarLit(3));
}

// The player left for another scene: the handler goes without opening anything, says so, and
// does not wait for the restaurant's next load.
TEST_F(EndScreenSceneTest, AReopenSkipsAnotherSceneAndHearsOneLoadOnly) {
  OpenWithGrades(5, 0);
  Manager().LoadDishMenuWhenReturnedToRestaurantScene();
  platform::ScopedLogCapture log;
  Load("HomeScene");
  const auto& lines = log.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& line) {
    return line.message ==
           "DishMenuSceneLoadedCallBack: no GroceriesAndRestaurantManager in scene HomeScene, "
           "nothing to reopen";
  }));
  Load("GroceriesAndRestaurant");
  EXPECT_FALSE(Canvas().Find("DishInformationScreen")->activeFlag());
}

// Asked twice, the reopen runs once, on the restaurant.
TEST_F(EndScreenSceneTest, TheLatestReopenReplacesAnEarlierOne) {
  OpenWithGrades(5, 0);
  Manager().LoadDishMenuWhenReturnedToRestaurantScene();
  Manager().LoadMenuPickerWhenreturnedToRestaurantScene();
  Load("GroceriesAndRestaurant");
  RunFor(1);
  EXPECT_TRUE(Canvas().Find("MenuPicker")->activeFlag());
  EXPECT_FALSE(Canvas().Find("DishInformationScreen")->activeFlag());
}

}  // namespace
