/*
 * Runs a task after a delay as a coroutine on its owner.
 */
#include "common/timer.h"

#include "platform/core/invariant.h"

namespace bistro {

void Timer::Schedule(platform::Component* _behaviour, float delay, delegat task) {
  behaviour = platform::Ref<platform::Component>(_behaviour);
  if (!platform::CheckInvariant(_behaviour != nullptr, "Timer.Schedule without an owner")) return;
  _behaviour->StartRoutine(Execute(std::move(task), delay));
}

// The task is taken by value, so the coroutine keeps its own copy across the wait.
platform::Routine Timer::Execute(delegat task, float delay) {
  co_await platform::WaitSeconds(delay);
  task();
}

}  // namespace bistro
