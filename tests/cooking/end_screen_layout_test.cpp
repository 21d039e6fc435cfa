/*
 * Measures the end screen as the engine lays it out, to check spacing that depends on both the
 * scene file and the artwork. The fixture loads the real scenes and finishes a cooking, and each
 * test then compares the edges of two objects found by their paths under the canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/layout/layout_rect.h"

namespace {

// The groove of "sprites/minigames/timer_track.svg": 20 of its 900 units in from each end.
constexpr float kGrooveInset = 20.0f / 900.0f;

// The real end screen after Pancakes graded Great throughout.
class EndScreenLayoutTest : public testing_support::EngineTest {
 protected:
  EndScreenLayoutTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("SplashScreen");
    Frames(1);
    for (bistro::Dish& dish : bistro::Data::AllDishes()) {
      // The pointer refers to the catalogue's own record, hence the loop by reference.
      if (dish.name == "Pancakes") bistro::GlobalVariables::dishInCreation = &dish;
    }
    // The dish and its three grades are in place before the end screen loads.
    bistro::QualityManager::qualities->assign(3, {bistro::Quality::Great, "Mix food", ""});
    engine.scenes().LoadScene("EndGameScreen");
    Frames(2);
  }
  /// The left and right edges of the object, in canvas units from the screen's centre.
  std::pair<float, float> Edges(const std::string& path) {
    platform::ScreenObject& canvas = *engine.scenes().activeScene()->FindRoot("Canvas");
    const platform::LayoutRect& rect = *platform::LayoutRect::Of(*canvas.Find(path));
    const platform::LayoutRect& screen = *platform::LayoutRect::Of(canvas);
    // World length of one canvas unit: a screen 1000 units wide that spans 10 in the world gives
    // 0.01.
    const float unit = (screen.WorldCorners()[2].x - screen.WorldCorners()[0].x) / screen.size().x;
    const float centre = screen.WorldCenter().x;
    return {(rect.WorldCorners()[0].x - centre) / unit, (rect.WorldCorners()[2].x - centre) / unit};
  }
};

TEST_F(EndScreenLayoutTest, TheQualityBarsFillSpansItsTracksGroove) {
  const auto [trackLeft, trackRight] = Edges("DishFinished/Score/ProgressBarHolder");
  const auto [fillLeft, fillRight] = Edges("DishFinished/Score/ProgressBarHolder/ProgressBar");
  // The inset scales with the track: 20 units at a width of 900, 10 at 450.
  const float inset = (trackRight - trackLeft) * kGrooveInset;
  EXPECT_NEAR(fillLeft, trackLeft + inset, 3);
  EXPECT_NEAR(fillRight, trackRight - inset, 3);
}

TEST_F(EndScreenLayoutTest, TheRewardsAmountStandsClearOfItsCoin) {
  const float coinRight = Edges("DishFinished/Reward/CoinsPill/Coin").second;
  const float amountLeft = Edges("DishFinished/Reward/CoinsText").first;
  EXPECT_GE(amountLeft - coinRight, 16);
}

}  // namespace
