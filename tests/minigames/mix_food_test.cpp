#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/goal_circle.h"
#include "minigames/mix_food/minigame_mix_food_manager.h"
#include "minigames/phase_table.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "recorded_grades.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::GoalCircle;
using bistro::Quality;
using bistro::QualityManager;
using Manager = bistro::MinigameMixFoodManager;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::MixFood);

constexpr const char* kBowl = "templates/minigames/mix_food/mix_bowl.json";
constexpr const char* kTutorialKey = "TutorialMixFood";
const std::string kTutorialExit = "PopUpTutorialMixFood/AnimationHolder/Body/ButtonExit";
// The knob turns 3 degrees a frame (a turn in 2 s at 60 frames a second), so it passes within
// 3 degrees of the zone's middle once a turn.
constexpr float kNearTheZone = 3;

// The real scene over the real content, with the sound and ads managers of the first scene, a
// dish whose phase mixes in the catalogue's bowl, and a phase scene "Next" after it.
class MixFoodTest : public minigame_testing::MiniGameTest {
 protected:
  void Start(bool firstVisit = false, const char* bowl = kBowl) {
    bistro::DishCreationPhase phase;
    phase.sceneName = "MixFood";
    phase.gameVersionPrefab.path = bowl;
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase, next};
    bistro::GlobalVariables::dishInCreation = &dish;

    OpenMiniGame("MixFood", kTutorialKey, firstVisit, 2);
  }

  Manager& manager() { return *Manager::Instance(); }
  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  void Tap(const std::string& path) {
    const platform::Vec2 at = platform::ScreenCenterOf(At(path));
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  /// Runs until the knob is within `degrees` of the zone's middle, for at most one turn.
  void RunUntilKnobWithin(float degrees) {
    for (int frame = 0; GoalCircle::difference > degrees; ++frame) {
      ASSERT_LT(frame, 2 / kFrame) << "the knob never comes near the zone";
      Frames(1);
    }
  }
  void TapInTheZone() {
    RunUntilKnobWithin(kNearTheZone);
    Tap("TapZone");
  }
  /// The tap that lands when the knob is this far from the zone, without a frame between.
  void TapAtDistance(float degrees) {
    GoalCircle::difference = degrees;
    manager().Clicked();
  }
  platform::AnimationController& Controller(const std::string& path) {
    return *At(path).Find<platform::AnimationController>();
  }
  std::vector<Quality> Grades() const { return minigame_testing::RecordedGrades("Mix food"); }
  void ForgetThePhase() {
    QualityManager::qualities->clear();
    bistro::EndScreenManager::failed = false;
    bistro::GlobalVariables::creationPhaseIndex = 0;
  }

  bistro::Dish dish;
};

TEST_F(MixFoodTest, ThreeTapsInTheZoneRecordThreeGradesAndCloseThePhaseOnce) {
  Start();
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    TapInTheZone();
    EXPECT_TRUE(At("Toast/ToastBg/Perfect").activeInTree());
    EXPECT_EQ(Controller("PrefabHolder/MixingBowl").stateName(), "Mixed" + std::to_string(tap));
    if (tap < 3) {
      RunFor(kRules.toastSeconds + 0.1);
      EXPECT_FALSE(At("Toast/ToastBg").activeFlag());
    }
  }
  EXPECT_EQ(Grades(), std::vector(3, Quality::Perfect));
  EXPECT_FALSE(GoalCircle::started);
  EXPECT_FALSE(At("TapZone").activeFlag());
  EXPECT_FALSE(Controller("PrefabHolder/MixingBowl/Mixer").enabled());
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  manager().Clicked();
  manager().MiniGameDone();
  RunFor(kRules.loadPause + 0.1);
  EXPECT_TRUE(At("Toast/ToastBg/Perfect").activeInTree());
  EXPECT_EQ(Grades(), std::vector(3, Quality::Perfect));
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  RunFor(bistro::MenuManager::kTransitionTime + 0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_FALSE(bistro::EndScreenManager::failed);
}

// A player's tap holds the finger down for a while: the knob is graded where the press finds it,
// not where it has turned to by the release (0.12 s on, 21.6 degrees, a Great).
TEST_F(MixFoodTest, ATapIsGradedAtThePressNotAtTheRelease) {
  Start();
  RunUntilKnobWithin(kNearTheZone);
  const platform::Vec2 at = platform::ScreenCenterOf(At("TapZone"));
  engine.input().PointerDown(platform::PointerInput::kMouse, at);
  RunFor(0.12);
  engine.input().PointerUp(platform::PointerInput::kMouse, at);
  Frames(1);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_TRUE(At("Toast/ToastBg/Perfect").activeInTree());
}

