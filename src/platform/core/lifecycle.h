#pragma once

namespace platform {

class Component;
class ScreenObject;

/// Delivers the engine's steps to components, each at most once where it must be, and keeps a
/// failing step from taking the frame down: an exception is logged as an error and only the
/// step that raised it stops.
class Lifecycle {
 public:
  static void Create(Component& component);
  /// Runs the enable or disable step when the component's active-and-enabled state changed.
  static void Refresh(Component& component);
  /// Refresh for every component on the object and below it.
  static void RefreshTree(ScreenObject& object);
  static bool NeedsStart(const Component& component);
  static void Start(Component& component);
  static void Update(Component& component);
  static void FixedStep(Component& component);
  static void AppPause(Component& component, bool paused);
  /// Disable (if enabled), then the destroy step; the component's routines end.
  static void Destroy(Component& component);
  /// Create, then Refresh, every component on the object and below it, in tree order.
  static void BringToLife(ScreenObject& object);
  /// Destroys every component on the object and below it and marks all of it destroyed.
  static void DestroyTree(ScreenObject& object);

 private:
  /// Records whether the enable step was delivered, counting the components that need a start
  /// (TreeCounters::waitingForStart).
  static void SetEnableDelivered(Component& component, bool delivered);
};

}  // namespace platform
