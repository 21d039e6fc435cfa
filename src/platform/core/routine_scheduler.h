#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

/// Keeps the routines that wait, and resumes them at their places in the frame. A wait that
/// outlives its routine (stopped, or its component destroyed) is dropped when it comes due.
class RoutineScheduler {
 public:
  void Add(Ref<Component> owner, RoutineId id, WaitKind kind, double until, long frame);
  /// Routine step: resumes the waits for seconds that are due and the waits for a next frame.
  void ResumeFrameWaits(double now, long frame);
  void ResumeEndOfFrame();
  void ResumeFixedStep();
  void Clear() { waiting_.clear(); }

 private:
  struct Waiting {
    Ref<Component> owner;
    RoutineId id = 0;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    long frame = 0;
  };
  template <class Due>
  void ResumeWhere(Due due);

  std::vector<Waiting> waiting_;
};

}  // namespace platform
