#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Delayed calls: runs a task once, some seconds of game time later, on a routine of an owner
/// component. The task never runs in the frame that scheduled it, and never once the owner is
/// destroyed. Static members only.
class Timer {
 public:
  using delegat = std::function<void()>;

  /// The owner passed to the latest Schedule call.
  static inline platform::RunStatic<platform::Ref<platform::Component>> behaviour{};

  /// Schedules `task` to run `delay` seconds from now on `_behaviour`.
  static void Schedule(platform::Component* _behaviour, float delay, delegat task);

  Timer() = delete;

 private:
  static platform::Routine Execute(delegat task, float delay);
};

}  // namespace bistro
