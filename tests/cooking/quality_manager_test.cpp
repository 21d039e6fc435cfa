/*
 * Checks how the grades collected during a cooking are merged and turned into one final quality.
 * Both steps work on the shared list of records, which the tests fill directly before calling
 * them. Merging joins neighbouring records of the same phase, and the final quality is a fraction
 * of the top grade.
 */
#include "cooking/quality_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "cooking/phase_names.h"
#include "engine_fixture.h"

namespace bistro {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the record type's
// namespace. A failed comparison then prints records such as: Mix food 4 "0.1 s late".
void PrintTo(const QualityOfPhase& record, std::ostream* out) {
  *out << record.phaseName << " " << static_cast<int>(record.quality) << " \"" << record.reason
       << "\"";
}

}  // namespace bistro

namespace {

using bistro::Quality;
using bistro::QualityManager;
using bistro::QualityOfPhase;
using Records = std::vector<QualityOfPhase>;

// Builds a record from a plain number, where 5 is Perfect; the cast does not check the range.
QualityOfPhase Record(const char* phase, int grade, const char* reason = "") {
  return {static_cast<Quality>(grade), phase, reason};
}

struct NormalizeCase {
  const char* what;
  Records before;
  Records after;
};

class NormalizeQualitiesTest : public testing_support::EngineTest,
                               public ::testing::WithParamInterface<NormalizeCase> {};

TEST_P(NormalizeQualitiesTest, MergesRunsOfOnePhaseIntoTheirFirstRecord) {
  QualityManager::qualities = GetParam().before;
  QualityManager::NormalizeQualities();
  EXPECT_EQ(QualityManager::qualities.get(), GetParam().after);
}

using bistro::kMixFoodPhase;
using bistro::kSlicePhase;
using bistro::kTapAtTheRightTimePhase;
using bistro::kTapWhenItsDonePhase;

// The mean is taken pair by pair and rounded down: 5 and 4 give 4, then 4 and 3 give 3, though the
// mean of all three is 4. A Failed that comes later in a run overrides the mean, so 5, 5, 1 ends
// at 1, while a Failed at the start is averaged: 1 and 5 give 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeQualitiesTest,
    ::testing::Values(
        NormalizeCase{
            "running_mean",
            {Record(kMixFoodPhase, 5), Record(kMixFoodPhase, 4), Record(kMixFoodPhase, 3)},
            {Record(kMixFoodPhase, 3)}},
        NormalizeCase{"failed_twice",
                      {Record(kSlicePhase, 1), Record(kSlicePhase, 1)},
                      {Record(kSlicePhase, 1)}},
        NormalizeCase{"apart_stay_apart",
                      {Record("A", 5), Record("B", 4), Record("A", 3)},
                      {Record("A", 5), Record("B", 4), Record("A", 3)}},
        NormalizeCase{"the_two_tap_games_stay_apart",
                      {Record(kTapAtTheRightTimePhase, 5), Record(kTapAtTheRightTimePhase, 5),
                       Record(kTapWhenItsDonePhase, 1)},
                      {Record(kTapAtTheRightTimePhase, 5), Record(kTapWhenItsDonePhase, 1)}},
        NormalizeCase{"failed_first", {Record("A", 1), Record("A", 5)}, {Record("A", 3)}},
        NormalizeCase{
            "failed_later", {Record("A", 5), Record("A", 5), Record("A", 1)}, {Record("A", 1)}},
        NormalizeCase{"the_last_reason_stays",
                      {Record("A", 5, "right on time"), Record("A", 3, "0.3 s late"),
                       Record("B", 4, "0.1 s early")},
                      {Record("A", 4, "0.3 s late"), Record("B", 4, "0.1 s early")}},
        NormalizeCase{"names_are_case_sensitive",
                      {Record("A", 5), Record("a", 3)},
                      {Record("A", 5), Record("a", 3)}},
        NormalizeCase{"empty", {}, {}}),
    [](const auto& test) { return std::string(test.param.what); });

class FinalQualityTest : public testing_support::EngineTest {};

TEST_F(FinalQualityTest, IsTheMeanGradeAsAFractionOfPerfect) {
  QualityManager::qualities = Records{Record("A", 5), Record("B", 4), Record("C", 3)};
  // The mean of 5, 4 and 3 is 4, and 4 / 5 = 0.8.
  EXPECT_EQ(QualityManager::FinalQuality(), 0.8f);
  QualityManager::qualities = Records{Record("A", 1)};
  EXPECT_EQ(QualityManager::FinalQuality(), 0.2f);
}

TEST_F(FinalQualityTest, IsZeroWithoutRecords) {
  // No records are added here, so this covers the case where a mean would divide by zero.
  EXPECT_EQ(QualityManager::FinalQuality(), 0.0f);
}

}  // namespace
