/*
 * Drives the two watches of a monkey run with made-up times and heap sizes, so hours of play are
 * judged at once and without a real clock or heap. SoftlockWatch is told the time, the scene and
 * whether something can be pressed, and answers at each call. HeapWatch first collects samples and
 * is asked for its verdict at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "monkey/heap_watch.h"
#include "monkey/softlock_watch.h"

namespace {

using bistro::HeapWatch;
using bistro::SoftlockWatch;

TEST(SoftlockWatch, CountsOnlyTimeInOneSceneWithNothingInteractable) {
  // The limit has to be passed, not just reached: counting from 112, time 172 makes exactly 60 and
  // is not stuck, while 172.5 makes 60.5 and is.
  SoftlockWatch watch(60);
  EXPECT_FALSE(watch.Stuck(0, "Home", false));
  EXPECT_FALSE(watch.Stuck(50, "Home", false));
  EXPECT_FALSE(watch.Stuck(55, "Home", true));  // a button showed: the count starts again
  EXPECT_FALSE(watch.Stuck(110, "Home", false));
  EXPECT_FALSE(watch.Stuck(112, "Kitchen", false));  // a new scene starts it again too
  EXPECT_FALSE(watch.Stuck(172, "Kitchen", false));
  EXPECT_TRUE(watch.Stuck(172.5, "Kitchen", false));
  EXPECT_DOUBLE_EQ(watch.stuckFor(), 60.5);
}

struct Samples {
  const char* what;
  std::vector<std::size_t> kilobytes;
  bool keepsGrowing;
};

class HeapWatchCases : public ::testing::TestWithParam<Samples> {};

TEST_P(HeapWatchCases, TellsGrowthFromSettling) {
  // The margin and the samples are given in kilobytes and shifted to bytes by 10 bits, so both
  // sides use one unit.
  HeapWatch watch(100 << 10);
  for (std::size_t kilobytes : GetParam().kilobytes) watch.Sample(kilobytes << 10);
  EXPECT_EQ(watch.KeepsGrowing(), GetParam().keepsGrowing) << GetParam().what;
}

// Growth from 500 to 555 stays within the margin of 100, while 500 to 940 in steps of 40 exceeds
// it. A rise alone is not enough: a single step that stays, or peaks that fall back to 500, must
// not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeapWatchCases,
    ::testing::Values(
        Samples{"flat", {500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500}, false},
        Samples{
            "steady growth", {500, 540, 580, 620, 660, 700, 740, 780, 820, 860, 900, 940}, true},
        Samples{"growth within the margin",
                {500, 505, 510, 515, 520, 525, 530, 535, 540, 545, 550, 555},
                false},
        Samples{"warm-up, then flat",
                {100, 300, 500, 800, 800, 800, 800, 800, 800, 800, 800, 800},
                false},
        Samples{"one step up that stays",
                {500, 500, 500, 500, 500, 500, 900, 900, 900, 900, 900, 900},
                false},
        Samples{"one step up, then a little more now and then",
                {500, 500, 500, 500, 501, 503, 504, 700, 701, 702, 703},
                false},
        Samples{"peaks over flat lows",
                {500, 900, 500, 1200, 500, 1500, 500, 1800, 500, 2100, 500, 2400},
                false},
        Samples{"too few samples", {500, 900, 1300}, false}));

}  // namespace
