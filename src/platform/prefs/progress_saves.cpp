#include "platform/prefs/progress_saves.h"

#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"

namespace platform {
namespace {

// Open SaveAsOne scopes; saves wait while there is one, and the end of the outermost saves
// when one was asked for meanwhile.
RunStatic<int> openScopes{0};
RunStatic<bool> saveWaiting{false};
// Whether the latest save failed. A failure is logged once rather than at every write while
// the store stays locked or full; the first save that works again says so.
RunStatic<bool> saveFailing{false};
RunStatic<int> failingSpells{0};
RunStatic<SaveFailureListeners> failureNews{};

void ReportSave(const Status& saved) {
  if (saved && saveFailing) DebugLog::Info("progress saved again");
  const bool spellBegins = !saved && !saveFailing;
  saveFailing = !saved;
  if (!spellBegins) return;
  DebugLog::Error("progress not saved: " + saved.message());
  failingSpells = failingSpells + 1;
  failureNews->Invoke();
}

}  // namespace

void SaveProgress() {
  if (openScopes > 0) {
    saveWaiting = true;
    return;
  }
  saveWaiting = false;
  ReportSave(GameRun::Current().preferences().Save());
}

SaveAsOne::SaveAsOne() {
  openScopes = openScopes + 1;
}

SaveAsOne::~SaveAsOne() {
  openScopes = openScopes - 1;
  if (saveWaiting) SaveProgress();
}

int TimesSavesStartedFailing() {
  return failingSpells;
}

SaveFailureListeners& SaveFailureNews() {
  return failureNews.get();
}

}  // namespace platform
