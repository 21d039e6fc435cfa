#include <gtest/gtest.h>

#include <string>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/phase_names.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "engine_fixture.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/tap_at_the_right_time/mini_game_tap_at_the_right_time_manager.h"
#include "minigames/tutorials/tutorials.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/ui/text.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::GlobalVariables;
using bistro::MenuManager;
using bistro::MiniGameTapAtTheRightTimeManager;
using bistro::Quality;
using bistro::QualityManager;
using platform::ScreenObject;

constexpr const char* kScene = "TapAtTheRightTime";
constexpr const char* kExit = "PopUpTutorialTapAtTheRightTime/AnimationHolder/Body/ButtonExit";
// One pass of the arrow in 100 frames, so every frame moves it a hundredth of the bar.
constexpr float kPass = 100.0f / 60.0f;
constexpr float kGoal = 0.5f;
// From a tap to the load of the scene that follows, the transition included.
constexpr double kTapToLoad =
    MiniGameTapAtTheRightTimeManager::kPauseAfterTap + MenuManager::kTransitionTime + 0.1;

// The real scene, playing the first phase of a two-phase dish built here; the next phase's
// scene and the end screen are empty stand-ins.
class TapAtTheRightTimeTest : public testing_support::EngineTest {
 protected:
  enum class Visit { First, Later };

  // The ingredient amount sets the number of turns, each with its own pass of the arrow. The phase
  // index and the records are left as they stand.
  void Open(int turns, Visit visit = Visit::Later) {
    bistro::DishCreationPhase tap;
    tap.sceneName = kScene;
    tap.timeLimit = kPass;
    tap.barPerfectGoal = kGoal;
    tap.ingredientAmount = turns;
    bistro::DishCreationPhase next;
    next.sceneName = "NextPhase";
    dish.creationPhases = {tap, next};
    GlobalVariables::dishInCreation = &dish;
    // Must be stored before the load: without the key the tutorial opens, blocks taps and later
    // restarts the pass.
    if (visit == Visit::Later) engine.preferences().SetString("TutorialTapAtTheRightTime", "CA");
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().Register("NextPhase", [](platform::Scene&) { return platform::Status::Ok(); });
    engine.scenes().Register("EndGameScreen",
                             [](platform::Scene&) { return platform::Status::Ok(); });
    engine.scenes().LoadScene(kScene);
    Frames(1);
  }

  // Gives null without a "Canvas", as in the empty scenes that follow, and callers don't check. At
  // and manager() are therefore for use only while the tapping scene is open.
  ScreenObject* At(const std::string& path) {
    ScreenObject* canvas = engine.scenes().activeScene()->FindRoot("Canvas");
    return canvas ? canvas->Find(path) : nullptr;
  }
  MiniGameTapAtTheRightTimeManager& manager() {
    return *At("")->Find<MiniGameTapAtTheRightTimeManager>();
  }

