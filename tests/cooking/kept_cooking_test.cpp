/*
 * Exercises how a cooking in progress is kept in the preference store so that a later run can take
 * it up again. Starting writes the first entry, moving to the next phase updates it, and ending
 * removes it; a later run reads it back and may go on with it. Some tests write the stored keys by
 * hand to stand for an earlier run, others drive the whole sequence and read the keys. The dish,
 * phase index, grades and assist mark come from the game's global state.
 */
#include "cooking/kept_cooking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/global_variables.h"
#include "cooking/phase_names.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "engine_fixture.h"
#include "minigames/phase_flow.h"
#include "platform/log/debug_log.h"

namespace {

using bistro::Quality;
using bistro::QualityOfPhase;
namespace kept_cooking = bistro::kept_cooking;

// Returns the catalogue's own record, not a copy, so that tests can compare its address and set it
// as the dish in creation. Throws if the dish is gone, which fails the test at once.
bistro::Dish& FriedEggs() {
  for (bistro::Dish& dish : bistro::Data::AllDishes()) {
    if (dish.name == "Fried Eggs") return dish;
  }
  throw std::logic_error("no Fried Eggs in the catalogue");
}

class KeptCookingTest : public testing_support::EngineTest {
 protected:
  platform::PreferenceStore& store() { return engine.preferences(); }
  // Writes the keys directly, without starting a cooking, as if an earlier run had left them. The
  // assist key is left out; a test that needs it sets it separately.
  void StoreCooking(const std::string& dish, int phase, const std::string& records) {
    store().SetString("CookingDish", dish);
    store().SetInt("CookingPhase", phase);
    store().SetString("CookingRecords", records);
  }
};

// Fried Eggs has two phases: its kept phase runs from 0 to 2, the end screen's turn.
TEST_F(KeptCookingTest, ACookingLeftInProgressReadsBackWithItsPhaseAndRecords) {
  // Records are separated by semicolons. Each is a grade number, a space and the phase name, then
  // optionally a bar and the reason; the second record has no bar, so its reason reads back empty.
  StoreCooking("Fried Eggs", 2, "5 Tap at the right time|right on time;3 Tap when it's done");
  const auto left = kept_cooking::Left();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->dish, &FriedEggs());
  EXPECT_EQ(left->phase, 2);
  EXPECT_EQ(left->records, (std::vector<QualityOfPhase>{
                               {Quality::Perfect, bistro::kTapAtTheRightTimePhase, "right on time"},
                               {Quality::Good, bistro::kTapWhenItsDonePhase, ""}}));
}

struct Unreadable {
  const char* what;
  const char* dish;
  int phase;
  const char* records;
};

class UnreadableKeptCooking : public KeptCookingTest,
                              public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableKeptCooking, IsDroppedWithAWarning) {
  StoreCooking(GetParam().dish, GetParam().phase, GetParam().records);
  // Set so that the test can see the assist mark leave together with the other three keys.
  store().SetInt("CookingAssisted", 1);
  platform::ScopedLogCapture log;
  EXPECT_FALSE(kept_cooking::Left());
  EXPECT_TRUE(log.Contains("cannot go on in this game; dropped", platform::LogLevel::Warning));
  EXPECT_FALSE(store().HasKey("CookingDish"));
  EXPECT_FALSE(store().HasKey("CookingPhase"));
  EXPECT_FALSE(store().HasKey("CookingRecords"));
  EXPECT_FALSE(store().HasKey("CookingAssisted"));
}

// The phases -1 and 3 lie just outside the 0 to 2 that Fried Eggs allows. The other rows break the
// dish name or the form of a record, such as the empty one between two semicolons.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableKeptCooking,
    ::testing::Values(Unreadable{"dish_not_in_the_catalogue", "Roast Swan", 0, ""},
                      Unreadable{"phase_before_the_first", "Fried Eggs", -1, ""},
                      Unreadable{"phase_past_the_end_screen", "Fried Eggs", 3, ""},
                      Unreadable{"grade_out_of_range", "Fried Eggs", 1, "9 Mix food"},
                      Unreadable{"grade_without_a_name", "Fried Eggs", 1, "5"},
                      Unreadable{"reason_without_a_name", "Fried Eggs", 1, "5 |0.1 s late"},
                      Unreadable{"empty_record", "Fried Eggs", 2, "5 Mix food;;4 Mix food"}),
    [](const auto& test) { return std::string(test.param.what); });

