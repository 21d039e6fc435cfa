#pragma once

#include <cstdint>

namespace platform {

/// What the object trees of a run count for its frame. The run owns them and binds them for its
/// lifetime, as the core cannot see the run; objects and components outside a run count
/// nowhere.
struct TreeCounters {
  /// Changes whenever, in any tree, a component or child is added or removed, children are
  /// reordered or a tree joins or leaves a loaded scene; the engine lists the components again
  /// only after it has changed.
  std::uint64_t treeVersion = 0;
  /// Components enabled and not started yet; the engine skips the start walk while there are
  /// none. A component freed before its start leaves the count high: that costs walks, never a
  /// start.
  int waitingForStart = 0;

  /// The running game's counters, or nullptr between runs.
  static TreeCounters* Bound();
  /// Run use: binds the run's counters as it starts and nullptr as it ends.
  static void Bind(TreeCounters* counters);
};

}  // namespace platform
