/*
 * Chooses how dates and times are written from a constant table, by locale name. The name is first
 * normalised, then looked up whole, then by its language alone, with the invariant entry as the
 * last resort. The device lookup feeds the same path with a locale read from the environment on
 * each call. The results refer to constants, so callers may keep them.
 */
#include "platform/device/culture.h"

#include <array>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

using enum DateOrder;
using enum HourClock;
using enum DigitPadding;

constexpr Culture kInvariant{"invariant", MonthDayYear, '/', TwoDigits, TwentyFourHour, TwoDigits};

// The first culture of each language is its main one.
constexpr std::array kCultures{
    Culture{"en-US", MonthDayYear, '/', None, TwelveHour, None},
    Culture{"en-GB", DayMonthYear, '/', TwoDigits, TwentyFourHour, TwoDigits},
    Culture{"de-DE", DayMonthYear, '.', TwoDigits, TwentyFourHour, TwoDigits},
    Culture{"fr-FR", DayMonthYear, '/', TwoDigits, TwentyFourHour, TwoDigits},
    Culture{"ja-JP", YearMonthDay, '/', TwoDigits, TwentyFourHour, None},
};

// "de_DE.UTF-8@euro" → "de-DE": the part before any encoding or modifier, '_' written as '-'.
std::string CultureName(std::string_view locale) {
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

const Culture* FindByName(std::string_view name) {
  for (const Culture& culture : kCultures) {
    if (culture.name == name) return &culture;
  }
  return nullptr;
}

const Culture* FindByLanguage(std::string_view language) {
  for (const Culture& culture : kCultures) {
    if (culture.name.substr(0, culture.name.find('-')) == language) return &culture;
  }
  return nullptr;
}

std::string_view ProcessLocale() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace

const Culture& Culture::Invariant() {
  return kInvariant;
}

const Culture& Culture::Device() {
  return ForLocale(ProcessLocale());
}

const Culture& Culture::ForLocale(std::string_view locale) {
  const std::string name = CultureName(locale);
  if (const Culture* exact = FindByName(name)) return *exact;
  // "de-AT" is not in the table, so its language "de" selects de-DE; "C" matches no language and
  // ends at the invariant culture.
  const std::string_view language = std::string_view(name).substr(0, name.find('-'));
  if (const Culture* sameLanguage = FindByLanguage(language)) return *sameLanguage;
  return kInvariant;
}

}  // namespace platform
