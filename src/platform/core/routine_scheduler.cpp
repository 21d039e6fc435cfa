/*
 * Holds waits in one list and, at three points of the frame, takes out those that are due and
 * resumes them through their owner by routine id. Stamps keep a wait from ending in the frame or
 * fixed step that began it.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"

namespace platform {

void RoutineScheduler::Add(Ref<Component> owner, RoutineId id, WaitKind kind, double until,
                           Stamp stamp) {
  waiting_.push_back({owner, id, kind, until, stamp});
}

template <class Due>
void RoutineScheduler::ResumeWhere(Due due) {
  // Take the due waits out first: a routine that waits again while resuming is not resumed twice.
  std::vector<Waiting> resuming;
  // The stable partition keeps both groups in the order they were added, so routines due together
  // resume in that order.
  auto firstKept = std::stable_partition(waiting_.begin(), waiting_.end(),
                                         [&](const Waiting& wait) { return !due(wait); });
  std::move(firstKept, waiting_.end(), std::back_inserter(resuming));
  waiting_.erase(firstKept, waiting_.end());
  for (const Waiting& wait : resuming) {
    // Looked up just before each resume, because a routine earlier in the batch may have destroyed
    // this owner.
    if (Component* owner = wait.owner.get()) owner->ResumeRoutine(wait.id);
  }
}

void RoutineScheduler::ResumeFrameWaits(double now, long frame) {
  ResumeWhere([&](const Waiting& wait) {
    if (wait.stamp.frame >= frame) return false;
    if (wait.kind == WaitKind::NextFrame) return true;
    return wait.kind == WaitKind::Seconds && now >= wait.until;
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere([](const Waiting& wait) { return wait.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedStep(long step) {
  ResumeWhere([step](const Waiting& wait) {
    return wait.kind == WaitKind::NextFixedStep && wait.stamp.fixedStep < step;
  });
}

}  // namespace platform
