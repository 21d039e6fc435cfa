#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "shell/screens/dialogs.h"
#include "shell/screens/scene_changes.h"

namespace bistro {

/// The screen manager's word to the player when progress is not being saved: on the run's
/// first home screen when the store cannot save at all, and once for each spell of failing
/// saves, on the screen where it began or, from a mini-game or a screen on its way out, on the
/// next screen outside one.
class SaveNotices {
 public:
  /// `owner` is the screen manager, whose object holds the message popup and which owns the
  /// news it listens to and the routine that waits to tell it.
  SaveNotices(platform::Component& owner, Dialogs& dialogs, const SceneChanges& sceneChanges)
      : owner_(owner), dialogs_(dialogs), sceneChanges_(sceneChanges) {}
  SaveNotices(const SaveNotices&) = delete;
  SaveNotices& operator=(const SaveNotices&) = delete;

  /// From now on failing saves are told of on this screen; `home` for the home screen.
  void ListenToSaves(bool home);

 private:
  platform::Routine TellProgressNotSavedSoon();
  void TellProgressNotSaved();

  platform::Component& owner_;
  Dialogs& dialogs_;
  const SceneChanges& sceneChanges_;
};

}  // namespace bistro
