/*
 * Checks that SetFillAmount limits what fillAmount reads back: 1.7 and infinity give 1, -0.2 gives
 * 0, and NaN, which fails ordinary comparisons, gives 0 as well.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace {

TEST(ImageTest, TheFillAmountIsHeldWithinZeroToOne) {
  struct Case {
    float set, held;
  };
  const Case cases[] = {{0.4f, 0.4f},
                        {1.7f, 1},
                        {-0.2f, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 1}};
  platform::Image image;
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.held) << c.set;
  }
}

}  // namespace
