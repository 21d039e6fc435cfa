#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/phase_names.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "data/ingredient.h"
#include "mini_game_test.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/phase_table.h"
#include "minigames/tap_when_its_done/mini_game_tap_when_its_done_manager.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "recorded_grades.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace {

using bistro::GoalProgressBar;
using bistro::MiniGameTapWhenItsDoneManager;
using bistro::Quality;
using bistro::QualityManager;
using Manager = MiniGameTapWhenItsDoneManager;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::TapWhenItsDone);

constexpr float kLimit = 2;
// The catalogue's frying pan, whose first child "Stove" cooks between "Start" and "Stop", and
// its fried egg.
constexpr const char* kPan = "templates/minigames/stove_pan.json";
constexpr const char* kEgg = "templates/minigames/done_egg.json";
constexpr const char* kFrying = "sounds/pan_frying.mp3";
constexpr const char* kEggBreak = "sounds/egg_break.mp3";
constexpr const char* kTutorialKey = "TutorialTapWhenItsDone";
const std::string kTutorialExit = "PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ButtonExit";

struct PhaseContent {
  bool ingredient = true;
  bool ingredientPicture = true;
  bool sound = true;
  float goal = 0.5f;
  /// The scene was never opened before, so its tutorial shows.
  bool firstVisit = false;
};

// The real scene over the real content, with the sound and ads managers of the first scene, a
// dish whose phase cooks an egg in the catalogue's pan, and a phase scene "Next" after it.
class TapWhenItsDoneTest : public minigame_testing::MiniGameTest {
 protected:
  void Start(const PhaseContent& content) {
    egg.prefabTapWhenItsDone.path = content.ingredientPicture ? kEgg : "";
    bistro::DishCreationPhase phase;
    phase.sceneName = "TapWhenItsDone";
    phase.timeLimit = kLimit;
    phase.barPerfectGoal = content.goal;
    phase.ingredient = content.ingredient ? &egg : nullptr;
    phase.gameVersionPrefab.path = kPan;
    if (content.sound) phase.soundEffect.path = kFrying;
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase, next};
    bistro::GlobalVariables::dishInCreation = &dish;

    OpenMiniGame("TapWhenItsDone", kTutorialKey, content.firstVisit, 1);
  }

  Manager& manager() { return *Manager::Instance(); }
  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  void TapTheZone() { Tap("TapZone"); }
  void Tap(const std::string& path) {
    const platform::Vec2 at = platform::ScreenCenterOf(At(path));
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  /// Runs until the arrow has started and travelled that fraction of the bar.
  void RunUntilArrowAt(float fraction) {
    RunFor(Manager::kPreparingSeconds);
    RunUntilPassAt(fraction);
  }
  /// Runs until the arrow's pass has reached that fraction, for at most one pass.
  void RunUntilPassAt(float fraction) {
    for (int frame = 0; GoalProgressBar::timePassed < fraction * kLimit; ++frame) {
      ASSERT_LT(frame, kLimit / kFrame) << "the arrow does not move";
      Frames(1);
    }
  }
  std::string StoveState() {
    return At("VersionPrefabHolder/PanOnStove/Stove")
        .Find<platform::AnimationController>()
        ->stateName();
  }
  bool EffectPlaying() { return bistro::SoundManager::Instance()->effect->playing(); }
  std::vector<Quality> Grades() const {
    return minigame_testing::RecordedGrades(bistro::kTapWhenItsDonePhase);
  }

  bistro::Ingredient egg;
  bistro::Dish dish;
};

TEST_F(TapWhenItsDoneTest, TheApplianceCooksWithItsSoundFromTheArrowsStartUntilTheTap) {
  Start({});
  TapTheZone();  // before the arrow starts: no grade from a bar state of another scene
  RunFor(Manager::kPreparingSeconds - 0.1);
  EXPECT_EQ(StoveState(), "Off");
  EXPECT_FALSE(EffectPlaying());
  EXPECT_TRUE(Grades().empty());
  RunUntilArrowAt(0.5f);
  EXPECT_EQ(StoveState(), "Cooking");
  EXPECT_TRUE(EffectPlaying());
  TapTheZone();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_EQ(StoveState(), "Stopping");
  EXPECT_FALSE(EffectPlaying());
}

