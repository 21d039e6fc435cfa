/*
 * Tracks hide routines by popup, dropping finished entries whenever the list is changed.
 */
#include "shell/screens/pending_hides.h"

namespace bistro {

void PendingHides::Add(platform::Component& owner, platform::ScreenObject& popUp,
                       platform::RoutineId hide) {
  std::erase_if(hides_, [&](const Hide& done) { return !owner.IsRoutineRunning(done.routine); });
  hides_.push_back({&popUp, hide});
}

void PendingHides::Cancel(platform::Component& owner, const platform::ScreenObject& popUp) {
  // The predicate also acts: it stops each routine of this popup before its entry goes, and sweeps
  // out finished hides of other popups.
  std::erase_if(hides_, [&](const Hide& hide) {
    const bool ofPopUp = hide.popUp.get() == &popUp;
    if (ofPopUp) owner.StopRoutine(hide.routine);
    return ofPopUp || !owner.IsRoutineRunning(hide.routine);
  });
}

}  // namespace bistro
