#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/prefs/copy_place.h"

namespace bistro {

/// Saving and loading copies of the progress, for the settings popup's buttons "Save a copy of
/// my progress" and "Load a copy". Saving keeps a copy at the run's copy place and tells the
/// player where it went. Loading lets the player pick a copy: from the list popup below this
/// object ("PopUpCopies", newest first) where the game lists the copies, or from the place's
/// own file picker; the copy is checked whole, the progress is backed up and replaced in one
/// save, and the screen loads again through the transition to show it, with "Progress loaded".
/// A copy that cannot be used is refused with its reason and changes nothing. Every word to
/// the player goes through the message popup of the scene's screen manager.
class ProgressCopies : public platform::ComponentOf<ProgressCopies> {
 public:
  /// The most copies the list shows: the newest ones.
  static constexpr std::size_t kMostListed = 50;

  void SaveACopy();
  void LoadACopy();
  /// Closes the list of copies.
  void CloseCopies();

 protected:
  void OnStart() override;

 private:
  void ShowCopies();
  void Pick(std::size_t index);
  platform::Routine WaitForAnswer();
  platform::Routine TellLoadedSoon();
  /// Checks and loads the copy the player gave, or says why not.
  void Finish(const platform::OpenedCopy& copy);
  void Tell(const std::string& title, const std::string& text);

  std::vector<platform::ListedCopy> listed_;
  std::optional<platform::RoutineId> waiting_;
};

}  // namespace bistro
