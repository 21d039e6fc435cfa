#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine_scheduler.h"
#include "platform/engine/game_clock.h"
#include "platform/prefs/preference_store.h"
#include "platform/scenes/scene_system.h"

namespace platform {

/// The places in a frame where the engine's services and the frontend plug in.
enum class FramePhase {
  AfterFixedStep,  // physics: after each fixed step's callbacks and routines
  Input,           // pointer events to the UI
  Draw,            // drawing, after updates and routines
};

/// Something that lives as long as one engine and is made on first use (the trigger world, the
/// audio service). Derive from it and take `Engine&` in the constructor.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

/// One run of the game: the scenes, the clock, the routines, the preference store. Exactly one
/// engine exists at a time; creating it resets all process-wide state. RunFrame performs one
/// frame; nothing here blocks or loops on its own.
class Engine {
 public:
  explicit Engine(std::unique_ptr<PreferenceStore> preferences);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine. Calling it with no engine alive is a programming error.
  static Engine& Current();
  static bool Exists();

  /// One frame, in the order: the frame's time, scene switch, start steps, fixed steps, input,
  /// updates, routines, drawing, end-of-frame routines, deferred destroys.
  void RunFrame(float frameStep);

  GameClock& clock() { return clock_; }
  SceneSystem& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  PreferenceStore& preferences() { return *preferences_; }

  /// Adds a hook that runs at the phase of every frame, in the order hooks were added.
  void AddPhaseHook(FramePhase phase, std::function<void()> hook);
  /// Tells every component that the app was paused or resumed, and the pause listeners.
  void SetAppPaused(bool paused);
  void AddAppPauseListener(std::function<void(bool paused)> listener);

  /// The run's service of type T, made as T(*this) on first use. Services are destroyed with the
  /// engine, after its scenes have been unloaded.
  template <class T>
  T& Service() {
    for (const auto& service : services_) {
      if (auto* found = dynamic_cast<T*>(service.get())) return *found;
    }
    auto made = std::make_unique<T>(*this);
    T& result = *made;
    services_.push_back(std::move(made));
    return result;
  }

  /// Deferred destroys; see Destroy below.
  void RequestDestroy(ScreenObject& object);
  void RequestDestroy(Component& component);

 private:
  template <class Step>
  void ForEachComponent(Step step);
  void RunHooks(FramePhase phase);
  void FixedStep();
  void FlushDestroys();

  GameClock clock_;
  RoutineScheduler routines_;
  std::unique_ptr<PreferenceStore> preferences_;
  SceneSystem scenes_;
  std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  std::vector<Ref<ScreenObject>> objectsToDestroy_;
  std::vector<Ref<Component>> componentsToDestroy_;
  std::vector<std::unique_ptr<EngineService>> services_;
};

/// Destroys the object and everything below it at the end of the frame; until then it keeps its
/// place among its siblings. Destroying twice is harmless.
void Destroy(ScreenObject& object);
/// Destroys one component at the end of the frame.
void Destroy(Component& component);

}  // namespace platform
