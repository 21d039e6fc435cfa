// The model player of the whole-game run plays each mini-game of the catalogue's dishes in its
// real scene, through the pointer input path: every phase can be played to Perfect with best
// play, and to Great or better with the player's jitter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "campaign/model_player.h"
#include "campaign/phase_player.h"
#include "campaign/screen_reading.h"
#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/view/screen.h"
#include "runner/game_session.h"
#include "temp_dir.h"

namespace bistro {
namespace {

constexpr int kPerfect = 5;
constexpr int kGreat = 4;
constexpr std::uint32_t kJitterSeeds[] = {1, 2, 3};
constexpr const char* kTutorialKeys[] = {"TutorialTapAtTheRightTime", "TutorialSliceFood",
                                         "TutorialTapWhenItsDone",    "TutorialTouchAndHold",
                                         "TutorialMixFood",           "TutorialDragTheIngredients",
                                         "TutorialKneading"};

// A player who has seen every mini-game's tutorial.
void MarkTutorialsSeen(const std::filesystem::path& progress) {
  platform::SqlitePreferenceStore store = platform::SqlitePreferenceStore::Open(progress);
  for (const char* key : kTutorialKeys) store.SetString(key, "CA");
  ASSERT_TRUE(store.Save());
}

RunOptions SceneRun(const testing_support::TempDir& dir, std::string scene, std::string dish) {
  RunOptions options;
  options.headless = true;
  options.prefsFile = (dir.path() / "progress.db").string();
  options.scene = std::move(scene);
  options.dish = std::move(dish);
  return options;
}

// How many grades a phase shows: one per stir, one per turn of tapping, else one.
std::size_t GradedStrokes(const DishCreationPhase& phase) {
  if (phase.sceneName == "MixFood") return 3;
  if (phase.sceneName == "TapAtTheRightTime") {
    return static_cast<std::size_t>(std::max(1, phase.ingredientAmount));
  }
  return 1;
}

// The catalogue's dishes that cook in the scene.
std::vector<std::string> DishesCookingIn(const std::string& scene) {
  testing_support::TempDir dir;
  GameSession session(SceneRun(dir, "HomeScene", ""));
  std::vector<std::string> dishes;
  for (const Dish& dish : Data::AllDishes()) {
    const auto& phases = dish.creationPhases;
    if (std::any_of(phases.begin(), phases.end(),
                    [&](const DishCreationPhase& phase) { return phase.sceneName == scene; })) {
      dishes.push_back(dish.name);
    }
  }
  return dishes;
}

// The grades the game recorded for the player in the dish's first phase in the scene, on a
// first visit (its tutorial shows, and holds the phase timer while it does) or a later one. The
// player is expected to have seen each grade the toast let it see, and the phase to pass: the
// cooking goes on to its next scene, not failed.
std::vector<int> PlayedGrades(const std::string& scene, const std::string& dish,
                              std::optional<std::uint32_t> jitter, bool firstVisit) {
  testing_support::TempDir dir;
  const RunOptions run = SceneRun(dir, scene, dish);
  if (!firstVisit) MarkTutorialsSeen(run.prefsFile);
  GameSession session(run);
  EXPECT_TRUE(session.start()) << session.start().message();
  session.engine().screen().SetSize(540, 960);
  ModelPlayer player(session, jitter);
  ScreenReading eyes(player);
  const auto& phases = GlobalVariables::dishInCreation.get()->creationPhases;
  const auto index =
      static_cast<std::size_t>(static_cast<int>(GlobalVariables::creationPhaseIndex));
  const DishCreationPhase& phase = phases.at(index);
  const std::vector<int> seen = PlayPhase({eyes, phase, firstVisit});
  std::vector<int> grades;
  for (const QualityOfPhase& record : QualityManager::qualities.get()) {
    grades.push_back(static_cast<int>(record.quality));
  }
  EXPECT_EQ(grades.size(), GradedStrokes(phase)) << "grades recorded";
  EXPECT_EQ(seen.size(), grades.size()) << "grades the player saw, or saw none of";
  for (std::size_t i = 0; i < std::min(seen.size(), grades.size()); ++i) {
    if (seen[i] != 0) {
      EXPECT_EQ(seen[i], grades[i]) << "grade " << i;
    }
  }
  const std::string next =
      index + 1 < phases.size() ? phases[index + 1].sceneName : "EndGameScreen";
  EXPECT_TRUE(eyes.AwaitLoad(next)) << "the scene after the phase, " << next;
  EXPECT_FALSE(EndScreenManager::failed);
  return grades;
}

void ExpectFairGrades(const std::string& scene) {
  const std::vector<std::string> dishes = DishesCookingIn(scene);
  ASSERT_FALSE(dishes.empty());
  for (const std::string& dish : dishes) {
    for (const bool firstVisit : {true, false}) {
      SCOPED_TRACE(dish + (firstVisit ? ", first visit" : ", later visit"));
      const std::vector<int> best = PlayedGrades(scene, dish, std::nullopt, firstVisit);
      ASSERT_FALSE(best.empty());
      for (int grade : best) EXPECT_EQ(grade, kPerfect);
      for (std::uint32_t seed : kJitterSeeds) {
        SCOPED_TRACE("jitter " + std::to_string(seed));
        const std::vector<int> jittered = PlayedGrades(scene, dish, seed, firstVisit);
        ASSERT_FALSE(jittered.empty());
        for (int grade : jittered) EXPECT_GE(grade, kGreat);
      }
    }
  }
}

TEST(CampaignPhaseTest, TappingAtTheRightTimeIsFair) {
  ExpectFairGrades("TapAtTheRightTime");
}

TEST(CampaignPhaseTest, SlicingIsFair) {
  ExpectFairGrades("SliceFood");
}

TEST(CampaignPhaseTest, TappingWhenItIsDoneIsFair) {
  ExpectFairGrades("TapWhenItsDone");
}

TEST(CampaignPhaseTest, TouchingAndHoldingIsFair) {
  ExpectFairGrades("TouchAndHold");
}

TEST(CampaignPhaseTest, MixingIsFair) {
  ExpectFairGrades("MixFood");
}

TEST(CampaignPhaseTest, DraggingTheIngredientsIsFair) {
  ExpectFairGrades("DragTheIngredients");
}

TEST(CampaignPhaseTest, KneadingIsFair) {
  ExpectFairGrades("Kneading");
}

TEST(CampaignPhaseTest, DressingTheBaseIsFair) {
  ExpectFairGrades("DressTheBase");
}

}  // namespace
}  // namespace bistro
