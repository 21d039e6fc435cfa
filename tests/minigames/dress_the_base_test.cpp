#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/dress_the_base/mini_game_dress_the_base_manager.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_table.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "recorded_grades.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::EndScreenManager;
using bistro::GlobalVariables;
using bistro::MiniGameTimer;
using bistro::Quality;
using bistro::QualityManager;
using Manager = bistro::MiniGameDressTheBaseManager;
using platform::Vec2;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::DressTheBase);

constexpr float kLimit = 30;

// The real scene over the real content, with the sound and ads managers of the first scene, a
// dish whose phase dresses the base for 30 s, and a phase scene "Next" after it. The steps are
// played as the player plays them: each tool dragged from the tray onto the pizza.
class DressTheBaseTest : public minigame_testing::MiniGameTest {
 protected:
  void Start() {
    bistro::DishCreationPhase phase;
    phase.sceneName = "DressTheBase";
    phase.timeLimit = kLimit;
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase, next};
    GlobalVariables::dishInCreation = &dish;
    GlobalVariables::creationPhaseIndex = 0;
    OpenMiniGame("DressTheBase", "", true, 2);
  }

  Manager& manager() { return *Manager::Instance(); }
  Vec2 ScreenOf(const std::string& path) {
    return platform::ScreenCenterOf(*engine.scenes().FindObject("Canvas")->Find(path));
  }
  /// Presses on the tool, moves the finger to the target over `seconds`, lets go, and waits
  /// for the tool to fly home.
  void Drag(const std::string& tool, const std::string& target, double seconds) {
    const Vec2 from = ScreenOf("Tray/" + tool);
    const Vec2 to = ScreenOf("Board/" + target);
    engine.input().PointerDown(platform::PointerInput::kMouse, from);
    Frames(1);
    const int steps = static_cast<int>(seconds * 60);
    for (int step = 1; step <= steps; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(steps);
      engine.input().PointerMove(platform::PointerInput::kMouse, from + (to - from) * share);
      Frames(1);
    }
    engine.input().PointerUp(platform::PointerInput::kMouse, to);
    RunFor(0.4);
  }
  /// Rubs the sauce on, holds the herbs over the pizza, and pours the oil for `pour` seconds.
  void Dress(double pour = 1.6) {
    Drag("Ladle", "SauceLayer", 1.2);
    Drag("Ladle", "SauceLayer", 1.2);
    Drag("Shaker", "HerbsSpot", 2.2);
    Drag("Bottle", "OilSpot", pour);
  }
  std::vector<Quality> Grades() const { return minigame_testing::RecordedGrades("Dress the base"); }
  void RunUntilLoaded() { RunFor(kRules.failPause + bistro::MenuManager::kTransitionTime + 0.1); }

  bistro::Dish dish;
};

TEST_F(DressTheBaseTest, TheThreeStepsAreGradedByTheTimeLeftAndTheCookingMovesOn) {
  Start();
  Dress();
  EXPECT_EQ(manager().stepsDone, 3);
  // Well under 12 s of the 30 have passed: more than 60 % is left.
  EXPECT_EQ(Grades(), std::vector{Quality::Great});
  EXPECT_FALSE(MiniGameTimer::started);
  RunUntilLoaded();
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_F(DressTheBaseTest, PouringTooLongCostsTimeAndTheOilIsPouredAgain) {
  Start();
  Drag("Ladle", "SauceLayer", 1.2);
  Drag("Ladle", "SauceLayer", 1.2);
  Drag("Shaker", "HerbsSpot", 2.2);
  const float before = MiniGameTimer::passedTime;
  Drag("Bottle", "OilSpot", 4);  // on the pizza for well over the window
  EXPECT_EQ(manager().stepsDone, 2);
  EXPECT_GT(MiniGameTimer::passedTime, before + Manager::kMissPenalty);
  EXPECT_TRUE(Grades().empty());
  Drag("Bottle", "OilSpot", 1.6);
  EXPECT_EQ(manager().stepsDone, 3);
  EXPECT_EQ(Grades().size(), 1u);
}

TEST_F(DressTheBaseTest, ThePhaseIsDecidedOnce) {
  for (const bool timedOut : {false, true}) {
    SCOPED_TRACE(timedOut);
    QualityManager::qualities->clear();
    EndScreenManager::failed = false;
    Start();
    if (timedOut) {
      RunFor(kLimit + 0.1);
      EXPECT_EQ(Grades(), std::vector{Quality::Failed});
      EXPECT_TRUE(EndScreenManager::failed);
    } else {
      Dress();
    }
    // Later steps and misses record nothing and move nothing on.
    manager().StepDone();
    manager().StepMissed();
    EXPECT_EQ(Grades().size(), 1u);
    RunUntilLoaded();
    EXPECT_EQ(engine.scenes().activeSceneName(), timedOut ? "EndGameScreen" : "Next");
    EXPECT_EQ(GlobalVariables::creationPhaseIndex, timedOut ? 0 : 1);
  }
}

}  // namespace