  void Tap(const std::string& path) {
    const platform::Vec2 at = platform::ScreenCenterOf(*At(path));
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  // Taps the centre of `where` when the arrow has run `fraction` of the bar since its pass
  // began.
  void TapAt(float fraction, const std::string& where = "TapZone") {
    const int target = static_cast<int>(fraction * 100 + 0.5f);
    Frames(target - static_cast<int>(GoalProgressBar::timePassed / kFrame + 0.5f));
    Tap(where);
  }

  std::string Scene() { return engine.scenes().activeSceneName(); }
  std::size_t Records() const { return QualityManager::qualities->size(); }
  bool ToastShows(const std::string& grade) {
    return At("Toast/ToastBg")->activeFlag() && At("Toast/ToastBg/" + grade)->activeFlag();
  }

  using GoalProgressBar = bistro::GoalProgressBar;
  bistro::Dish dish;
};

TEST_F(TapAtTheRightTimeTest, EachTapIsGradedByItsDistanceFromTheGoal) {
  const struct {
    float fraction;
    Quality grade;
    const char* picture;
    const char* reason;  // a hundredth of the bar is a hundredth of the 1.67 s pass
  } cases[] = {{0.5f, Quality::Perfect, "Perfect", "right on time"},
               {0.54f, Quality::Perfect, "Perfect", "right on time"},
               {0.56f, Quality::Great, "Great", "0.1 s late"},
               {0.4f, Quality::Great, "Great", "0.17 s early"},
               {0.8f, Quality::Failed, "Failed", "0.5 s late"}};
  for (const auto& c : cases) {
    QualityManager::qualities->clear();
    Open(1);
    TapAt(c.fraction);
    ASSERT_EQ(Records(), 1u) << c.fraction;
    EXPECT_EQ(QualityManager::qualities->front(),
              (bistro::QualityOfPhase{c.grade, bistro::kTapAtTheRightTimePhase, c.reason}))
        << c.fraction;
    EXPECT_TRUE(ToastShows(c.picture)) << c.fraction;
    EXPECT_EQ(At("Toast/ToastBg/Reason")->Find<platform::Text>()->text, c.reason) << c.fraction;
    EXPECT_FALSE(At("TapZone")->activeFlag());
  }
}

// The big button below the bar is part of the tap zone: a tap on it, or on its label, is the
// turn's tap as much as one beside it.
TEST_F(TapAtTheRightTimeTest, ATapOnTheButtonIsTheTurnsTap) {
  for (const char* where : {"TapZone/TapButton", "TapZone/TapButton/Label", "TapZone"}) {
    QualityManager::qualities->clear();
    Open(1);
    TapAt(kGoal, where);
    ASSERT_EQ(Records(), 1u) << where;
    EXPECT_EQ(QualityManager::qualities->front().quality, Quality::Perfect) << where;
    EXPECT_TRUE(ToastShows("Perfect")) << where;
    EXPECT_FALSE(At("TapZone")->activeFlag()) << where;
  }
}

TEST_F(TapAtTheRightTimeTest, ThreeTurnsGiveThreeRecordsAndThePhaseEndsAfterTheThird) {
  Open(3);
  for (int turn = 0; turn < 3; ++turn) {
    TapAt(kGoal);
    EXPECT_EQ(Records(), static_cast<std::size_t>(turn + 1));
    if (turn < 2) {
      RunFor(MiniGameTapAtTheRightTimeManager::kBlackFadeAfterTap + 0.1);
      EXPECT_EQ(At("TransitionBlack")->Find<platform::AnimationController>()->stateName(),
                "Covering");
      EXPECT_TRUE(ToastShows("Perfect"));  // it stays until the next turn
      // Completes kPauseAfterTap together with the wait above, after which the zone is open for
      // the next turn.
      RunFor(MiniGameTapAtTheRightTimeManager::kPauseAfterTap -
             MiniGameTapAtTheRightTimeManager::kBlackFadeAfterTap - 0.1);
      ASSERT_TRUE(At("TapZone")->activeFlag());
    }
  }
  // Stops 0.1 s before the pause ends and then goes 0.1 s beyond it, to pin down when the phase
  // moves on.
  RunFor(MiniGameTapAtTheRightTimeManager::kPauseAfterTap - 0.1);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
  RunFor(0.2);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  EXPECT_FALSE(bistro::EndScreenManager::failed);
  RunFor(MenuManager::kTransitionTime);
  EXPECT_EQ(Scene(), "NextPhase");
}

// Read literally, a tap during the pause appends a record and runs the pass again, which skips
// a phase or loads the wrong scene.
TEST_F(TapAtTheRightTimeTest, TapsAfterTheGradeChangeNothing) {
  const struct {
    int turns;
    float fraction;
    const char* scene;
  } cases[] = {{1, kGoal, "NextPhase"}, {2, 0.9f, "EndGameScreen"}, {2, kGoal, kScene}};
  for (const auto& c : cases) {
    QualityManager::qualities->clear();
    // Open doesn't do this, and the first case leaves the index at 1, past the phase under test.
    GlobalVariables::creationPhaseIndex = 0;
    Open(c.turns);
    TapAt(c.fraction);
    for (int i = 0; i < 3; ++i) {
      // Called directly because the tap zone is closed. The last call comes 2 s after the grade,
      // so this relies on kPauseAfterTap being longer; otherwise it would grade the second turn.
      manager().Tapped();
      RunFor(1);
    }
    EXPECT_EQ(Records(), 1u) << c.turns << " " << c.fraction;
    // The loop has used 3 s of the wait, so this ends it at kTapToLoad after the tap.
    RunFor(kTapToLoad - 3);
    EXPECT_EQ(Scene(), c.scene) << c.turns << " " << c.fraction;
    EXPECT_EQ(GlobalVariables::creationPhaseIndex, std::string(c.scene) == "NextPhase" ? 1 : 0);
  }
}

TEST_F(TapAtTheRightTimeTest, TheFirstVisitsTurnStartsAgainWhenTheTutorialCloses) {
  Open(1, Visit::First);
  RunFor(1);
  ASSERT_TRUE(bistro::TutorialTapAtTheRightTime::Showing());
  Tap("TapZone/TapButton");  // the popup covers it
  // Goes past the popup's cover, so the manager itself has to refuse the tap while the tutorial
  // shows.
  manager().Tapped();
  EXPECT_EQ(Records(), 0u);
  Tap(kExit);
  // The exit sets the pass back to zero, and the one frame run by Tap is all that has passed
  // since.
  EXPECT_NEAR(GoalProgressBar::timePassed, kFrame, 1e-4f);
  RunFor(0.4);  // the popup's closing
  // The arrow kept moving while the popup closed, about 24 frames in 0.4 s; TapAt takes those off
  // and runs only the rest up to 50.
  TapAt(kGoal);
  ASSERT_EQ(Records(), 1u);
  EXPECT_EQ(QualityManager::qualities->front().quality, Quality::Perfect);
}

}  // namespace
