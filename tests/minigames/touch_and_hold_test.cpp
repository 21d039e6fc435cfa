#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "data/ingredient.h"
#include "mini_game_test.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/phase_table.h"
#include "minigames/touch_and_hold/mini_game_touch_and_hold_manager.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/layout/canvas.h"
#include "recorded_grades.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace {

using bistro::GoalProgressBar;
using bistro::Quality;
using bistro::QualityManager;
using Manager = bistro::MiniGameTouchAndHoldManager;
using platform::PointerInput;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::TouchAndHold);

constexpr float kLimit = 2;
// The catalogue's milk poured into the pancakes' mixing bowl, whose first child "Bowl" fills
// while its controller is enabled.
constexpr const char* kBowl = "templates/minigames/touch_and_hold/bowl_flour.json";
constexpr const char* kMilk = "templates/minigames/touch_and_hold/milk.json";
// A template whose controller is on its root, its first child having none.
constexpr const char* kEgg = "templates/minigames/done_egg.json";
constexpr const char* kPouring = "sounds/liquid.mp3";
constexpr const char* kTutorialKey = "TutorialTouchAndHold";
const std::string kTutorialExit = "PopUpTutorialTouchAndHolder/AnimationHolder/Body/ButtonExit";
const std::string kTutorialCopies =
    "PopUpTutorialTouchAndHolder/AnimationHolder/Body/ContentHolder/Background/"
    "VersionPrefabHolder";

struct PhaseContent {
  const char* appliance = kBowl;
  bool sound = true;
  float goal = 0.5f;
  /// The scene was never opened before, so its tutorial shows.
  bool firstVisit = false;
};

// The real scene over the real content, with the sound and ads managers of the first scene, a
// dish whose phase pours milk into the catalogue's bowl, and a phase scene "Next" after it.
class TouchAndHoldTest : public minigame_testing::MiniGameTest {
 protected:
  void Start(const PhaseContent& content) {
    milk.prefabTouchAndHold.path = kMilk;
    bistro::DishCreationPhase phase;
    phase.sceneName = "TouchAndHold";
    phase.timeLimit = kLimit;
    phase.barPerfectGoal = content.goal;
    phase.ingredient = &milk;
    phase.gameVersionPrefab.path = content.appliance;
    if (content.sound) phase.soundEffect.path = kPouring;
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase, next};
    bistro::GlobalVariables::dishInCreation = &dish;

    OpenMiniGame("TouchAndHold", kTutorialKey, content.firstVisit, 1);
  }

  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  platform::Vec2 ZoneCentre() { return platform::ScreenCenterOf(At("TapZone")); }
  void Press() {
    engine.input().PointerDown(PointerInput::kMouse, ZoneCentre());
    Frames(1);
  }
  void Release() {
    engine.input().PointerUp(PointerInput::kMouse, ZoneCentre());
    Frames(1);
  }
  void Tap(const std::string& path) {
    const platform::Vec2 at = platform::ScreenCenterOf(At(path));
    engine.input().PointerDown(PointerInput::kMouse, at);
    engine.input().PointerUp(PointerInput::kMouse, at);
    Frames(1);
  }
  /// Runs until the arrow has travelled that fraction, or until a pass ends at the right end.
  void RunUntilArrowAt(float fraction) {
    ASSERT_TRUE(GoalProgressBar::started);
    while (GoalProgressBar::started && GoalProgressBar::timePassed < fraction * kLimit) Frames(1);
  }
  platform::AnimationController& Appliance() {
    return *At("VersionPrefabHolder").child(0).child(0).Find<platform::AnimationController>();
  }
  std::string IngredientState() {
    return At("PrefabHolder").child(0).Find<platform::AnimationController>()->stateName();
  }
  bool EffectPlaying() { return bistro::SoundManager::Instance()->effect->playing(); }
  std::vector<Quality> Grades() const { return minigame_testing::RecordedGrades("Touch and hold"); }
  void ForgetCooking() {
    QualityManager::qualities->clear();
    bistro::EndScreenManager::failed = false;
    bistro::GlobalVariables::creationPhaseIndex = 0;
  }

  bistro::Ingredient milk;
  bistro::Dish dish;
};

TEST_F(TouchAndHoldTest, TheHoldPoursWithItsSoundAndTheArrowRunsUntilTheRelease) {
  Start({});
  RunFor(1);
  EXPECT_FALSE(Appliance().enabled());
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_FALSE(EffectPlaying());
  Press();
  EXPECT_TRUE(Manager::Instance()->holding());
  EXPECT_TRUE(Appliance().enabled());
  EXPECT_TRUE(EffectPlaying());
  EXPECT_EQ(IngredientState(), "Pouring");
  EXPECT_FALSE(Manager::Instance()->tapZone->catchesTouches);
  RunUntilArrowAt(0.5f);
  Release();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_FALSE(EffectPlaying());
  EXPECT_EQ(IngredientState(), "Stopping");
}

