/*
 * Checks the text form of a progress copy: WriteProgressCopy turns values into JSON and
 * ReadProgressCopy turns it back, or refuses it with a reason. A good copy must give back equal
 * values, and a refused one must leave the caller's values untouched. The refused texts are mostly
 * built by hand, each wrong in one respect, so that the reason found in the message shows which
 * check stopped it. Limits on size, keys and texts are tried just beyond their edge.
 */
#include "platform/prefs/progress_copy.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform {
namespace {

constexpr LocalDateTime kSaved{2026, 12, 1, 9, 0, 0};

// Gathers values that are easy to lose on the way through JSON: both ends of the int range, an
// empty text, a key with a space, and a text with quotes, a backslash and a letter outside ASCII.
PreferenceValues EveryKindOfValue() {
  PreferenceValues values;
  values.Set("MoneyAmount", std::numeric_limits<int>::max());
  values.Set("lowest", std::numeric_limits<int>::min());
  values.Set("KnifeUNLOCKED", std::string("yes"));
  values.Set("CookingRecords", std::string("5 Tap at the right time|right on time;4 \"Mix\"\\ü"));
  values.Set("empty", std::string());
  values.Set("Fried EggsStars", 3);
  return values;
}

// A copy of one key, its item written as given.
std::string CopyWithItem(const std::string& item, int version = kCopyVersion) {
  // The item goes in unquoted and unchecked, so a case can pass any JSON, right or wrong, as the
  // value of MoneyAmount.
  return "{\"format\": \"tiny-bistro progress copy\", \"version\": " + std::to_string(version) +
         ", \"progress\": {\"MoneyAmount\": " + item + "}}";
}

TEST(ProgressCopyTest, ACopyReadsBackAsEveryValueItWasWrittenFrom) {
  const PreferenceValues values = EveryKindOfValue();
  const std::string text = WriteProgressCopy(values, kSaved);
  // Equal values alone would not show that the time was written, as ReadProgressCopy gives back
  // only the values.
  EXPECT_NE(text.find("\"saved\": \"2026-12-01T09:00:00\""), std::string::npos) << text;

  PreferenceValues read;
  const Status status = ReadProgressCopy(text, read);
  ASSERT_TRUE(status) << status.message();
  EXPECT_EQ(read, values);
}

TEST(ProgressCopyTest, AnEmptyProgressIsACopyToo) {
  PreferenceValues read;
  // A value from before the read must be gone afterwards: a successful read replaces the values
  // and does not merge into them.
  read.Set("left", 1);
  ASSERT_TRUE(ReadProgressCopy(WriteProgressCopy({}, kSaved), read));
  EXPECT_EQ(read.size(), 0u);
}

// A text that must be refused. `reason` needs to be only a part of the message, and `name` becomes
// the test's name, so it keeps to letters, digits and underscores.
struct RefusedCopy {
  const char* name;
  std::string text;
  std::string reason;
};

class RefusedCopyTest : public ::testing::TestWithParam<RefusedCopy> {};

TEST_P(RefusedCopyTest, IsRefusedWithItsReasonAndLeavesTheValuesAsTheyWere) {
  PreferenceValues values;
  // The same key that CopyWithItem writes, so a read that stored anything before refusing would
  // show in the comparison with `before`.
  values.Set("MoneyAmount", 7);
  const PreferenceValues before = values;

  const Status status = ReadProgressCopy(GetParam().text, values);

  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find(GetParam().reason), std::string::npos) << status.message();
  EXPECT_EQ(values, before);
}

// Keeps the first half of the bytes, which leaves the JSON without its closing braces.
std::string Cut(const std::string& text) {
  return text.substr(0, text.size() / 2);
}

