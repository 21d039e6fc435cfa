#pragma once

#include <memory>
#include <vector>

#include "platform/ads/ad_networks.h"
#include "platform/ads/ad_simulation.h"
#include "platform/core/ref.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/tree_counters.h"
#include "platform/device/device_clock.h"
#include "platform/device/random_source.h"
#include "platform/device/screen_sleep.h"
#include "platform/device/url_opener.h"
#include "platform/input/pointer_input.h"
#include "platform/input/selection.h"
#include "platform/layout/layout_pass.h"
#include "platform/prefs/copy_place.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/progress_saves.h"
#include "platform/run/game_clock.h"
#include "platform/scenes/scene_system.h"
#include "platform/view/camera_list.h"
#include "platform/view/screen.h"

namespace platform {

class GameRun;

/// Something that lives as long as one run and is made on first use (the trigger world, the
/// audio service). Derive from it and take `GameRun&` in the constructor.
class RunService {
 public:
  virtual ~RunService() = default;
};

/// The state of one run of the game that every part of the engine shares: everything the engine
/// keeps for a run is a member here, made with the run and gone with it. It is the base of the
/// Engine, which adds the frame and hands its stages the run's own parts; the engine's parts
/// (layout, UI, input, triggers, animation, audio) and the game reach the run through
/// GameRun::Current() and never need the Engine, so the engine can call each of them as a stage
/// of its frame. Exactly one run exists at a time; starting it also resets the game's own
/// process-wide values (RunStatic).
class GameRun {
 public:
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// The running game. Calling it with no run alive is a programming error.
  static GameRun& Current();
  static bool Exists();

  GameClock& clock() { return clock_; }
  SceneSystem& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  PreferenceStore& preferences() { return *preferences_; }
  ProgressSaves& saves() { return saves_; }

  // What the frame's stages work on.
  Screen& screen() { return screen_; }
  CameraList& cameras() { return cameras_; }
  LayoutPass& layout() { return layout_; }
  Selection& selection() { return selection_; }
  PointerInput& input() { return input_; }

  // The device as the game sees it.
  DeviceClock& deviceClock() { return deviceClock_; }
  /// The game's shared random numbers.
  RandomSource& random() { return random_; }
  /// Where web addresses go: the opener a frontend installed, else UrlOpener::Logging().
  UrlOpener& urlOpener() { return urlOpener_ ? *urlOpener_ : UrlOpener::Logging(); }
  /// Installs an opener for the rest of the run; the caller keeps ownership and installs nullptr
  /// (back to the logging opener) before it dies.
  void SetUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }
  /// Where copies of the progress are kept and found: the place a frontend installed, else
  /// CopyPlace::None(), which keeps nothing and says so.
  CopyPlace& copyPlace() { return copyPlace_ ? *copyPlace_ : CopyPlace::None(); }
  /// Installs a place for the rest of the run; the caller keeps ownership and installs nullptr
  /// before it dies.
  void SetCopyPlace(CopyPlace* place) { copyPlace_ = place; }
  ScreenSleep screenSleep() const { return screenSleep_; }
  void SetScreenSleep(ScreenSleep setting) { screenSleep_ = setting; }

  // The advertising networks, and how the simulated ones behave.
  AdNetworks& adNetworks() { return adNetworks_; }
  AdSimulation& adSimulation() { return adSimulation_; }

  /// The run's service of type T, made as T(*this) on first use. Services are destroyed with the
  /// run, after its scenes have been unloaded.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& result = *made;
    services_.push_back(std::move(made));
    return result;
  }
  /// The run's service of type T if something has made it, else nullptr.
  template <class T>
  T* FindService() const {
    for (const auto& service : services_) {
      if (auto* found = dynamic_cast<T*>(service.get())) return found;
    }
    return nullptr;
  }

  /// Deferred destroys; see Destroy below.
  void RequestDestroy(ScreenObject& object);
  void RequestDestroy(Component& component);

 private:
  // Only the Engine is a run, so Engine::Current() may take the run for one.
  friend class Engine;
  explicit GameRun(std::unique_ptr<PreferenceStore> preferences);
  ~GameRun();

  /// Makes the destroys asked for so far take effect, and those they ask for in turn.
  void FlushDestroys();
  TreeCounters& treeCounters() { return treeCounters_; }

  GameClock clock_;
  TreeCounters treeCounters_;
  Screen screen_;
  CameraList cameras_{screen_};
  RoutineScheduler routines_;
  std::unique_ptr<PreferenceStore> preferences_;
  ProgressSaves saves_{*preferences_};
  SceneSystem scenes_;
  LayoutPass layout_{scenes_, cameras_};
  Selection selection_;
  PointerInput input_{layout_, selection_};
  DeviceClock deviceClock_;
  RandomSource random_;
  UrlOpener* urlOpener_ = nullptr;
  CopyPlace* copyPlace_ = nullptr;
  ScreenSleep screenSleep_ = ScreenSleep::SystemSetting;
  AdSimulation adSimulation_;
  AdNetworks adNetworks_;
  std::vector<Ref<ScreenObject>> objectsToDestroy_;
  std::vector<Ref<Component>> componentsToDestroy_;
  std::vector<std::unique_ptr<RunService>> services_;
};

/// Destroys the object and everything below it at the end of the frame; until then it keeps its
/// place among its siblings. Destroying twice is harmless.
void Destroy(ScreenObject& object);
/// Destroys one component at the end of the frame.
void Destroy(Component& component);

}  // namespace platform
