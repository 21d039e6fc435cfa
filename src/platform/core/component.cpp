#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/lifecycle.h"
#include "platform/core/screen_object.h"

namespace platform {

Component::~Component() {
  DestroyRoutines();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ && object_->live() && object_->activeInTree() && alive();
}

RoutineId Component::StartRoutine(Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle || !alive() || destroyDelivered_) {
    if (handle) handle.destroy();
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  handle.promise().owner = this;
  handle.promise().id = id;
  routines_.push_back({id, handle, false});
  ResumeRoutine(id);
  return id;
}

void Component::ResumeRoutine(RoutineId id) {
  auto slot = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RoutineSlot& s) { return s.id == id; });
  if (slot == routines_.end()) return;
  Run(*slot);
}

void Component::Run(RoutineSlot& slot) {
  const RoutineId id = slot.id;
  const RoutineId outer = runningRoutine_;
  runningRoutine_ = id;
  slot.handle.resume();
  runningRoutine_ = outer;
  // The slot may have moved while the routine ran (it can start other routines).
  auto after = std::find_if(routines_.begin(), routines_.end(),
                            [id](const RoutineSlot& s) { return s.id == id; });
  if (after != routines_.end() && (after->handle.done() || after->stopRequested)) {
    after->handle.destroy();
    routines_.erase(after);
  }
}

void Component::StopRoutine(RoutineId id) {
  auto slot = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RoutineSlot& s) { return s.id == id; });
  if (slot == routines_.end()) return;
  if (id == runningRoutine_) {
    slot->stopRequested = true;
    return;
  }
  slot->handle.destroy();
  routines_.erase(slot);
}

void Component::StopAllRoutines() {
  std::vector<RoutineId> ids;
  for (const RoutineSlot& slot : routines_) ids.push_back(slot.id);
  for (RoutineId id : ids) StopRoutine(id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RoutineSlot& s) { return s.id == id && !s.stopRequested; });
}

void Component::DestroyRoutines() {
  for (RoutineSlot& slot : routines_) slot.handle.destroy();
  routines_.clear();
}

}  // namespace platform
