#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/kneading/dough.h"
#include "minigames/kneading/mini_game_kneading_the_dough_manager.h"
#include "minigames/kneading/rolling_pin.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_table.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_collider.h"
#include "recorded_grades.h"

namespace {

using bistro::MiniGameTimer;
using bistro::Quality;
using bistro::QualityManager;
using Manager = bistro::MiniGameKneadingTheDoughManager;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::Kneading);

constexpr float kLimit = 10;
// The scene's kneading clip: the dough needs this much rubbing.
constexpr float kClip = 1.5f;
constexpr const char* kTutorialKey = "TutorialKneading";

// The real scene over the real content, with the managers of the first scene, cooking a dish
// whose phase `phaseIndex` kneads for 10 s, among `phases` phases; the others load "Next".
class KneadingTest : public minigame_testing::MiniGameTest {
 protected:
  void Start(std::size_t phases = 2, std::size_t phaseIndex = 0, bool firstVisit = false) {
    bistro::DishCreationPhase other;
    other.sceneName = "Next";
    dish.creationPhases.assign(phases, other);
    dish.creationPhases[phaseIndex].sceneName = "Kneading";
    dish.creationPhases[phaseIndex].timeLimit = kLimit;
    bistro::GlobalVariables::dishInCreation = &dish;
    bistro::GlobalVariables::creationPhaseIndex = static_cast<int>(phaseIndex);
    OpenMiniGame("Kneading", kTutorialKey, firstVisit, 2);
  }

  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  bistro::Dough& dough() { return *At("Dough").Find<bistro::Dough>(); }

  /// Puts a finger down on the dough (the pin goes under it), rubs for `seconds`, and lifts it.
  void Rub(double seconds) {
    const platform::Vec2 at = platform::ScreenCenterOf(At("Dough"));
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    RunFor(seconds);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  /// Rubs until the dough is kneaded through, for at most twice its clip.
  void KneadThrough() {
    Rub(kClip + 0.1);
    ASSERT_GE(dough().a, 1.0f);
  }
  /// Stops the phase timer as if `passed` seconds had gone by, and kneads the dough through.
  void KneadAfter(float passed) {
    MiniGameTimer::Pause();
    MiniGameTimer::passedTime = passed;
    KneadThrough();
  }

  std::vector<Quality> Grades() const {
    return minigame_testing::RecordedGrades("Kneading the dough");
  }
  bool ToastShows(Quality grade) {
    const platform::ScreenObject& background = At("Toast/ToastBg");
    return background.activeFlag() &&
           background.child(static_cast<std::size_t>(grade) - 1).activeFlag();
  }
  std::string SceneName() { return engine.scenes().activeScene()->name(); }

  bistro::Dish dish;
};

TEST_F(KneadingTest, TheDoughIsKneadedByAsMuchContactAsItsClipLasts) {
  Start();
  Rub(kClip - 0.3);
  const float partway = dough().a;
  EXPECT_NEAR(partway, (kClip - 0.3f) / kClip, 0.03f);
  EXPECT_TRUE(Grades().empty());
  // Without contact nothing moves on, and the kneading so far is kept.
  RunFor(1);
  EXPECT_EQ(dough().a, partway);
  Rub(0.2);
  EXPECT_TRUE(Grades().empty());
  Rub(0.2);
  EXPECT_GE(dough().a, 1.0f);
  EXPECT_EQ(Grades().size(), 1u);
  EXPECT_FALSE(At("Dough").Find<platform::BoxTrigger>()->enabled());
  EXPECT_TRUE(At("Dough/Sparkles").activeFlag());
}

TEST_F(KneadingTest, TheGradeIsTheShareOfTheTimeLeft) {
  const struct {
    float passed;
    Quality grade;
  } cases[] = {{1.0f, Quality::Perfect}, {1.9f, Quality::Perfect}, {3.9f, Quality::Great},
               {5.5f, Quality::Good},    {7.9f, Quality::OK},      {8.5f, Quality::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passed);
    platform::ScopedLogCapture log;
    QualityManager::qualities->clear();
    Start();
    KneadAfter(c.passed);
    EXPECT_EQ(Grades(), std::vector{c.grade});
    EXPECT_TRUE(log.Contains("KVALITET " + std::string(bistro::QualityName(c.grade))));
    EXPECT_TRUE(ToastShows(c.grade));
  }
}

TEST_F(KneadingTest, APassedPhaseIsDecidedOnce) {
  Start();
  KneadAfter(1);
  Manager::Instance()->Done();
  Manager::Instance()->TimerExpired();
  MiniGameTimer::UnPauseAndAddTime(0);  // the timer started again runs out
  RunFor(kLimit);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  EXPECT_FALSE(bistro::EndScreenManager::failed);
}

TEST_F(KneadingTest, AFailedGradeFailsTheDishWithOneRecord) {
  Start();
  KneadAfter(8.5f);
  Manager::Instance()->Done();
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_FALSE(bistro::EndScreenManager::failed);
  RunFor(kRules.failPause + 2);
  EXPECT_TRUE(bistro::EndScreenManager::failed);
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
  EXPECT_EQ(SceneName(), "EndGameScreen");
}

// The time-out records a Failed grade; the dough kneaded through during the failure's pause
// records one more Failed grade, once, and the end screen still loads 3 s after the time-out.
TEST_F(KneadingTest, TheTimeOutFailsAndALateKneadingIsRecordedFailed) {
  Start();
  RunFor(kLimit);
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_TRUE(ToastShows(Quality::Failed));
  EXPECT_FALSE(bistro::EndScreenManager::failed);
  platform::ScopedLogCapture log;
  KneadThrough();
  Manager::Instance()->Done();
  Manager::Instance()->TimerExpired();
  EXPECT_EQ(Grades(), (std::vector{Quality::Failed, Quality::Failed}));
  EXPECT_TRUE(log.Contains("KVALITET Failed"));
  EXPECT_TRUE(ToastShows(Quality::Failed));
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
  RunFor(kRules.failPause - kClip - 0.3);
  EXPECT_EQ(SceneName(), "Kneading");
  RunFor(2);
  EXPECT_EQ(SceneName(), "EndGameScreen");
  EXPECT_TRUE(bistro::EndScreenManager::failed);
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
}

TEST_F(KneadingTest, ThePinTouchesOnlyWhileAFingerHoldsItAndNoTutorialShows) {
  Start(2, 0, /*firstVisit=*/true);
  RunFor(0.5);  // the tutorial's popup is open
  Rub(kClip + 0.5);
  EXPECT_EQ(dough().a, 0.0f);
  EXPECT_FALSE(At("RubArea").Find<bistro::RollingPin>()->rubbing());
}

}  // namespace