// Whatever the phase leaves out, the appliance shows and a tap at the goal passes.
TEST_F(TapWhenItsDoneTest, APhaseWithoutIngredientOrIngredientPicturePlays) {
  const struct {
    PhaseContent content;
    std::size_t ingredientCopies;
  } cases[] = {{{}, 1}, {{.ingredientPicture = false}, 0}, {{.ingredient = false}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ingredientCopies);
    Start(c.content);
    EXPECT_EQ(At("PrefabHolder").childCount(), c.ingredientCopies);
    EXPECT_EQ(At("VersionPrefabHolder").childCount(), 1u);
    RunUntilArrowAt(0.5f);
    TapTheZone();
    EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
    QualityManager::qualities->clear();
  }
}

TEST_F(TapWhenItsDoneTest, APhaseWithoutSoundPlaysSilentlyAndStillStopsTheEffect) {
  for (const bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "tap" : "time-out");
    Start({.sound = false});
    bistro::SoundManager::Instance()->PlayEffect({kEggBreak});
    RunUntilArrowAt(0.5f);
    EXPECT_EQ(bistro::SoundManager::Instance()->effect->clip, kEggBreak);
    if (tap) {
      TapTheZone();
    } else {
      RunFor(kLimit);
    }
    EXPECT_FALSE(EffectPlaying());
    EXPECT_EQ(Grades().size(), 1u);
    QualityManager::qualities->clear();
  }
}

// The goal lies near the end, so a tap as the arrow passes the end is Great: the grade shows
// which of the two came first in the frame.
TEST_F(TapWhenItsDoneTest, ATapInTheTimeOutsFrameGradesOnlyWhenItComesFirst) {
  const struct {
    bool tapFirst;
    Quality grade;
  } cases[] = {{true, Quality::Great}, {false, Quality::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapFirst);
    const auto tap = [] { Manager::Instance()->Done(); };
    if (c.tapFirst) GoalProgressBar::timeOut->AddCallback(tap);
    Start({.goal = 0.9f});
    if (!c.tapFirst) GoalProgressBar::timeOut->AddCallback(tap);
    RunFor(Manager::kPreparingSeconds + kLimit + 0.1);
    EXPECT_EQ(Grades(), std::vector{c.grade});
    RunFor(kRules.closePause + kRules.loadPause + 0.1);
    EXPECT_EQ(bistro::EndScreenManager::failed, c.grade == Quality::Failed);
    EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, c.grade == Quality::Failed ? 0 : 1);
    GoalProgressBar::timeOut->RemoveAllCallbacks();
    QualityManager::qualities->clear();
    bistro::EndScreenManager::failed = false;
    bistro::GlobalVariables::creationPhaseIndex = 0;
  }
}

TEST_F(TapWhenItsDoneTest, APassedPhaseIsDecidedOnce) {
  Start({});
  RunUntilArrowAt(0.5f);
  TapTheZone();
  RunFor(0.5);
  TapTheZone();
  manager().Done();
  manager().TimerExpired();
  RunFor(kRules.closePause);
  EXPECT_FALSE(At("TapZone").activeFlag());
  manager().Done();
  RunFor(kRules.loadPause);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  RunFor(bistro::MenuManager::kTransitionTime + 0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_FALSE(bistro::EndScreenManager::failed);
}

TEST_F(TapWhenItsDoneTest, TheTimeOutFailsOnceAndSetsTheFlagWhenTheEndScreenLoads) {
  Start({});
  RunFor(Manager::kPreparingSeconds + kLimit + 0.1);
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_EQ(manager().quality, Quality::Failed);
  TapTheZone();
  RunFor(kRules.failPause - 0.2);
  EXPECT_FALSE(bistro::EndScreenManager::failed);
  RunFor(0.2);
  EXPECT_TRUE(bistro::EndScreenManager::failed);
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
}

// The time-out behind the first visit's tutorial fails nothing; its exit starts the pass again.
TEST_F(TapWhenItsDoneTest, TheFirstVisitsTutorialNeverCostsThePhase) {
  Start({.firstVisit = true});
  RunFor(Manager::kPreparingSeconds + 0.1);
  ASSERT_TRUE(bistro::TutorialtapWhenItsDone::Showing());
  manager().Done();  // the popup is about to open
  RunFor(kLimit + 1);
  EXPECT_TRUE(Grades().empty());
  Tap(kTutorialExit);
  EXPECT_FALSE(bistro::TutorialtapWhenItsDone::Showing());
  EXPECT_TRUE(GoalProgressBar::started);
  EXPECT_LT(GoalProgressBar::timePassed, 0.05f);
  RunFor(0.4);  // the popup's closing lets touches through
  RunUntilPassAt(0.5f);
  TapTheZone();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  Tap(kTutorialExit);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_FALSE(GoalProgressBar::started);
}

}  // namespace
