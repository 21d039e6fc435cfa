/*
 * Passes save requests to the store at once or holds them until the outermost scope ends, and
 * turns the results into log lines and news of each new failing spell.
 */
#include "platform/prefs/progress_saves.h"

#include <string>

#include "platform/log/debug_log.h"
#include "platform/prefs/preference_store.h"
#include "platform/run/game_run.h"

namespace platform {

void ProgressSaves::Save() {
  if (openScopes_ > 0) {
    saveWaiting_ = true;
    return;
  }
  saveWaiting_ = false;
  Report(store_.Save());
}

void ProgressSaves::Report(const Status& saved) {
  if (saved && failing_) DebugLog::Info("progress saved again");
  // failing_ still tells of the previous save here, so this must come before the next line. Fail,
  // fail, work, fail makes two spells.
  const bool spellBegins = !saved && !failing_;
  failing_ = !saved;
  latestFailure_ = saved ? std::string() : saved.message();
  if (!spellBegins) return;
  DebugLog::Error("progress not saved: " + saved.message());
  ++failingSpells_;
  failureNews_.Invoke();
}

void SaveProgress() {
  GameRun::Current().saves().Save();
}

Status LatestSave() {
  return GameRun::Current().saves().latest();
}

SaveAsOne::SaveAsOne() : saves_(GameRun::Current().saves()) {
  ++saves_.openScopes_;
}

SaveAsOne::~SaveAsOne() {
  // The count drops first, or Save would only wait again. When an inner scope ends, Save still
  // finds an outer one open and leaves the request standing.
  --saves_.openScopes_;
  if (saves_.saveWaiting_) saves_.Save();
}

}  // namespace platform
