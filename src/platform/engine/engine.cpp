#include "platform/engine/engine.h"

#include <cstdlib>
#include <exception>

#include "platform/core/invariant.h"
#include "platform/core/lifecycle.h"
#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

Engine* current = nullptr;

void CollectComponents(ScreenObject& object, std::vector<Ref<Component>>& out) {
  for (const auto& component : object.components()) out.emplace_back(component.get());
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectComponents(object.child(i), out);
}

}  // namespace

Engine::Engine(std::unique_ptr<PreferenceStore> preferences)
    : preferences_(std::move(preferences)) {
  if (current) std::abort();  // two engines at once would share the process-wide state
  current = this;
  RunState::ResetForNewRun();
  DebugLog::SetClock([this] { return clock_.time(); });
}

Engine::~Engine() {
  scenes_.UnloadAll();
  routines_.Clear();
  DebugLog::SetClock(nullptr);
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) std::abort();
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

template <class Step>
void Engine::ForEachComponent(Step step) {
  std::vector<Ref<Component>> components;
  for (Scene* scene : scenes_.loadedScenes()) CollectComponents(scene->holder(), components);
  for (const Ref<Component>& component : components) {
    if (component) step(*component);
  }
}

void Engine::RunFrame(float frameStep) {
  clock_.BeginFrame(frameStep);
  scenes_.PerformPendingLoad();
  ForEachComponent([](Component& c) { Lifecycle::Start(c); });
  clock_.RunFixedSteps([this] { FixedStep(); });
  RunHooks(FramePhase::Input);
  ForEachComponent([](Component& c) { Lifecycle::Update(c); });
  routines_.ResumeFrameWaits(clock_.time(), clock_.frameCount());
  RunHooks(FramePhase::Draw);
  routines_.ResumeEndOfFrame();
  FlushDestroys();
}

void Engine::FixedStep() {
  ForEachComponent([](Component& c) { Lifecycle::FixedStep(c); });
  routines_.ResumeFixedStep();
  RunHooks(FramePhase::AfterFixedStep);
}

void Engine::RunHooks(FramePhase phase) {
  // By index: a hook may add hooks (a service installing itself); those run from their phase on.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first != phase) continue;
    const std::function<void()> hook = hooks_[i].second;
    hook();
  }
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_.emplace_back(phase, std::move(hook));
}

void Engine::SetAppPaused(bool paused) {
  ForEachComponent([paused](Component& c) { Lifecycle::AppPause(c, paused); });
  for (const auto& listener : pauseListeners_) listener(paused);
}

void Engine::AddAppPauseListener(std::function<void(bool)> listener) {
  pauseListeners_.push_back(std::move(listener));
}

void Engine::RequestDestroy(ScreenObject& object) {
  if (object.destroyRequested()) return;
  object.MarkDestroyRequested();
  objectsToDestroy_.emplace_back(object);
}

void Engine::RequestDestroy(Component& component) {
  componentsToDestroy_.emplace_back(component);
}

void Engine::FlushDestroys() {
  // A destroy step may ask for more destroys; they take effect in this same pass.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      if (!component) continue;
      Lifecycle::Destroy(*component);
      component->object().RemoveComponent(*component);
    }
    auto objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (const Ref<ScreenObject>& ref : objects) {
      ScreenObject* object = ref.get();
      if (!object) continue;
      Lifecycle::DestroyTree(*object);
      object->RemoveFromParent();
    }
  }
}

void Destroy(ScreenObject& object) {
  Engine::Current().RequestDestroy(object);
}
void Destroy(Component& component) {
  Engine::Current().RequestDestroy(component);
}

void SuspendRoutine(Routine::Handle handle, WaitKind kind, float seconds) {
  Engine& engine = Engine::Current();
  const auto& promise = handle.promise();
  if (!CheckInvariant(promise.owner != nullptr, "a routine waited before it was started")) return;
  const double until = engine.clock().time() + seconds;
  engine.routines().Add(Ref<Component>(promise.owner), promise.id, kind, until,
                        engine.clock().frameCount());
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    DebugLog::Error(error.what());
  } catch (...) {
    DebugLog::Error("a routine failed with an unknown error");
  }
}

}  // namespace platform
