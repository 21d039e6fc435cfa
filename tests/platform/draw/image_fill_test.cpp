#include "platform/draw/image_fill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FillPolygon;
using platform::FillShape;
using platform::ImageFill;
using platform::Vec2;

void ExpectPolygon(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "point " << i;
  }
}

TEST(ImageFillTest, StripsShowTheFilledShareFromTheirOrigin) {
  struct Case {
    ImageFill fill;
    std::vector<Vec2> polygon;
  };
  const Case cases[] = {
      {{FillShape::None, 0, 0.3f}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {{FillShape::Horizontal, 0, 0.25f}, {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
      {{FillShape::Horizontal, 1, 0.25f}, {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}},
      {{FillShape::Vertical, 0, 0.5f}, {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
      {{FillShape::Vertical, 1, 0.5f}, {{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}},
      {{FillShape::Vertical, 0, 0}, {}},
  };
  for (const Case& c : cases) ExpectPolygon(FillPolygon(c.fill), c.polygon);
}

TEST(ImageFillTest, ARadialFillIsAPieFromItsOriginAroundTheCentre) {
  // A quarter from the top, clockwise: the centre, the right edge's middle, the upper right
  // corner, the top edge's middle.
  ExpectPolygon(FillPolygon({FillShape::Radial, 2, 0.25f, true}),
                {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}});
  // Half from the bottom, counter-clockwise: through the lower and upper right corners.
  ExpectPolygon(FillPolygon({FillShape::Radial, 0, 0.5f, false}),
                {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}});
  // Full: every corner.
  EXPECT_EQ(FillPolygon({FillShape::Radial, 1, 1, true}).size(), 7u);
}

}  // namespace
