#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "data/ingredient.h"
#include "engine_fixture.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/tap_when_its_done/mini_game_tap_when_its_done_manager.h"
#include "platform/animation/animation_controller.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"

namespace {

using bistro::GoalProgressBar;
using bistro::MiniGameTapWhenItsDoneManager;
using bistro::Quality;
using bistro::QualityManager;
using Manager = MiniGameTapWhenItsDoneManager;

constexpr float kLimit = 2;
constexpr const char* kPan = "templates/standin/pan.json";
constexpr const char* kFrying = "sounds/pan_frying.wav";
constexpr const char* kEggBreak = "sounds/egg_break.wav";

// An appliance whose first child cooks between the triggers "Start" and "Stop", and an
// ingredient picture, written beside a copy of the real content.
constexpr const char* kCookingAnimation = R"({
  "parameters": [{ "name": "Start", "kind": "trigger" }, { "name": "Stop", "kind": "trigger" }],
  "initialState": "Idle",
  "states": [{ "name": "Idle" }, { "name": "Cooking" }, { "name": "Stopped" }],
  "transitions": [
    { "from": "Idle", "to": "Cooking", "when": [{ "parameter": "Start", "is": "set" }] },
    { "from": "Cooking", "to": "Stopped", "when": [{ "parameter": "Stop", "is": "set" }] }
  ],
  "clips": {}
})";
constexpr const char* kPanTemplate = R"({
  "name": "Pan",
  "children": [{ "name": "Stove", "components": [
    { "type": "AnimationController", "definition": "animations/standin_cooking.json" }] }]
})";
constexpr const char* kEggTemplate = R"({ "name": "Egg" })";

struct PhaseContent {
  bool ingredient = true;
  bool ingredientPicture = true;
  bool sound = true;
  float goal = 0.5f;
};

// The real scene over the real content, with the sound and ads managers of the first scene, a
// one-phase dish of stand-in templates and a phase scene "Next" after it.
class TapWhenItsDoneTest : public testing_support::EngineTest {
 protected:
  void Start(const PhaseContent& content) {
    std::filesystem::copy(platform::DefaultContentRoot(), folder.root(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    folder.Write("animations/standin_cooking.json", kCookingAnimation);
    folder.Write(kPan, kPanTemplate);
    folder.Write("templates/standin/egg.json", kEggTemplate);
    egg.prefabTapWhenItsDone.path = content.ingredientPicture ? "templates/standin/egg.json" : "";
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

    // The effects play as long as a cooking takes.
    auto& output =
        dynamic_cast<platform::SilentAudioOutput&>(platform::AudioService::Current().output());
    output.SetClipLength(kFrying, 60);
    output.SetClipLength(kEggBreak, 60);

    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().Register("Next", [](platform::Scene&) { return platform::Status::Ok(); });
    engine.scenes().LoadScene("SplashScreen");
    Frames(1);
    engine.scenes().LoadScene("TapWhenItsDone");
    Frames(1);
  }

  Manager& manager() { return *Manager::Instance(); }
  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  void TapTheZone() {
    const platform::Vec2 at = platform::ScreenCenterOf(At("TapZone"));
    platform::PointerInput::PointerDown(platform::PointerInput::kMouse, at);
    platform::PointerInput::PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }
  /// Runs until the arrow has travelled that fraction of the bar.
  void RunUntilArrowAt(float fraction) {
    RunFor(Manager::kPreparingSeconds);
    while (GoalProgressBar::timePassed < fraction * kLimit) Frames(1);
  }
  std::string StoveState() {
    return At("VersionPrefabHolder/Pan/Stove").Find<platform::AnimationController>()->stateName();
  }
  bool EffectPlaying() { return bistro::SoundManager::Instance()->effect->playing(); }
  std::vector<Quality> Grades() {
    std::vector<Quality> grades;
    for (const auto& record : QualityManager::qualities.get()) grades.push_back(record.quality);
    return grades;
  }

  testing_support::ContentFolderFixture folder;
  bistro::Ingredient egg;
  bistro::Dish dish;
};

TEST_F(TapWhenItsDoneTest, TheApplianceCooksWithItsSoundFromTheArrowsStartUntilTheTap) {
  Start({});
  TapTheZone();  // before the arrow starts: no grade from a bar state of another scene
  RunFor(Manager::kPreparingSeconds - 0.1);
  EXPECT_EQ(StoveState(), "Idle");
  EXPECT_FALSE(EffectPlaying());
  EXPECT_TRUE(Grades().empty());
  RunUntilArrowAt(0.5f);
  EXPECT_EQ(StoveState(), "Cooking");
  EXPECT_TRUE(EffectPlaying());
  TapTheZone();
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_EQ(StoveState(), "Stopped");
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
    RunFor(Manager::kPassPause + Manager::kLoadPause + 0.1);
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
  RunFor(Manager::kPassPause);
  EXPECT_FALSE(At("TapZone").activeFlag());
  manager().Done();
  RunFor(Manager::kLoadPause);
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
  RunFor(Manager::kLoadPause - 0.2);
  EXPECT_FALSE(bistro::EndScreenManager::failed);
  RunFor(0.2);
  EXPECT_TRUE(bistro::EndScreenManager::failed);
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 0);
}

}  // namespace
