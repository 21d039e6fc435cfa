#pragma once

#include <functional>
#include <string>

#include "platform/core/listener_list.h"
#include "platform/core/status.h"

namespace platform {

class PreferenceStore;

/// Listeners told as each failing spell of saves begins.
using SaveFailureListeners = ListenerList<std::function<void()>>;

// How the running game's progress reaches storage: every StoredValue write asks for a save, and
// one player action that writes several values saves them together under a SaveAsOne.

/// The saves of one run's store; the run owns it (GameRun::saves()).
class ProgressSaves {
 public:
  explicit ProgressSaves(PreferenceStore& store) : store_(store) {}

  /// Saves the store now, or, while a SaveAsOne lives, leaves the save to the end of the
  /// outermost one. A failed save is logged as an error once, until a save works again (which is
  /// logged too); its changes wait in the store for the next save.
  void Save();
  /// How many times this run's saves have started to fail: a save that fails after the last one
  /// worked (or as the run's first save) begins a failing spell, which lasts until one works.
  int timesStartedFailing() const { return failingSpells_; }
  /// Ok when the latest save worked (or none has been made yet), else why it failed.
  Status latest() const { return failing_ ? Status::Error(latestFailure_) : Status::Ok(); }
  SaveFailureListeners& failureNews() { return failureNews_; }

 private:
  friend class SaveAsOne;
  void Report(const Status& saved);

  PreferenceStore& store_;
  // Open SaveAsOne scopes; saves wait while there is one, and the end of the outermost saves
  // when one was asked for meanwhile.
  int openScopes_ = 0;
  bool saveWaiting_ = false;
  // Whether the latest save failed. A failure is logged once rather than at every write while
  // the store stays locked or full; the first save that works again says so.
  bool failing_ = false;
  std::string latestFailure_;
  int failingSpells_ = 0;
  SaveFailureListeners failureNews_;
};

/// The running game's ProgressSaves::Save.
void SaveProgress();
/// The running game's ProgressSaves::latest.
Status LatestSave();

/// While one lives, the saves StoredValue writes ask for wait; the end of the outermost one
/// saves the store once if any was asked for, so everything one player action changes reaches
/// storage in one transaction or not at all. Scopes nest; they belong to one call (on the
/// stack), never kept across frames. The engine holds one over each frame, so the writes of a
/// frame reach storage together at its end.
class SaveAsOne {
 public:
  SaveAsOne();
  ~SaveAsOne();
  SaveAsOne(const SaveAsOne&) = delete;
  SaveAsOne& operator=(const SaveAsOne&) = delete;

 private:
  ProgressSaves& saves_;
};

}  // namespace platform
