/*
 * Typed reads and edits over one ordered map: both getters go through Find and then ask the
 * variant for their own kind, so a key set to the string "5" reads through GetInt as the
 * fall-back.
 */
#include "platform/prefs/preference_values.h"

namespace platform {

int PreferenceValues::GetInt(std::string_view key, int fallback) const {
  const PreferenceValue* value = Find(key);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  return number ? *number : fallback;
}

std::string PreferenceValues::GetString(std::string_view key, std::string_view fallback) const {
  const PreferenceValue* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

const PreferenceValue* PreferenceValues::Find(std::string_view key) const {
  // The map's transparent comparison lets the view be looked up without building a string.
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void PreferenceValues::Set(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceValues::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

}  // namespace platform
