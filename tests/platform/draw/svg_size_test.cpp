/*
 * Checks the size in pixels that is read from the root element of an SVG text. Each Case pairs a
 * text with its expected size, and the parameterized test runs once for each.
 */
#include "platform/draw/svg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  std::string svg;
  // nullopt means that the text declares no usable size.
  std::optional<platform::Vec2> size;
};

class SvgDeclaredSizeTest : public testing::TestWithParam<Case> {};

TEST_P(SvgDeclaredSizeTest, ReadsTheRootElement) {
  const auto size = platform::SvgDeclaredSize(GetParam().svg);
  // Must come before the comparisons, which dereference both sizes; when both are empty the test
  // ends at the next line.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value()) << GetParam().svg;
  if (!size) return;
  EXPECT_FLOAT_EQ(size->x, GetParam().size->x) << GetParam().svg;
  EXPECT_FLOAT_EQ(size->y, GetParam().size->y) << GetParam().svg;
}

// Units convert at 96 pixels to the inch: 25.4mm gives 96, 12pt gives 12 * 96 / 72 = 16 and 3pc
// gives 3 * 16 = 48. A percentage falls back to that side of the viewBox, so 100% by 50 with a
// viewBox of 30 by 40 gives 30 by 50, and without a viewBox there is no size.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgDeclaredSizeTest,
    testing::Values(
        Case{R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="180"
                viewBox="0 0 300 90"><rect/></svg>)",
             platform::Vec2{600, 180}},
        Case{R"(<svg viewBox="10,20,400,120"><rect/></svg>)", platform::Vec2{400, 120}},
        Case{R"(<svg width='1in' height="25.4mm" viewBox="0 0 5 5">)", platform::Vec2{96, 96}},
        Case{R"(<svg width="12pt" height="3pc">)", platform::Vec2{16, 48}},
        Case{R"(<svg width="100%" height="50" viewBox="0 0 30 40">)", platform::Vec2{30, 50}},
        Case{R"(<?xml version="1.0"?>
                <!-- a picture, <svg width="1" height="1"> in a comment -->
                <!DOCTYPE svg>
                <svg width="30000px" height="30000px"><g/></svg>)",
             platform::Vec2{30000, 30000}},
        Case{R"(<svg width="100%" height="100%">)", std::nullopt},
        Case{R"(<svg width="10em" height="5">)", std::nullopt},
        Case{R"(<svg width="0" height="5" viewBox="0 0 0 5">)", std::nullopt},
        Case{R"(<svg width="inf" height="nan">)", std::nullopt},
        Case{R"(<svg viewBox="0 0 10">)", std::nullopt},
        Case{R"(<svgx width="5" height="5">)", std::nullopt},
        Case{R"(<html><svg width="5" height="5"></svg></html>)", std::nullopt},
        Case{R"(<svg width="5" height="5)", std::nullopt}, Case{"", std::nullopt}));

}  // namespace
