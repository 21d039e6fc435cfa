#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class ScreenObject;
class Lifecycle;
class Component;
class LayoutRect;
class Canvas;
class LayoutGroup;
class TriggerListener;

/// The components the frame reaches on every object; each object keeps a direct handle to its
/// first live one of each role (see ScreenObject::frameComponent).
enum class FrameRole : std::uint8_t { None, LayoutRect, Canvas, LayoutGroup };
inline constexpr std::size_t kFrameRoleCount = 3;

/// The identity of a concrete component type, made once per type, so a lookup by type compares
/// pointers instead of casting. A lookup for a base type (Graphic for an Image) casts once per
/// pair of types and remembers the answer.
class ComponentKind {
 public:
  /// The kind of T; `updates` and `fixedSteps` say whether T has update and fixed steps of its
  /// own (see ComponentOf).
  template <class T>
  static const ComponentKind& Of(bool updates, bool fixedSteps) {
    static const ComponentKind kind(KeyOf<T>(), RoleOf<T>(), ListenerOf<T>(), updates, fixedSteps);
    return kind;
  }

  FrameRole role() const { return role_; }
  /// The component as the TriggerListener its type is, or nullptr when it is none: a cast
  /// known when the type was compiled, so trigger delivery asks no run-time type question.
  TriggerListener* AsTriggerListener(Component& sample) const {
    return asListener_ ? asListener_(sample) : nullptr;
  }
  bool updates() const { return updates_; }
  bool fixedSteps() const { return fixedSteps_; }

  /// True when components of this kind are T's; `sample` is one of them.
  template <class T>
  bool Is(const Component& sample) const {
    const void* key = KeyOf<T>();
    if (key == key_) return true;
    for (const Answer& answer : answers_) {
      if (answer.key == key) return answer.is;
    }
    const bool is = dynamic_cast<const T*>(&sample) != nullptr;
    answers_.push_back({key, is});
    return is;
  }

 private:
  template <class T>
  struct Key {
    static constexpr char key = 0;
  };
  struct Answer {
    const void* key;
    bool is;
  };

  using ListenerCast = TriggerListener* (*)(Component&);

  ComponentKind(const void* key, FrameRole role, ListenerCast asListener, bool updates,
                bool fixedSteps)
      : key_(key),
        role_(role),
        asListener_(asListener),
        updates_(updates),
        fixedSteps_(fixedSteps) {}
  template <class T>
  static const void* KeyOf() {
    return &Key<std::remove_cv_t<T>>::key;
  }
  template <class T>
  static constexpr FrameRole RoleOf() {
    if constexpr (std::is_base_of_v<LayoutRect, T>) return FrameRole::LayoutRect;
    if constexpr (std::is_base_of_v<Canvas, T>) return FrameRole::Canvas;
    if constexpr (std::is_base_of_v<LayoutGroup, T>) return FrameRole::LayoutGroup;
    return FrameRole::None;
  }
  template <class T>
  static constexpr ListenerCast ListenerOf() {
    if constexpr (std::is_base_of_v<TriggerListener, T>) {
      return [](Component& component) -> TriggerListener* { return static_cast<T*>(&component); };
    } else {
      return nullptr;
    }
  }

  const void* key_;
  FrameRole role_;
  ListenerCast asListener_;
  bool updates_;
  bool fixedSteps_;
  mutable std::vector<Answer> answers_;
};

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
  /// False when the component's type keeps the empty update step, so the update walk can pass
  /// it by.
  bool HasUpdateStep() const { return !kind_ || kind_->updates(); }
  /// The same for the fixed step.
  bool HasFixedStep() const { return !kind_ || kind_->fixedSteps(); }
  /// True when the component is a T.
  template <class T>
  bool Is() const {
    return kind_ ? kind_->Is<T>(*this) : dynamic_cast<const T*>(this) != nullptr;
  }

  /// The component as a TriggerListener, or nullptr when its type is none.
  TriggerListener* AsTriggerListener() { return kind_ ? kind_->AsTriggerListener(*this) : nullptr; }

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
  template <class, class>
  friend class ComponentOf;

  struct RoutineSlot {
    RoutineId id = 0;
    Routine::Handle handle;
  };
  void ResumeRoutine(RoutineId id);
  void Run(Routine::Handle handle);
  /// Ends every routine; the frame of one whose code is running is freed once it suspends.
  void DestroyRoutines();

  ScreenObject* object_ = nullptr;
  const ComponentKind* kind_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool destroyDelivered_ = false;
  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
};

/// Gives a component type its clone and its kind, which lookups by type compare; every concrete
/// component type derives through it: `class Toast : public ComponentOf<Toast> { ... };`
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  ComponentOf() { this->kind_ = &Kind(); }
  ComponentOf(const ComponentOf& other) : Base(other) { this->kind_ = &Kind(); }

  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 private:
  // A step is Component's empty one when naming it through Derived finds Component's own; an
  // override this class may not see (private, or protected in Derived) counts as a step.
  static constexpr bool KeepsEmptyUpdate() {
    return requires {
      requires std::is_same_v<decltype(&Derived::OnUpdate), void (Component::*)()>;
    };
  }
  static constexpr bool KeepsEmptyFixedStep() {
    return requires {
      requires std::is_same_v<decltype(&Derived::OnFixedStep), void (Component::*)()>;
    };
  }
  static const ComponentKind& Kind() {
    return ComponentKind::Of<Derived>(!KeepsEmptyUpdate(), !KeepsEmptyFixedStep());
  }
};

}  // namespace platform
