#pragma once

#include <coroutine>
#include <cstdint>

#include "platform/core/ref.h"

namespace platform {

class Component;
using RoutineId = std::uint64_t;

/// A timed routine: a coroutine started on a component with Component::StartRoutine. Its code
/// up to the first wait runs inside StartRoutine; afterwards it resumes from the frame loop. It
/// ends without resuming when its component is destroyed or stops it; if that happens while its
/// code runs, it ends at its next wait. Routines must not capture by reference anything that can
/// die before them: take arguments by value.
class Routine {
 public:
  struct promise_type {
    /// The component that started it; absent once that component is destroyed.
    Ref<Component> owner;
    /// Given when started; 0 before.
    RoutineId id = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine; the component that starts it takes it over.
  Handle Release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

enum class WaitKind { Seconds, NextFrame, EndOfFrame, NextFixedStep };

/// Registers the suspended routine with the running engine's scheduler.
void SuspendRoutine(Routine::Handle handle, WaitKind kind, float seconds);

struct RoutineWait {
  WaitKind kind;
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const { SuspendRoutine(handle, kind, seconds); }
  void await_resume() const noexcept {}
};

/// `co_await WaitSeconds(s)`: resumes once `s` seconds of game time have passed, never in the
/// frame that started the wait, even for 0.
inline RoutineWait WaitSeconds(float seconds) {
  return {WaitKind::Seconds, seconds};
}
/// `co_await NextFrame()`: resumes in the routine step of the next frame.
inline RoutineWait NextFrame() {
  return {WaitKind::NextFrame};
}
/// `co_await EndOfFrame()`: resumes after this frame's drawing.
inline RoutineWait EndOfFrame() {
  return {WaitKind::EndOfFrame};
}
/// `co_await NextFixedStep()`: resumes in the next fixed step, never in the one that started
/// the wait.
inline RoutineWait NextFixedStep() {
  return {WaitKind::NextFixedStep};
}

}  // namespace platform
