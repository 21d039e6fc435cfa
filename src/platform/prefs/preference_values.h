#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// One stored preference: a key holds either an int or a string, never both.
using PreferenceValue = std::variant<int, std::string>;
/// A set of keys, looked up by any string view.
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The in-memory values both store backends work on. A read of the wrong kind gives the
/// fall-back, as a read of an absent key does.
class PreferenceValues {
 public:
  int GetInt(std::string_view key, int fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  /// The value under the key, or null; the pointer lives until the next Set or Erase.
  const PreferenceValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Replaces any value under the key, of either kind.
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);

 private:
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace platform
