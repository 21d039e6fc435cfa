/*
 * Checks rounding to the nearest int, with ties going to the even neighbour.
 */
#include "platform/device/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
  // Converting an out-of-range double to int is undefined in C++, so the table also pins those
  // results: 1e12 gives the largest int and NaN gives 0.
  const struct {
    double value;
    int rounded;
  } cases[] = {
      {62.5, 62},
      {63.5, 64},
      {2.5, 2},
      {-0.5, 0},
      {1.49, 1},
      {1.51, 2},
      {-1.5, -2},
      {-2.5, -2},
      {-2.51, -3},
      {0.0, 0},
      {1e12, std::numeric_limits<int>::max()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
  }
}

}  // namespace
}  // namespace platform