// The binary case gives its length because a plain literal would end at the first zero byte. The
// newer case asks for version 1 + 1 = 2. The numbers 2147483648 and -2147483649 lie one beyond
// each end of 32 bits, and the long text and key are one byte over 16384 and 256. The key "a\nb"
// is escaped in the JSON, so its line break appears only once parsed. The huge case is all spaces,
// yet is refused for its size and not its content; one byte over 1024 KB is rounded up to 1025.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCopyTest,
    ::testing::Values(
        RefusedCopy{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
                    "it is not a copy of Tiny Bistro progress"},
        RefusedCopy{"other_json", "{\"MoneyAmount\": 5}", "it is not a copy of Tiny Bistro"},
        RefusedCopy{"a_list", "[\"tiny-bistro progress copy\"]", "it is not a copy"},
        RefusedCopy{"cut_short", Cut(WriteProgressCopy(EveryKindOfValue(), kSaved)),
                    "it is damaged (not valid JSON at line"},
        RefusedCopy{"newer", CopyWithItem("{\"kind\": \"int\", \"value\": 5}", kCopyVersion + 1),
                    "it was saved by a newer version of the game (copy version 2; this game "
                    "reads version 1 and older)"},
        RefusedCopy{"no_version", "{\"format\": \"tiny-bistro progress copy\", \"progress\": {}}",
                    "it is damaged (no version number)"},
        RefusedCopy{"no_progress", "{\"format\": \"tiny-bistro progress copy\", \"version\": 1}",
                    "it is damaged (no progress in it)"},
        RefusedCopy{"unknown_kind", CopyWithItem("{\"kind\": \"float\", \"value\": 5.5}"),
                    "\"MoneyAmount\" has the kind \"float\""},
        RefusedCopy{"no_value", CopyWithItem("{\"kind\": \"int\"}"),
                    "\"MoneyAmount\" has no kind and value"},
        RefusedCopy{"beyond_32_bits", CopyWithItem("{\"kind\": \"int\", \"value\": 2147483648}"),
                    "\"MoneyAmount\" holds 2147483648, not a whole number of 32 bits"},
        RefusedCopy{"below_32_bits", CopyWithItem("{\"kind\": \"int\", \"value\": -2147483649}"),
                    "not a whole number of 32 bits"},
        RefusedCopy{"fraction", CopyWithItem("{\"kind\": \"int\", \"value\": 1.5}"),
                    "not a whole number"},
        RefusedCopy{"text_for_an_int", CopyWithItem("{\"kind\": \"int\", \"value\": \"5\"}"),
                    "not a whole number"},
        RefusedCopy{"number_for_a_text", CopyWithItem("{\"kind\": \"string\", \"value\": 5}"),
                    "\"MoneyAmount\" holds 5, not a text"},
        RefusedCopy{"text_too_long",
                    CopyWithItem("{\"kind\": \"string\", \"value\": \"" +
                                 std::string(kMostCopyTextBytes + 1, 'a') + "\"}"),
                    "holds a text of 16385 bytes, more than a copy's text can be, 16384"},
        RefusedCopy{"key_too_long",
                    "{\"format\": \"tiny-bistro progress copy\", \"version\": 1, \"progress\": "
                    "{\"" +
                        std::string(kMostCopyKeyBytes + 1, 'k') +
                        "\": {\"kind\": \"int\", \"value\": 1}}}",
                    "a key is 257 bytes long, more than a key can be, 256"},
        RefusedCopy{"control_character_in_a_key",
                    "{\"format\": \"tiny-bistro progress copy\", \"version\": 1, \"progress\": "
                    "{\"a\\nb\": {\"kind\": \"int\", \"value\": 1}}}",
                    "holds a control character"},
        RefusedCopy{"huge", std::string(kMostCopyBytes + 1, ' '),
                    "it is 1025 KB, more than a copy can be, 1024 KB"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ProgressCopyTest, MoreKeysThanACopyHoldsAreRefused) {
  PreferenceValues many;
  // The loop includes its limit, so it sets 10000 + 1 = 10001 keys. They are short, which keeps
  // the text under the size limit that would otherwise refuse it first. The writer does not refuse
  // so many; the reader does.
  for (std::size_t i = 0; i <= kMostCopyKeys; ++i) many.Set("k" + std::to_string(i), 1);
  PreferenceValues read;
  const Status status = ReadProgressCopy(WriteProgressCopy(many, kSaved), read);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("10001 keys, more than a copy can hold, 10000"),
            std::string::npos)
      << status.message();
}

TEST(ProgressCopyTest, ASizeIsJudgedBeforeAnythingIsRead) {
  // The limit itself is still allowed.
  EXPECT_TRUE(CheckCopySize(kMostCopyBytes));
  // The check takes only a number, so no such text has to exist. The 64-bit type is needed because
  // 5 × 2^30 does not fit in a 32-bit int; it comes to 5 × 1024 × 1024 = 5242880 KB.
  const Status huge = CheckCopySize(std::uint64_t{5} << 30);
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.message(), "it is 5242880 KB, more than a copy can be, 1024 KB");
}

}  // namespace
}  // namespace platform
