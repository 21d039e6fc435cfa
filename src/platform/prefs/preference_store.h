#pragma once

#include <string>
#include <string_view>

#include "platform/core/status.h"
#include "platform/prefs/preference_values.h"

namespace platform {

/// The persistent key-value store that holds all progress. Reads take a fall-back and never
/// fail; writes are kept in memory until Save, which reports whether they reached storage.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  /// Every value it holds, as the reads see them.
  virtual PreferenceValues AllValues() const = 0;
  /// Writes every change since the last save in one transaction.
  virtual Status Save() = 0;
  /// False while changes are known not to reach storage (a file that could only be read, a
  /// store kept in memory only), so the game can tell the player; Save then says why.
  virtual bool CanSave() const { return true; }
};

}  // namespace platform
