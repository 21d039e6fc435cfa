/*
 * Turns a date and time into text in a culture's pattern and reads it back. Both directions take
 * the field order from PartsInOrder and the padding from the culture, so a change to the pattern
 * must be made on both sides. Reading passes one TextReader through date, space and time. Steps
 * carry on after a failure, and the result is judged once at the end.
 */
#include "platform/device/date_time_text.h"

#include <fmt/format.h>

#include <array>

namespace platform {

namespace {

enum class DatePart { Day, Month, Year };

std::array<DatePart, 3> PartsInOrder(DateOrder order) {
  using enum DatePart;
  switch (order) {
    case DateOrder::MonthDayYear:
      return {Month, Day, Year};
    case DateOrder::DayMonthYear:
      return {Day, Month, Year};
    case DateOrder::YearMonthDay:
      return {Year, Month, Day};
  }
  return {Month, Day, Year};
}

// Returns a reference so that the same part order serves for fetching fields to write and for
// storing fields just read.
int& FieldOf(LocalDateTime& value, DatePart part) {
  switch (part) {
    case DatePart::Day:
      return value.day;
    case DatePart::Month:
      return value.month;
    case DatePart::Year:
      return value.year;
  }
  return value.year;
}

std::string Number(int value, DigitPadding padding) {
  return padding == DigitPadding::TwoDigits ? fmt::format("{:02}", value)
                                            : fmt::format("{}", value);
}

// Takes the value by copy because FieldOf needs an object it may modify.
std::string FormatDate(LocalDateTime value, const Culture& culture) {
  std::string text;
  for (DatePart part : PartsInOrder(culture.dateOrder)) {
    if (!text.empty()) text += culture.dateSeparator;
    const int field = FieldOf(value, part);
    text += part == DatePart::Year ? fmt::format("{:04}", field)
                                   : Number(field, culture.dayAndMonthPadding);
  }
  return text;
}

std::string FormatTime(const LocalDateTime& value, const Culture& culture) {
  const std::string minutesAndSeconds = fmt::format(":{:02}:{:02}", value.minute, value.second);
  if (culture.hourClock == HourClock::TwentyFourHour) {
    return Number(value.hour, culture.hourPadding) + minutesAndSeconds;
  }
  // Hours 0 and 12 both show as 12: 0 gives 12 AM, 12 gives 12 PM and 21 gives 9 PM.
  const int hourOnDial = value.hour % 12 == 0 ? 12 : value.hour % 12;
  return Number(hourOnDial, culture.hourPadding) + minutesAndSeconds +
         (value.hour < 12 ? " AM" : " PM");
}

// Reads a text from left to right; once a step fails the whole reading has failed.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : rest_(text) {}

  // Consumes at most `most` digits and stops at the first other character. Too few digits mark the
  // reader as failed, but the value so far is still returned. Callers ask for four digits at most,
  // so the int cannot overflow.
  int Digits(int fewest, int most) {
    int value = 0;
    int count = 0;
    while (count < most && !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
      value = value * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
      ++count;
    }
    if (count < fewest) failed_ = true;
    return value;
  }
  int Number(DigitPadding padding) { return Digits(padding == DigitPadding::TwoDigits ? 2 : 1, 2); }
  // Leaves the text untouched on a mismatch and does not fail, so a caller can try another
  // literal.
  bool Accept(std::string_view literal) {
    if (!rest_.starts_with(literal)) return false;
    rest_.remove_prefix(literal.size());
    return true;
  }
  void Expect(std::string_view literal) {
    if (!Accept(literal)) failed_ = true;
  }
  void Fail() { failed_ = true; }
  bool ReadAll() const { return !failed_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

void ReadDate(TextReader& reader, const Culture& culture, LocalDateTime& out) {
  const std::string_view separator(&culture.dateSeparator, 1);
  bool first = true;
  for (DatePart part : PartsInOrder(culture.dateOrder)) {
    if (!first) reader.Expect(separator);
    first = false;
    FieldOf(out, part) =
        part == DatePart::Year ? reader.Digits(4, 4) : reader.Number(culture.dayAndMonthPadding);
  }
}

// A 12-hour dial reads 12, 1, ..., 11 for each half of the day.
void ReadHourOnDial(TextReader& reader, LocalDateTime& out) {
  // The check must come before the remainder is taken, which would turn 0 or 13 into a plausible
  // hour.
  if (out.hour < 1 || out.hour > 12) reader.Fail();
  // 12 becomes 0, so "12 AM" gives 0, "12 PM" gives 0 + 12 = 12 and "9 PM" gives 21.
  const int hourOfHalfDay = out.hour % 12;
  if (reader.Accept(" AM")) {
    out.hour = hourOfHalfDay;
  } else {
    reader.Expect(" PM");
    out.hour = hourOfHalfDay + 12;
  }
}

void ReadTime(TextReader& reader, const Culture& culture, LocalDateTime& out) {
  out.hour = reader.Number(culture.hourPadding);
  reader.Expect(":");
  out.minute = reader.Digits(2, 2);
  reader.Expect(":");
  out.second = reader.Digits(2, 2);
  // The half of the day stands after the seconds, so out.hour holds the raw dial hour until here.
  if (culture.hourClock == HourClock::TwelveHour) ReadHourOnDial(reader, out);
}

}  // namespace

std::string FormatGeneral(const LocalDateTime& value, const Culture& culture) {
  return FormatDate(value, culture) + ' ' + FormatTime(value, culture);
}

std::optional<LocalDateTime> ParseGeneral(std::string_view text, const Culture& culture) {
  TextReader reader(text);
  LocalDateTime value;
  ReadDate(reader, culture, value);
  reader.Expect(" ");
  ReadTime(reader, culture, value);
  // Text left over fails ReadAll; a well-formed but impossible date such as 30 February fails the
  // validity check.
  if (!reader.ReadAll() || !IsValidDateTime(value)) return std::nullopt;
  return value;
}

}  // namespace platform
