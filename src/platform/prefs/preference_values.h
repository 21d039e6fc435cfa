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
  using Map = std::map<std::string, PreferenceValue, std::less<>>;

 public:
  int GetInt(std::string_view key, int fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  /// The value under the key, or null; the pointer lives until the next Set or Erase.
  const PreferenceValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Replaces any value under the key, of either kind.
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);

  /// Every key with its value, in key order.
  Map::const_iterator begin() const { return values_.begin(); }
  Map::const_iterator end() const { return values_.end(); }
  std::size_t size() const { return values_.size(); }
  bool operator==(const PreferenceValues&) const = default;

 private:
  Map values_;
};

}  // namespace platform
