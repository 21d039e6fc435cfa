/*
 * Routes writes of progress through the preferences of the running engine. A write sets the value
 * first and then saves the store; a failed save is logged here and not passed to the caller.
 */
#include "data/progress.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"

namespace bistro {
namespace {

void Save() {
  const platform::Status saved = Progress().Save();
  if (!saved) platform::DebugLog::Error("progress not saved: " + saved.message());
}

}  // namespace

platform::PreferenceStore& Progress() {
  return platform::Engine::Current().preferences();
}

void WriteProgress(std::string_view key, int value) {
  Progress().SetInt(key, value);
  Save();
}

void WriteProgress(std::string_view key, std::string_view value) {
  Progress().SetString(key, value);
  Save();
}

}  // namespace bistro
