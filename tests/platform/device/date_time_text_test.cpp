/*
 * Checks that dates are written and read in the general pattern of a culture, and that a locale
 * name leads to the right culture. The tests run tables: the first formats each value and parses
 * the same text back, the second feeds texts that must read as nullopt. Parsing is strict, so a
 * wrong digit count, a missing AM/PM or an impossible day gives no date.
 */
#include "platform/device/date_time_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct RoundTripCase {
  std::string_view culture;
  LocalDateTime value;
  std::string_view text;
};

TEST(DateTimeTextTest, WritesAndReadsBackTheGeneralPattern) {
  // On the 12-hour dial hour 0 is written as 12 AM and hour 12 as 12 PM. en-US drops leading zeros
  // from month, day and hour, while de-DE pads them to two digits.
  const RoundTripCase cases[] = {
      {"en-US", {2026, 12, 22, 21, 5, 3}, "12/22/2026 9:05:03 PM"},
      {"en-US", {2027, 1, 1, 0, 0, 0}, "1/1/2027 12:00:00 AM"},
      {"en-US", {2027, 1, 1, 12, 30, 59}, "1/1/2027 12:30:59 PM"},
      {"de-DE", {2026, 12, 22, 21, 5, 3}, "22.12.2026 21:05:03"},
      {"de-DE", {2024, 2, 29, 0, 0, 0}, "29.02.2024 00:00:00"},
      {"fr-FR", {2026, 12, 22, 21, 5, 3}, "22/12/2026 21:05:03"},
      {"en-GB", {2026, 1, 2, 3, 4, 5}, "02/01/2026 03:04:05"},
      {"ja-JP", {2026, 12, 22, 9, 5, 3}, "2026/12/22 9:05:03"},
      {"C", {2026, 12, 22, 9, 5, 3}, "12/22/2026 09:05:03"},
  };
  for (const RoundTripCase& c : cases) {
    const Culture& culture = Culture::ForLocale(c.culture);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatGeneral(c.value, culture), c.text);
    EXPECT_EQ(ParseGeneral(c.text, culture), c.value);
  }
}

TEST(DateTimeTextTest, TextThatIsNotADateInTheCultureReadsAsNothing) {
  // The view with an explicit length of 20 keeps its zero byte and the time after it; built from
  // the literal alone, it would end at the date.
  const struct {
    std::string_view culture;
    std::string_view text;
  } cases[] = {
      {"en-US", ""},
      {"en-US", "garbage"},
      {"en-US", "12/22/2026"},
      {"en-US", "12/22/2026 9:05:03"},      // no AM/PM
      {"en-US", "12/22/2026 13:05:03 PM"},  // no hour 13 on a 12-hour dial
      {"en-US", "12/22/2026 0:05:03 AM"},
      {"en-US", "13/22/2026 9:05:03 PM"},
      {"en-US", "2/30/2026 9:05:03 PM"},
      {"en-US", "2/29/2026 9:05:03 PM"},  // 2026 is not a leap year
      {"en-US", "12/22/2026 9:05:03 PM "},
      {"en-US", "22/12/2026 21:05:03"},  // written in en-GB
      {"de-DE", "12/22/2026 9:05:03 PM"},
      {"de-DE", "22.12.2026 24:00:00"},
      {"de-DE", "22.12.2026 21:60:03"},
      {"de-DE", "22.12.2026 21:05:61"},
      {"de-DE", "32.12.2026 21:05:03"},
      {"de-DE", "00.12.2026 21:05:03"},
      {"de-DE", "22.12.26 21:05:03"},
      {"de-DE", "2.12.2026 21:05:03"},  // day and month take two digits
      {"de-DE", "22.12.2026 -1:05:03"},
      {"de-DE", std::string_view("22.12.2026\0 21:05:03", 20)},
      {"ja-JP", "0000/12/22 9:05:03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseGeneral(c.text, Culture::ForLocale(c.culture)), std::nullopt);
  }
}

TEST(CultureTest, FollowsTheLocaleName) {
  // An encoding or modifier suffix is ignored, de_AT falls back to the culture of its language,
  // and an unknown language such as xx gives the invariant culture.
  const struct {
    std::string_view locale;
    std::string_view culture;
  } cases[] = {
      {"de_DE.UTF-8", "de-DE"}, {"fr_FR@euro", "fr-FR"}, {"en_GB", "en-GB"}, {"ja-JP", "ja-JP"},
      {"de_AT.UTF-8", "de-DE"}, {"en", "en-US"},         {"C", "invariant"}, {"POSIX", "invariant"},
      {"C.UTF-8", "invariant"}, {"xx_YY", "invariant"},  {"", "invariant"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::ForLocale(c.locale).name, c.culture) << c.locale;
  }
}

}  // namespace
}  // namespace platform
