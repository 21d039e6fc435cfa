/*
 * Checks that random sequences depend on the seed alone, that each new engine starts the shared
 * sequence afresh, and that drawn values respect their bounds. Sequences are compared as lists of
 * 100 draws.
 */
#include "platform/device/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"

namespace platform {
namespace {

std::vector<float> Draws(RandomSource& source) {
  std::vector<float> draws;
  for (int i = 0; i < 100; ++i) draws.push_back(source.Range(0.0f, 360.0f));
  return draws;
}

TEST(RandomSourceTest, TheSameSeedGivesTheSameSequence) {
  RandomSource seeded(7);
  RandomSource reseeded(99);
  // Replaces the first seed entirely: the draws must equal those of a source built with 7.
  reseeded.Seed(7);
  RandomSource other(8);
  const std::vector<float> draws = Draws(seeded);
  EXPECT_EQ(Draws(reseeded), draws);
  EXPECT_NE(Draws(other), draws);
}

TEST(RandomSourceTest, ANewRunRepeatsTheSharedSequence) {
  std::vector<float> firstRun;
  {
    Engine first(std::make_unique<MemoryPreferenceStore>());
    firstRun = Draws(first.random());
  }
  Engine second(std::make_unique<MemoryPreferenceStore>());
  EXPECT_EQ(Draws(second.random()), firstRun);
}

TEST(RandomSourceTest, ValuesStayInTheirRange) {
  RandomSource source;
  // The next float above 1, so 1 is the only value the half-open range used below can give.
  const float justAboveOne = std::nextafter(1.0f, 2.0f);
  std::set<int> indices;
  for (int i = 0; i < 1000; ++i) {
    const float angle = source.Range(0.0f, 360.0f);
    EXPECT_TRUE(angle >= 0.0f && angle < 360.0f) << angle;
    EXPECT_EQ(source.Range(1.0f, justAboveOne), 1.0f);  // the maximum is never drawn
    indices.insert(source.Range(-3, 4));
  }
  // The integer maximum is excluded too: 4 is missing, while all seven values below it turn up.
  EXPECT_EQ(indices, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  // An empty range returns its minimum.
  EXPECT_EQ(source.Range(5, 5), 5);
  EXPECT_EQ(source.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace platform