// Where the arrow stands at the release decides the grade; a pass leads on 4.5 s after it, a
// failure to the end screen 2.5 s after it.
TEST_F(TouchAndHoldTest, TheReleaseIsGradedByTheArrowsDistanceFromTheGoal) {
  const struct {
    float releaseAt;
    Quality grade;
  } cases[] = {{0, Quality::Failed},   {0.5f, Quality::Perfect}, {0.6f, Quality::Great},
               {0.66f, Quality::Good}, {0.72f, Quality::OK},     {0.8f, Quality::Failed},
               {1.5f, Quality::Failed}};  // held past the end
  for (const auto& c : cases) {
    SCOPED_TRACE(c.releaseAt);
    Start({});
    Press();
    RunUntilArrowAt(c.releaseAt);
    Release();
    EXPECT_EQ(Grades(), std::vector{c.grade});
    const bool failed = c.grade == Quality::Failed;
    const double pause = failed ? kRules.failPause : kRules.closePause + kRules.loadPause;
    RunFor(pause - 0.1);
    EXPECT_FALSE(bistro::EndScreenManager::failed);
    EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
    RunFor(0.2);
    EXPECT_EQ(bistro::EndScreenManager::failed, failed);
    EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, failed ? 0 : 1);
    ForgetCooking();
  }
}

TEST_F(TouchAndHoldTest, APassedPhaseIsDecidedOnce) {
  Start({});
  Press();
  RunUntilArrowAt(0.5f);
  Release();
  Manager::Instance()->tapZone->catchesTouches = true;  // even a zone that took touches again
  Press();
  RunFor(0.5);
  Release();
  Manager::Instance()->Touch();
  Manager::Instance()->TouchEnded();
  engine.SetAppPaused(true);
  engine.SetAppPaused(false);
  RunFor(kRules.closePause + kRules.loadPause);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  RunFor(bistro::MenuManager::kTransitionTime + 0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
}

// The pause ends the hold where the arrow stands; the release the pause then sends adds
// nothing, and a pause with no hold grades nothing.
TEST_F(TouchAndHoldTest, AnAppPauseDuringTheHoldEndsItAsARelease) {
  Start({});
  engine.SetAppPaused(true);
  engine.SetAppPaused(false);
  Frames(1);
  EXPECT_TRUE(Grades().empty());
  Press();
  RunUntilArrowAt(0.5f);
  engine.SetAppPaused(true);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_FALSE(EffectPlaying());
  Frames(1);
  engine.SetAppPaused(false);
  Release();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
}

TEST_F(TouchAndHoldTest, APhaseWithoutSoundPlaysSilently) {
  Start({.sound = false});
  bistro::SoundManager::Instance()->PlayEffect({"sounds/egg_break.wav"});
  Press();
  EXPECT_EQ(bistro::SoundManager::Instance()->effect->clip, "sounds/egg_break.wav");
  Release();
  EXPECT_FALSE(EffectPlaying());
}

// Without a controller on the appliance's first child the copy's own one starts.
TEST_F(TouchAndHoldTest, TheApplianceCopysOwnControllerStartsWhenItsFirstChildHasNone) {
  Start({.appliance = kEgg});
  auto& own = *At("VersionPrefabHolder").child(0).Find<platform::AnimationController>();
  own.SetEnabled(false);
  Press();
  EXPECT_TRUE(own.enabled());
}

TEST_F(TouchAndHoldTest, TheFirstVisitsTutorialShowsACopyOfTheApplianceAndCostsNothing) {
  Start({.firstVisit = true});
  ASSERT_EQ(At(kTutorialCopies).childCount(), 1u);
  EXPECT_EQ(At(kTutorialCopies).child(0).FirstActiveAndEnabledBelow<platform::Canvas>(), nullptr);
  Manager::Instance()->Touch();  // the popup is about to open
  RunFor(0.5);
  ASSERT_TRUE(bistro::TutorialTouchAndHold::Showing());
  Manager::Instance()->Touch();
  Manager::Instance()->TouchEnded();
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_TRUE(Grades().empty());
  Tap(kTutorialExit);
  RunFor(0.4);  // the popup's closing lets touches through
  Press();
  RunUntilArrowAt(0.5f);
  Release();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});

  ForgetCooking();
  Start({});
  EXPECT_EQ(At(kTutorialCopies).childCount(), 0u);
  EXPECT_FALSE(bistro::TutorialTouchAndHold::Showing());
}

}  // namespace
