/*
 * Judges a copy's values key by key before they may replace the progress. RuleOf finds the rule
 * for a key, from the fixed table or from the catalogue's names, and CheckValue holds the value
 * against it; the first broken rule ends the check with a message for the player.
 * IsKnownProgressKey uses the same lookup, so both functions agree on which keys are known.
 */
#include "shell/progress_copy_rules.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <string>

#include "data/data.h"

namespace bistro {
namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kMostDishStars = 3;
constexpr std::string_view kTutorialPrefix = "Tutorial";

// What the game keeps under a key: a text, or a whole number in a range, which `what` names for
// the player with its verb ("the coins are").
struct KeyRule {
  bool number = false;
  int least = 0;
  int most = 0;
  const char* what = "";
};

// The defaults leave `number` false, so only the kind is checked and the range goes unused.
constexpr KeyRule Text() {
  return {};
}
// Both bounds are allowed values. With kMostInt as `most`, only the lower bound can refuse
// anything.
constexpr KeyRule Number(int least, int most, const char* what) {
  return {true, least, most, what};
}

struct FixedKey {
  std::string_view key;
  KeyRule rule;
};

// Looked up before the catalogue and the tutorial prefix, so a key listed here keeps its own rule
// whatever else it would match.
constexpr FixedKey kFixedKeys[] = {
    {"MoneyAmount", Number(0, kMostInt, "the coins are")},
    {"StarsAmount", Number(0, kMostInt, "the stars are")},
    {"RewardNotTaken", Number(0, kMostInt, "a reward owed is")},
    {"DRCurrentDay", Number(0, kMostInt, "the daily gift's day is")},
    {"DailyRewardClaimed", Text()},
    {"TutorialDone", Text()},
    {"TutorialGiftClaimed", Text()},
    {"alreadyRated", Number(0, 1, "the rate prompt's mark is")},
    {"appStartedNumber", Number(0, kMostInt, "the count of starts is")},
    {"RateNoThanks", Text()},
    {"SoundOn", Number(0, 1, "the sound switch is")},
    {"MusicOn", Number(0, 1, "the music switch is")},
    {"CookingDish", Text()},
    {"CookingPhase", Number(0, kMostInt, "a cooking's phase is")},
    {"CookingRecords", Text()},
};

template <class Records>
bool NamedIn(const Records& records, std::string_view name) {
  for (const auto& record : records) {
    if (record.name == name) return true;
  }
  return false;
}

// The catalogue record's name when the key is that name followed by the suffix.
bool Names(const auto& records, std::string_view key, std::string_view suffix) {
  // The key must be longer than the suffix, so a bare "Stars" names no dish. For "SoupStars" the
  // last 5 of 9 characters are cut and "Soup" is looked for among the records.
  return key.size() > suffix.size() && key.ends_with(suffix) &&
         NamedIn(records, key.substr(0, key.size() - suffix.size()));
}

std::optional<KeyRule> RuleOf(std::string_view key) {
  for (const FixedKey& fixed : kFixedKeys) {
    if (fixed.key == key) return fixed.rule;
  }
  if (Names(Data::AllDishes(), key, "Stars"))
    return Number(0, kMostDishStars, "a dish's stars are");
  if (Names(Data::AllIngredients(), key, "Stock")) return Number(0, kMostInt, "a stock is");
  if (Names(Data::AllAppliances(), key, "UNLOCKED")) return Text();
  // A menu's key is its bare name, with no suffix. The prefix admits tutorial keys that the table
  // does not list.
  if (NamedIn(Data::AllMenus(), key) || key.starts_with(kTutorialPrefix)) return Text();
  return std::nullopt;
}

platform::Status Broken(std::string_view key, const std::string& what) {
  return platform::Status::Error("\"" + std::string(key) + "\" " + what);
}

platform::Status CheckValue(std::string_view key, const platform::PreferenceValue& value,
                            const KeyRule& rule) {
  const int* number = std::get_if<int>(&value);
  // The kind is settled before the range, so `number` is set whenever a numeric rule's bounds are
  // compared.
  if (rule.number && !number) return Broken(key, "holds a text, not a whole number");
  if (!rule.number && number) return Broken(key, "holds a number, not a text");
  if (number && (*number < rule.least || *number > rule.most)) {
    // Coins of -5 read: "MoneyAmount" holds -5, but the coins are from 0 to 2147483647.
    return Broken(key, fmt::format("holds {}, but {} from {} to {}", *number, rule.what, rule.least,
                                   rule.most));
  }
  return platform::Status::Ok();
}

}  // namespace

platform::Status CheckProgressRules(const platform::PreferenceValues& values) {
  for (const auto& [key, value] : values) {
    const std::optional<KeyRule> rule = RuleOf(key);
    // No rule means an unknown key, which is passed over rather than refused.
    if (!rule) continue;
    if (platform::Status checked = CheckValue(key, value, *rule); !checked) return checked;
  }
  return platform::Status::Ok();
}

bool IsKnownProgressKey(std::string_view key) {
  return RuleOf(key).has_value();
}

}  // namespace bistro
