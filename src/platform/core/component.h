#pragma once

#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class ScreenObject;
class Lifecycle;

/// Behaviour attached to a screen object. The engine calls the protected steps: OnCreate when
/// the component comes to life, OnActivated/OnDeactivated as it becomes active and enabled or stops
/// being so, OnStart once before its first update, OnUpdate every frame, OnFixedStep every fixed
/// step, OnDestroy when it is destroyed, OnAppPause when the app is paused or resumed.
/// Derive through ComponentOf<T> so clones copy the component.
class Component : public Living {
 public:
  Component() = default;
  /// Copies what is authored on the component; the copy has not been created or started.
  Component(const Component& other) : Living(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  ScreenObject& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  /// Enables or disables the component; its enable or disable step runs at once when that
  /// changes whether it is active and enabled.
  void SetEnabled(bool enabled);
  /// True when the component is enabled and its object is active in a loaded scene.
  bool IsActiveAndEnabled() const;

  /// Takes over the routine and runs it up to its first wait. A destroyed component starts
  /// nothing.
  RoutineId StartRoutine(Routine routine);
  /// Ends a routine without resuming it. A routine whose code is running (the caller itself, or
  /// one that started or resumed the caller, of any component) ends at its next wait.
  void StopRoutine(RoutineId id);
  /// StopRoutine for each of the component's routines.
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  /// A copy of what is authored on the component. References into the cloned tree are pointed
  /// at the copies afterwards, through the fields its registered ComponentType declares.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;

 protected:
  virtual void OnCreate() {}
  virtual void OnActivated() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnDeactivated() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}

 private:
  friend class ScreenObject;
  friend class Lifecycle;
  friend class RoutineScheduler;

  struct RoutineSlot {
    RoutineId id = 0;
    Routine::Handle handle;
  };
  void ResumeRoutine(RoutineId id);
  void Run(Routine::Handle handle);
  /// Ends every routine; the frame of one whose code is running is freed once it suspends.
  void DestroyRoutines();

  ScreenObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool destroyDelivered_ = false;
  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
};

/// Gives a component type its clone: `class Toast : public ComponentOf<Toast> { ... };`
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform
