#include "runner/quoted_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bistro::Shortened;

struct Value {
  std::string what;
  std::string value;
  std::string shown;
};

class ShortenedTest : public ::testing::TestWithParam<Value> {};

// A long value keeps its first 64 and last 24 bytes, each cut back to a whole character.
TEST_P(ShortenedTest, KeepsAShortValueAndTheEndsOfALongOne) {
  EXPECT_EQ(Shortened(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedTest,
    ::testing::Values(Value{"short", "Fried Eggs", "Fried Eggs"},
                      Value{"as_long_as_shown_whole", std::string(96, 'a'), std::string(96, 'a')},
                      Value{"one_byte_longer", std::string(97, 'a'),
                            std::string(64, 'a') + "…" + std::string(24, 'a')},
                      // "é" is two bytes: the 64th byte falls inside the last one kept whole.
                      Value{"cut_between_characters",
                            std::string(63, 'a') + "éé" + std::string(100, 'z'),
                            std::string(63, 'a') + "…" + std::string(24, 'z')}),
    [](const auto& test) { return test.param.what; });

TEST(Quoted, PutsTheShortenedValueInDoubleQuotes) {
  EXPECT_EQ(bistro::Quoted(""), "\"\"");
  EXPECT_EQ(bistro::Quoted(std::string(200, 'q')),
            "\"" + std::string(64, 'q') + "…" + std::string(24, 'q') + "\"");
}

}  // namespace
