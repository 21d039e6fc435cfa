#include "platform/engine/engine.h"

#include <exception>

#include "platform/core/component_walk.h"
#include "platform/core/invariant.h"
#include "platform/core/lifecycle.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_world.h"
#include "platform/prefs/progress_saves.h"
#include "platform/ui/ui_renderer.h"

namespace platform {
namespace {

void CollectLoadedComponents(const SceneSystem& scenes, std::vector<Ref<Component>>& out) {
  for (Scene* scene : scenes.loadedScenes()) CollectComponents(scene->holder(), out);
}

template <class Step>
void StepEach(const std::vector<Ref<Component>>& components, Step step) {
  for (const Ref<Component>& component : components) {
    // An earlier step of the same walk may have destroyed this component; its Ref then tests
    // false.
    if (component) step(*component);
  }
}

}  // namespace

Engine::Engine(std::unique_ptr<PreferenceStore> preferences) : GameRun(std::move(preferences)) {}

Engine& Engine::Current() {
  // Every run is an engine: GameRun's constructor is open to it alone.
  return static_cast<Engine&>(GameRun::Current());
}

void Engine::RefreshComponentList() {
  if (componentsListed_ && componentsVersion_ == treeCounters().treeVersion) return;
  // The lists keep their storage: a steady frame allocates nothing.
  components_.clear();
  updating_.clear();
  fixedStepping_.clear();
  CollectLoadedComponents(scenes(), components_);
  for (const Ref<Component>& component : components_) {
    if (component->HasUpdateStep()) updating_.push_back(component);
    if (component->HasFixedStep()) fixedStepping_.push_back(component);
  }
  componentsVersion_ = treeCounters().treeVersion;
  componentsListed_ = true;
}

template <class Step>
void Engine::ForEachComponent(Walk walk, Step step) {
  // The shared lists must not be refreshed in this case: clearing them would invalidate the loop
  // of the outer walk.
  if (walkingComponents_) {
    // A step started another walk (it paused the app): that one walks a list of its own, of
    // every component; the empty steps of the others do nothing.
    std::vector<Ref<Component>> components;
    CollectLoadedComponents(scenes(), components);
    StepEach(components, step);
    return;
  }
  RefreshComponentList();
  walkingComponents_ = true;
  switch (walk) {
    case Walk::All:
      StepEach(components_, step);
      break;
    case Walk::Updating:
      StepEach(updating_, step);
      break;
    case Walk::FixedStepping:
      StepEach(fixedStepping_, step);
      break;
  }
  walkingComponents_ = false;
}

void Engine::RunFrame(float frameStep) {
  const SaveAsOne frameSaves;  // every write of the frame reaches storage at its end, as one
  clock().BeginFrame(frameStep);
  scenes().PerformPendingLoad();
  if (treeCounters().waitingForStart > 0) {
    ForEachComponent(Walk::All, [](Component& c) { Lifecycle::Start(c); });
  }
  clock().RunFixedSteps([this] { FixedStep(); });
  input().Dispatch();
  ForEachComponent(Walk::Updating, [](Component& c) { Lifecycle::Update(c); });
  routines().ResumeFrameWaits(clock().time(), clock().frameCount());
  layout().Run();
  if (drawBackend_) UiRenderer::DrawFrame(*drawBackend_);
  routines().ResumeEndOfFrame();
  FlushDestroys();
}

void Engine::FixedStep() {
  ForEachComponent(Walk::FixedStepping, [](Component& c) { Lifecycle::FixedStep(c); });
  routines().ResumeFixedStep(clock().fixedStepCount());
  // A run without colliders has no trigger world to step.
  if (TriggerWorld* world = FindService<TriggerWorld>()) world->Step();
}

void Engine::AttachDrawBackend(DrawBackend& backend) {
  drawBackend_ = &backend;
}

void Engine::DetachDrawBackend() {
  drawBackend_ = nullptr;
}

void Engine::SetAppPaused(bool paused) {
  ForEachComponent(Walk::All, [paused](Component& c) { Lifecycle::AppPause(c, paused); });
  if (paused) input().CancelGestures();
}

void SuspendRoutine(Routine::Handle handle, WaitKind kind, float seconds) {
  Engine& engine = Engine::Current();
  const auto& promise = handle.promise();
  // An id of 0 marks a routine that was never started; it is not added to the waiting ones.
  if (!CheckInvariant(promise.id != 0, "a routine waited before it was started")) return;
  if (!promise.owner) return;  // its component was destroyed while it ran: it ends here
  const GameClock& clock = engine.clock();
  // The wake time is worked out for every kind of wait: at game time 12 a wait of 1.5 seconds
  // gives 13.5. The two counts record the frame and fixed step in which the wait began.
  engine.routines().Add(promise.owner, promise.id, kind, clock.time() + seconds,
                        {clock.frameCount(), clock.fixedStepCount()});
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception being handled, just to sort it by type. Since nothing escapes from
    // here, the failed routine runs on to its final suspend point and the frame continues.
    throw;
  } catch (const std::exception& error) {
    DebugLog::Error(error.what());
  } catch (...) {
    DebugLog::Error("a routine failed with an unknown error");
  }
}

}  // namespace platform
