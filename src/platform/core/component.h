#pragma once

#include <memory>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class ScreenObject;
class Lifecycle;

/// Behaviour attached to a screen object. The engine calls the protected steps: OnCreate when
/// the component comes to life, OnEnable/OnDisable as it becomes active and enabled or stops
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
  /// Ends a routine without resuming it. A routine may stop itself; it ends at its next wait.
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  /// After a clone: point references into the original tree at the copies.
  virtual void RemapAfterClone(const CloneMap&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}

 private:
  friend class ScreenObject;
  friend class Lifecycle;
  friend class RoutineScheduler;

  struct RoutineSlot {
    RoutineId id = 0;
    Routine::Handle handle;
    bool stopRequested = false;
  };
  void ResumeRoutine(RoutineId id);
  void Run(RoutineSlot& slot);
  void DestroyRoutines();

  ScreenObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool destroyDelivered_ = false;
  std::vector<RoutineSlot> routines_;
  RoutineId runningRoutine_ = 0;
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
