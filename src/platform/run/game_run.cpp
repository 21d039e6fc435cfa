/*
 * Sets up and tears down the one run that may exist at a time, and carries out destroys. Requests
 * only queue their targets; FlushDestroys does the work later, so an object can ask for its own
 * end while its code is still running.
 */
#include "platform/run/game_run.h"

#include <cstdlib>

#include "platform/core/lifecycle.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

GameRun* current = nullptr;

}  // namespace

GameRun::GameRun(std::unique_ptr<PreferenceStore> preferences)
    : preferences_(std::move(preferences)) {
  if (current) std::abort();  // two runs at once would share the process-wide state
  current = this;
  TreeCounters::Bind(&treeCounters_);
  RunState::ResetForNewRun();
  DebugLog::SetClock([this] { return clock_.time(); });
}

GameRun::~GameRun() {
  // Scenes and routines go first, while Current() still answers, because code run by their end may
  // call it and would abort without a run.
  scenes_.UnloadAll();
  routines_.Clear();
  // The log's clock captured this run, so it must be taken away before the run's clock is gone.
  DebugLog::SetClock(nullptr);
  TreeCounters::Bind(nullptr);
  current = nullptr;
}

GameRun& GameRun::Current() {
  if (!current) std::abort();
  return *current;
}

bool GameRun::Exists() {
  return current != nullptr;
}

void GameRun::RequestDestroy(ScreenObject& object) {
  if (object.destroyRequested()) return;
  object.MarkDestroyRequested();
  objectsToDestroy_.emplace_back(object);
}

void GameRun::RequestDestroy(Component& component) {
  componentsToDestroy_.emplace_back(component);
}

void GameRun::FlushDestroys() {
  // A destroy step may ask for more destroys; they take effect in this same pass.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    // The queue is moved to a local list because a destroy step may add to the member, which would
    // upset a loop over it. The clear gives the moved-from list a known, empty state.
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      // The target may have gone since the request, for instance when a component was queued
      // twice.
      if (!component) continue;
      Lifecycle::Destroy(*component);
      component->object().RemoveComponent(*component);
    }
    auto objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (const Ref<ScreenObject>& ref : objects) {
      ScreenObject* object = ref.get();
      if (!object) continue;
      // The tree's destroy steps run while the object still has its parent; only then is it
      // detached.
      Lifecycle::DestroyTree(*object);
      object->RemoveFromParent();
    }
  }
}

void Destroy(ScreenObject& object) {
  GameRun::Current().RequestDestroy(object);
}
void Destroy(Component& component) {
  GameRun::Current().RequestDestroy(component);
}

}  // namespace platform
