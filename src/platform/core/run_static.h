#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Every piece of process-wide state registers a reset here; ResetForNewRun puts all of it back
/// to its starting value, so each program run, and each test, starts fresh.
class RunState {
 public:
  static void AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
  static void ResetForNewRun() {
    for (const auto& reset : Resets()) reset();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

/// A process-wide value that returns to its initial value at the start of every run.
/// Declare as `static inline RunStatic<int> counter{0};`.
template <class T>
class RunStatic {
 public:
  explicit RunStatic(T initial = T{}) : initial_(initial), value_(initial) {
    RunState::AddReset([this] { value_ = initial_; });
  }
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  RunStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T* operator->() { return &value_; }

 private:
  T initial_;
  T value_;
};

}  // namespace platform
