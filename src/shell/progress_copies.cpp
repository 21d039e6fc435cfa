/*
 * Turns the preference store into a copy's text and puts a copy's values back into the store.
 * Loading takes two calls: Check parses and judges the text without touching the store, then Load
 * backs up the current progress and replaces it. Load does not repeat the rules, so it must be
 * given values that Check has accepted.
 */
#include "shell/progress_copies.h"

#include "platform/device/device_clock.h"
#include "platform/prefs/copy_place.h"
#include "platform/prefs/progress_copy.h"
#include "platform/prefs/progress_saves.h"
#include "platform/run/game_run.h"
#include "shell/progress_copy_rules.h"

namespace bistro::progress_copy {
namespace {

platform::PreferenceStore& Store() {
  return platform::GameRun::Current().preferences();
}

platform::Status Keep(platform::CopyPurpose purpose, std::string& where) {
  return platform::GameRun::Current().copyPlace().Keep(purpose, WriteProgress(), where);
}

// Every key of the store takes the copy's value, and a key the copy lacks goes.
void Replace(const platform::PreferenceValues& values) {
  // Keys that only the store has are deleted and the rest are written: a store of A and B given a
  // copy of B and C ends with B and C.
  platform::PreferenceStore& store = Store();
  for (const auto& [key, value] : store.AllValues()) {
    if (!values.Contains(key)) store.DeleteKey(key);
  }
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      store.SetInt(key, *number);
    } else {
      store.SetString(key, std::get<std::string>(value));
    }
  }
}

}  // namespace

std::string WriteProgress() {
  return platform::WriteProgressCopy(Store().AllValues(),
                                     platform::GameRun::Current().deviceClock().Now());
}

platform::Status Save(std::string& where) {
  return Keep(platform::CopyPurpose::Copy, where);
}

platform::Status Check(std::string_view text, platform::PreferenceValues& values) {
  platform::PreferenceValues read;
  // Parsing goes into a local, so a refused copy leaves the caller's `values` as they were.
  if (platform::Status copy = platform::ReadProgressCopy(text, read); !copy) return copy;
  if (platform::Status rules = CheckProgressRules(read); !rules) return rules;
  values = std::move(read);
  return platform::Status::Ok();
}

platform::Status Load(const platform::PreferenceValues& values, std::string& backup) {
  // The backup comes before the first write; if it fails, the return here leaves the store
  // untouched.
  if (platform::Status kept = Keep(platform::CopyPurpose::Backup, backup); !kept) {
    return platform::Status::Error("a backup of the progress could not be written first (" +
                                   kept.message() + ")");
  }
  platform::SaveAsOne save;
  Replace(values);
  platform::SaveProgress();  // the store's own writes ask for no save; the scope's end saves
  return platform::Status::Ok();
}

}  // namespace bistro::progress_copy
