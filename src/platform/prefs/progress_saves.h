#pragma once

#include <functional>

#include "platform/core/listener_list.h"

namespace platform {

// How the running game's progress reaches storage: every StoredValue write asks for a save, and
// one player action that writes several values saves them together under a SaveAsOne.

/// Saves the running game's store now, or, while a SaveAsOne lives, leaves the save to the end
/// of the outermost one. A failed save is logged as an error once, until a save works again
/// (which is logged too); its changes wait in the store for the next save.
void SaveProgress();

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
};

/// How many times this run's saves have started to fail: a save that fails after the last one
/// worked (or as the run's first save) begins a failing spell, which lasts until one works.
int TimesSavesStartedFailing();

/// Listeners told as each failing spell begins. The list belongs to the run.
using SaveFailureListeners = ListenerList<std::function<void()>>;
SaveFailureListeners& SaveFailureNews();

}  // namespace platform
