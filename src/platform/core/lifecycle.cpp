/*
 * Moves components through creation, activation, start, per-frame steps and destruction, with
 * flags on each component deciding which step may run next. Create has to come first, because
 * Refresh ignores a component that was not created; Start needs a delivered activation, and Update
 * and FixedStep need both. Each flag is set before its step runs, so a step that throws still
 * counts as delivered and is not retried.
 */
#include "platform/core/lifecycle.h"

#include <exception>
#include <string>

#include "platform/core/component.h"
#include "platform/core/component_walk.h"
#include "platform/core/screen_object.h"
#include "platform/core/tree_counters.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    DebugLog::Error(error.what());
  } catch (...) {
    DebugLog::Error("a component step failed with an unknown error");
  }
}

// Plain pointers: the steps run here can destroy components, which is delivered at once, but
// nothing is freed before the frame's end, so every pointer stays valid for the walk.
std::vector<Component*> ComponentsBelow(ScreenObject& object) {
  std::vector<Component*> out;
  CollectComponents(object, out);
  return out;
}

}  // namespace

void Lifecycle::Create(Component& component) {
  if (component.created_ || component.destroyDelivered_) return;
  component.created_ = true;
  Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
  if (!component.created_ || component.destroyDelivered_) return;
  const bool shouldBeEnabled = component.IsActiveAndEnabled();
  // enableDelivered_ holds the state the component was last told, so changes that cancel out
  // between two calls run no step.
  if (shouldBeEnabled == component.enableDelivered_) return;
  SetEnableDelivered(component, shouldBeEnabled);
  if (shouldBeEnabled) {
    Guarded([&] { component.OnActivated(); });
  } else {
    Guarded([&] { component.OnDeactivated(); });
  }
}

void Lifecycle::RefreshTree(ScreenObject& object) {
  for (Component* component : ComponentsBelow(object)) Refresh(*component);
}

void Lifecycle::SetEnableDelivered(Component& component, bool delivered) {
  TreeCounters* counters = TreeCounters::Bound();
  // Counts only components not yet started: one activated and then deactivated before Start adds 1
  // and takes it back, while a started one changes nothing, as Start already took its 1 off.
  if (counters && !component.started_) counters->waitingForStart += delivered ? 1 : -1;
  component.enableDelivered_ = delivered;
}

bool Lifecycle::NeedsStart(const Component& component) {
  return !component.started_ && component.enableDelivered_;
}

void Lifecycle::Start(Component& component) {
  if (!NeedsStart(component)) return;
  if (TreeCounters* counters = TreeCounters::Bound()) --counters->waitingForStart;
  component.started_ = true;
  Guarded([&] { component.OnStart(); });
}

void Lifecycle::Update(Component& component) {
  if (component.started_ && component.enableDelivered_) Guarded([&] { component.OnUpdate(); });
}

void Lifecycle::FixedStep(Component& component) {
  if (component.started_ && component.enableDelivered_) {
    Guarded([&] { component.OnFixedStep(); });
  }
}

void Lifecycle::AppPause(Component& component, bool paused) {
  if (component.created_ && !component.destroyDelivered_) {
    Guarded([&] { component.OnAppPause(paused); });
  }
}

void Lifecycle::Destroy(Component& component) {
  if (component.destroyDelivered_) return;
  if (component.enableDelivered_) {
    SetEnableDelivered(component, false);
    Guarded([&] { component.OnDeactivated(); });
  }
  // Set before the routines end and OnDestroy runs, so from here StartRoutine refuses new routines
  // and a nested Destroy returns at once.
  component.destroyDelivered_ = true;
  component.DestroyRoutines();
  if (component.created_) Guarded([&] { component.OnDestroy(); });
  component.MarkDestroyed();
  if (component.object_) {
    component.object_->RefreshFrameComponents();
    component.object_->MarkLayoutChanged();
  }
}

void Lifecycle::BringToLife(ScreenObject& object) {
  const std::vector<Component*> components = ComponentsBelow(object);
  // Two passes, so every component in the list has had its create step before the first
  // OnActivated runs. One destroyed by an earlier step is still in the list, but Create and
  // Refresh pass it by.
  for (Component* component : components) Create(*component);
  for (Component* component : components) Refresh(*component);
}

void Lifecycle::DestroyTree(ScreenObject& object) {
  for (Component* component : ComponentsBelow(object)) Destroy(*component);
  object.MarkTreeDestroyed();
}

}  // namespace platform
