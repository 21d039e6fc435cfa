#include "platform/prefs/progress_saves.h"

#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

// Open SaveAsOne scopes; saves wait while there is one.
RunStatic<int> openScopes{0};
// Whether the latest save failed. A failure is logged once rather than at every write while
// the store stays locked or full; the first save that works again says so.
RunStatic<bool> saveFailing{false};
RunStatic<SaveOutcomeListeners> outcomeNews{};

void ReportSave(const Status& saved) {
  const bool changed = saved ? saveFailing.get() : !saveFailing.get();
  if (!changed) return;
  saveFailing = !saved;
  if (saved) {
    DebugLog::Info("progress saved again");
  } else {
    DebugLog::Error("progress not saved: " + saved.message());
  }
  outcomeNews->Invoke(static_cast<bool>(saved));
}

}  // namespace

void SaveProgress() {
  if (openScopes > 0) return;
  ReportSave(GameRun::Current().preferences().Save());
}

SaveAsOne::SaveAsOne() {
  openScopes = openScopes + 1;
}

SaveAsOne::~SaveAsOne() {
  openScopes = openScopes - 1;
  SaveProgress();
}

bool LastSaveFailed() {
  return saveFailing;
}

SaveOutcomeListeners& SaveOutcomeNews() {
  return outcomeNews.get();
}

}  // namespace platform
