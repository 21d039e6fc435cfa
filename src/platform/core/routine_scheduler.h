#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

/// Keeps the routines that wait, and resumes them at their places in the frame. A wait that
/// outlives its routine (stopped, or its component destroyed) is dropped when it comes due.
class RoutineScheduler {
 public:
  /// When a wait began: its frame and the latest fixed step begun by then.
  struct Stamp {
    long frame = 0;
    long fixedStep = 0;
  };
  void Add(Ref<Component> owner, RoutineId id, WaitKind kind, double until, Stamp stamp);
  /// Routine step: resumes the waits for seconds that are due and the waits for a next frame,
  /// begun in earlier frames.
  void ResumeFrameWaits(double now, long frame);
  void ResumeEndOfFrame();
  /// Fixed step `step`: resumes the waits for a next fixed step begun before it.
  void ResumeFixedStep(long step);
  void Clear() { waiting_.clear(); }

 private:
  struct Waiting {
    Ref<Component> owner;
    RoutineId id = 0;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    Stamp stamp;
  };
  template <class Due>
  void ResumeWhere(Due due);

  std::vector<Waiting> waiting_;
};

}  // namespace platform
