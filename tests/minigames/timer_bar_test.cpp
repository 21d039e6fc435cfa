/*
 * Opens the real scene of each timed mini-game and checks its countdown bar against the timer
 * component on the same object. The fixture publishes a dish with a single ten second phase, then
 * loads the scene; the test measures the progress area in world coordinates and compares the bands
 * and marks with the places their indices give. Expected colours are read from the scene's own
 * timer, so recolouring a scene needs no change here.
 */
#include <gtest/gtest.h>

#include <string>

#include "cooking/global_variables.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/mini_game_timer.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using bistro::MiniGameTimer;
using platform::LayoutRect;
using platform::ScreenObject;

struct Band {
  const char* name;
  const char* word;
  platform::Color MiniGameTimer::*color;
};
// Listed from left to right, since the index picks the fifth. Object name, shown word and colour
// field can differ: the object "Failed" reads "Too late", and "Good" takes colorOk while "OK"
// takes colorBad.
constexpr Band kBands[] = {{"Perfect", "Perfect", &MiniGameTimer::colorPerfect},
                           {"Great", "Great", &MiniGameTimer::colorGreat},
                           {"Good", "Good", &MiniGameTimer::colorOk},
                           {"OK", "OK", &MiniGameTimer::colorBad},
                           {"Failed", "Too late", &MiniGameTimer::colorFailed}};

float Left(const ScreenObject& object) {
  return LayoutRect::Of(object)->WorldCorners()[0].x;
}
float Right(const ScreenObject& object) {
  return LayoutRect::Of(object)->WorldCorners()[2].x;
}
float CenterX(const ScreenObject& object) {
  return LayoutRect::Of(object)->WorldCenter().x;
}

// The countdown bar of each timed mini-game's real scene: its grades are told apart by more
// than colour, a word under each fifth of the bar and a mark between the fifths.
class TimerBarTest : public minigame_testing::MiniGameTest,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  // The global keeps the address of the fixture's own dish, and both globals are set before the
  // scene opens so that it starts on phase 0.
  void SetUp() override {
    bistro::DishCreationPhase phase;
    phase.sceneName = GetParam();
    phase.timeLimit = 10;
    dish.creationPhases = {phase};
    bistro::GlobalVariables::dishInCreation = &dish;
    bistro::GlobalVariables::creationPhaseIndex = 0;
    OpenMiniGame(GetParam(), "", true, 2);
  }

  ScreenObject& At(const std::string& path) {
    ScreenObject* found = engine.scenes().FindObject("Canvas")->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  bistro::Dish dish;
};

TEST_P(TimerBarTest, EachGradeIsNamedUnderItsFifthOfTheBarInItsColour) {
  const MiniGameTimer& timer = *At("TimerBar").Find<MiniGameTimer>();
  const ScreenObject& progress = At("TimerBar/Bar/Progress");
  // For a bar from x 0 to 500 a fifth is 100: band 2 must lie within 200 to 300 and be centred on
  // 250.
  const float fifth = (Right(progress) - Left(progress)) / 5;
  for (int i = 0; i < 5; ++i) {
    const Band& band = kBands[i];
    const ScreenObject& pill = At(std::string("TimerBar/Bar/Bands/") + band.name);
    const float from = Left(progress) + fifth * static_cast<float>(i);
    EXPECT_GE(Left(pill), from - 1e-3f) << band.name;
    EXPECT_LE(Right(pill), from + fifth + 1e-3f) << band.name;
    EXPECT_NEAR(CenterX(pill), from + fifth / 2, 1e-3f) << band.name;
    EXPECT_EQ(pill.Find<platform::Image>()->color, timer.*band.color) << band.name;
    EXPECT_EQ(pill.Find("Word")->Find<platform::Text>()->text, band.word);
  }
  // Marks count from 1, as only the inner borders have one: on a bar from 0 to 500 they stand at
  // 100, 200, 300 and 400.
  for (int mark = 1; mark <= 4; ++mark) {
    const ScreenObject& divider = At("TimerBar/Bar/Marks/Mark" + std::to_string(mark));
    EXPECT_NEAR(CenterX(divider), Left(progress) + fifth * static_cast<float>(mark), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(TimedScenes, TimerBarTest,
                         ::testing::Values("SliceFood", "DragTheIngredients", "DressTheBase",
                                           "Kneading"));

}  // namespace
