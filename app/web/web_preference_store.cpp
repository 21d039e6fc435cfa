#include "web_preference_store.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/log/debug_log.h"

namespace bistro {
namespace {

// Every stored item as one JSON object {KEY: {"kind": ..., "value": ...}}, or null without
// storage. The caller frees the text.
EM_JS(char*, ReadStoredItems, (), { return Module.bistroStorage.readAllAsText(); });

// Writes (or, for a null item, removes) each key of the JSON object; false when it cannot.
EM_JS(bool, WriteStoredItems, (const char* json),
      { return Module.bistroStorage.writeAll(JSON.parse(UTF8ToString(json))); });

nlohmann::json ItemOf(const platform::PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return {{"kind", "int"}, {"value", *number}};
  return {{"kind", "string"}, {"value", std::get<std::string>(value)}};
}

// A stored item this game can read; any other is skipped and left in storage.
std::optional<platform::PreferenceValue> ValueOf(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto kind = item.find("kind");
  const auto value = item.find("value");
  if (kind == item.end() || value == item.end()) return std::nullopt;
  if (*kind == "int" && value->is_number_integer()) {
    const auto number = value->get<long long>();
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
  }
  if (*kind == "string" && value->is_string()) return value->get<std::string>();
  return std::nullopt;
}

}  // namespace

WebPreferenceStore::WebPreferenceStore() {
  char* text = ReadStoredItems();
  if (!text) return;
  const auto items = nlohmann::json::parse(text, nullptr, false);
  free(text);
  if (!items.is_object()) return;
  for (const auto& [key, item] : items.items()) {
    if (auto value = ValueOf(item)) {
      values().Set(key, std::move(*value));
    } else {
      unreadKeys_.push_back(key);
    }
  }
}

void WebPreferenceStore::ReportUnreadItems() const {
  for (const std::string& key : unreadKeys_) {
    platform::DebugLog::Warning("progress item \"" + key + "\" is not one this game reads; kept");
  }
}

platform::Status WebPreferenceStore::Save() {
  if (changedKeys().empty()) return platform::Status::Ok();
  nlohmann::json items = nlohmann::json::object();
  for (const std::string& key : changedKeys()) {
    const platform::PreferenceValue* value = values().Find(key);
    items[key] = value ? ItemOf(*value) : nlohmann::json();
  }
  if (!WriteStoredItems(items.dump().c_str())) {
    return platform::Status::Error(
        "the browser's storage cannot be written; progress is kept "
        "only until the page closes");
  }
  ForgetChanges();
  return platform::Status::Ok();
}

}  // namespace bistro
