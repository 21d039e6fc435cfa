#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/lifecycle.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

/// A routine whose code is running. Routines start and resume one another, across components,
/// so the running ones form a stack, innermost last.
struct RunningRoutine {
  Routine::Handle handle;
  /// Stopped or destroyed with its component while it ran; freed as soon as it suspends.
  bool ended = false;
};

/// Empty whenever no routine code runs, so it needs no reset between runs.
std::vector<RunningRoutine>& RunningRoutines() {
  static std::vector<RunningRoutine> running;
  return running;
}

/// Frees a routine's frame, or, while its code runs, leaves that to the step that resumed it.
void EndFrame(Routine::Handle handle) {
  std::vector<RunningRoutine>& running = RunningRoutines();
  auto it = std::find_if(running.begin(), running.end(),
                         [handle](const RunningRoutine& r) { return r.handle == handle; });
  if (it != running.end()) {
    it->ended = true;
    return;
  }
  handle.destroy();
}

}  // namespace

Component::~Component() {
  DestroyRoutines();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->MarkLayoutChanged();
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
  routines_.push_back({id, handle});
  Run(handle);
  return id;
}

void Component::ResumeRoutine(RoutineId id) {
  auto slot = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RoutineSlot& s) { return s.id == id; });
  if (slot != routines_.end()) Run(slot->handle);
}

void Component::Run(Routine::Handle handle) {
  std::vector<RunningRoutine>& running = RunningRoutines();
  running.push_back({handle});
  handle.resume();
  const bool ended = running.back().ended;
  running.pop_back();
  if (ended) {
    handle.destroy();  // its component may be gone by now: nothing here touches it
    return;
  }
  // A finished routine goes like a stopped one.
  if (handle.done()) StopRoutine(handle.promise().id);
}

void Component::StopRoutine(RoutineId id) {
  auto slot = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RoutineSlot& s) { return s.id == id; });
  if (slot == routines_.end()) return;
  const Routine::Handle handle = slot->handle;
  routines_.erase(slot);
  EndFrame(handle);
}

void Component::StopAllRoutines() {
  std::vector<RoutineId> ids;
  for (const RoutineSlot& slot : routines_) ids.push_back(slot.id);
  for (RoutineId id : ids) StopRoutine(id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RoutineSlot& s) { return s.id == id; });
}

void Component::DestroyRoutines() {
  const std::vector<RoutineSlot> ending = std::move(routines_);
  routines_.clear();
  for (const RoutineSlot& slot : ending) EndFrame(slot.handle);
}

}  // namespace platform