// The angle is graded as a fraction of a turn; the first tolerance it does not exceed wins.
TEST_F(MixFoodTest, TheKnobsDistanceFromTheZoneGivesTheGrade) {
  const struct {
    float degrees;
    Quality grade;
  } cases[] = {{0, Quality::Perfect}, {15, Quality::Perfect}, {18, Quality::Perfect},
               {40, Quality::Great},  {60, Quality::Good},    {80, Quality::OK},
               {86, Quality::OK},     {90, Quality::Failed},  {180, Quality::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    Start();
    TapAtDistance(c.degrees);
    EXPECT_EQ(Grades().front(), c.grade);
    ForgetThePhase();
  }
}

TEST_F(MixFoodTest, TheFirstTwoTapsReverseTheKnobAndMoveTheZoneTheThirdStopsIt) {
  Start();
  const auto turnOfOneFrame = [this] {
    const float before = GoalCircle::pos->z;
    Frames(1);
    return GoalCircle::Wrapped(GoalCircle::pos->z - before + 180) - 180;
  };
  EXPECT_LT(turnOfOneFrame(), 0);
  for (const float sense : {1.0f, -1.0f}) {
    SCOPED_TRACE(sense);
    const float zoneBefore = At("GoalCircle").Find<GoalCircle>()->zonedefrees;
    TapInTheZone();
    EXPECT_GT(turnOfOneFrame() * sense, 0);
    EXPECT_NE(At("GoalCircle").Find<GoalCircle>()->zonedefrees, zoneBefore);
  }
  TapInTheZone();
  EXPECT_EQ(turnOfOneFrame(), 0);
}

// A Failed tap records a second Failed grade and closes the tap zone at once, so later taps in
// the pause before the end screen grade nothing; a Failed last tap moves no phase on.
TEST_F(MixFoodTest, AFailedTapEndsTheDishAndLaterTapsChangeNothing) {
  for (const int passedTaps : {0, 2}) {
    SCOPED_TRACE(passedTaps);
    Start();
    for (int tap = 0; tap < passedTaps; ++tap) TapInTheZone();
    TapAtDistance(120);
    EXPECT_FALSE(At("TapZone").activeFlag());
    EXPECT_TRUE(At("Toast/ToastBg/Failed").activeInTree());
    TapAtDistance(0);
    TapAtDistance(0);
    const std::vector<Quality> expected = [&] {
      std::vector<Quality> grades(static_cast<std::size_t>(passedTaps), Quality::Perfect);
      grades.insert(grades.end(), {Quality::Failed, Quality::Failed});
      return grades;
    }();
    EXPECT_EQ(Grades(), expected);
    RunFor(kRules.failPause - 0.1);
    EXPECT_FALSE(bistro::EndScreenManager::failed);
    RunFor(0.2);
    EXPECT_TRUE(bistro::EndScreenManager::failed);
    EXPECT_TRUE(At("Toast/ToastBg/Failed").activeInTree());
    EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
    EXPECT_EQ(Grades(), expected);
    RunFor(bistro::MenuManager::kTransitionTime + 0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "EndGameScreen");
    ForgetThePhase();
  }
}

// An authoring error: the game logs it and is played without a bowl.
TEST_F(MixFoodTest, APhaseWithoutABowlStillPlays) {
  Start(/*firstVisit=*/false, /*bowl=*/"");
  EXPECT_EQ(At("PrefabHolder").childCount(), 0u);
  for (int tap = 0; tap < 3; ++tap) TapAtDistance(0);
  EXPECT_EQ(Grades(), std::vector(3, Quality::Perfect));
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
}

TEST_F(MixFoodTest, TapsWaitForTheFirstVisitsTutorialToBeLeft) {
  Start(/*firstVisit=*/true);
  ASSERT_TRUE(bistro::TutorialMixFood::Showing());
  manager().Clicked();  // the popup is about to open
  RunFor(1);
  TapAtDistance(0);
  EXPECT_TRUE(Grades().empty());
  EXPECT_TRUE(GoalCircle::started);
  Tap(kTutorialExit);
  EXPECT_FALSE(bistro::TutorialMixFood::Showing());
  RunFor(0.4);  // the popup's closing lets touches through
  TapInTheZone();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
}

}  // namespace
