#include "platform/prefs/progress_saves.h"

#include <string>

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
RunStatic<std::string> latestFailure{};
RunStatic<int> failingSpells{0};
RunStatic<SaveFailureListeners> failureNews{};

void ReportSave(const Status& saved) {
  if (saved && saveFailing) DebugLog::Info("progress saved again");
  const bool spellBegins = !saved && !saveFailing;
  saveFailing = !saved;
  latestFailure = saved ? std::string() : saved.message();
  if (!spellBegins) return;
  DebugLog::Error("progress not saved: " + saved.message());
  failingSpells = failingSpells + 1;
  failureNews->Invoke();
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

Status LatestSave() {
  return saveFailing ? Status::Error(latestFailure) : Status::Ok();
}

int TimesSavesStartedFailing() {
  return failingSpells;
}

SaveFailureListeners& SaveFailureNews() {
  return failureNews.get();
}

}  // namespace platform