// A mini-game opened on its own cooks its test dish without a kept cooking: passing its phase
// stores nothing, and the end of the cooking forgets nothing it did not keep.
TEST_F(KeptCookingTest, ACookingNotStartedByMakeIsNeverStored) {
  // Nothing is started in this test, so these planted values must outlast both the move and the
  // end.
  StoreCooking("Fried Eggs", 1, "5 Tap at the right time");
  bistro::GlobalVariables::dishInCreation = &FriedEggs();
  bistro::GlobalVariables::creationPhaseIndex = 0;
  bistro::MoveToNextPhase();
  kept_cooking::End();
  EXPECT_EQ(store().GetInt("CookingPhase"), 1);
  EXPECT_EQ(store().GetString("CookingRecords"), "5 Tap at the right time");
}

TEST_F(KeptCookingTest, AKeptCookingStoresEachPhasePassedAndLeavesWithItsEnd) {
  bistro::GlobalVariables::dishInCreation = &FriedEggs();
  bistro::GlobalVariables::creationPhaseIndex = 0;
  kept_cooking::Start();
  EXPECT_EQ(store().GetString("CookingDish"), "Fried Eggs");
  // The default of -1 tells a stored phase 0 from a missing key.
  EXPECT_EQ(store().GetInt("CookingPhase", -1), 0);
  // The grade is added before the move, because the move is what stores the records.
  bistro::QualityManager::qualities->push_back(
      {Quality::Great, bistro::kTapAtTheRightTimePhase, "0.1 s late"});
  bistro::MoveToNextPhase();
  EXPECT_EQ(store().GetInt("CookingPhase"), 1);
  EXPECT_EQ(store().GetString("CookingRecords"), "4 Tap at the right time|0.1 s late");
  EXPECT_FALSE(kept_cooking::Left());  // this run's own cooking is not offered
  kept_cooking::End();
  EXPECT_FALSE(store().HasKey("CookingDish"));
}

// Whether a phase was played with assist goes with the kept cooking, so the end screen still
// marks the dish after the game closed on it; going on brings it back, the end forgets it.
TEST_F(KeptCookingTest, AnAssistedCookingIsKeptAssisted) {
  bistro::GlobalVariables::dishInCreation = &FriedEggs();
  bistro::GlobalVariables::creationPhaseIndex = 0;
  bistro::GlobalVariables::assisted = false;
  kept_cooking::Start();
  // An unassisted cooking is marked by the key's absence, not by a stored 0.
  EXPECT_FALSE(store().HasKey("CookingAssisted"));
  bistro::GlobalVariables::assisted = true;
  bistro::MoveToNextPhase();
  EXPECT_EQ(store().GetInt("CookingAssisted"), 1);
  kept_cooking::End();
  EXPECT_FALSE(store().HasKey("CookingAssisted"));
}

TEST_F(KeptCookingTest, GoingOnWithACookingLeftBringsBackWhetherItWasAssisted) {
  for (const bool assisted : {true, false}) {
    SCOPED_TRACE(assisted);
    StoreCooking("Fried Eggs", 1, "5 Tap at the right time");
    if (assisted) store().SetInt("CookingAssisted", 1);
    // The global starts at the opposite value, so the check below passes only if going on sets it.
    bistro::GlobalVariables::assisted = !assisted;
    const auto left = kept_cooking::Left();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->assisted, assisted);
    kept_cooking::GoOn(*left);
    EXPECT_EQ(bistro::GlobalVariables::assisted.get(), assisted);
    // The second pass relies on this: an assist key left from the first would make it read as
    // assisted, and a cooking still under way in this run is not offered.
    kept_cooking::End();
  }
}

}  // namespace
