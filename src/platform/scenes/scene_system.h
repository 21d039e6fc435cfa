#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/listener_list.h"
#include "platform/core/status.h"
#include "platform/scenes/scene.h"

namespace platform {

/// Fills a new scene with its objects, or says why it cannot.
using SceneBuilder = std::function<Status(Scene&)>;

/// Reports how an asynchronous load went.
struct SceneLoadProgress {
  std::string sceneName;
  /// Whether the load was taken on; refused for an empty or unknown name.
  Status started = Status::Ok();
  bool done = false;
  /// Why a load that was taken on did not happen: the scene failed to build (the current one
  /// stays), or a later load took its place.
  std::optional<std::string> failure;
};

/// The scenes objects live in: the survivors, then the active scene when there is one.
class LoadedScenes {
 public:
  LoadedScenes(Scene& survivors, Scene* active) : scenes_{&survivors, active} {}
  Scene* const* begin() const { return scenes_.data(); }
  Scene* const* end() const { return scenes_.data() + (scenes_[1] ? 2 : 1); }

 private:
  std::array<Scene*, 2> scenes_;
};

/// The scenes of the game: registered by name, loaded one at a time, plus the objects that
/// survive loads. A load asked for during a frame happens at the start of the next frame.
class SceneSystem {
 public:
  using LoadedListener = std::function<void(const std::string& sceneName)>;
  using SubscriptionId = ListenerList<LoadedListener>::Id;

  SceneSystem();
  ~SceneSystem();

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;
  /// The names of the registered scenes, in name order.
  std::vector<std::string> registeredNames() const;

  /// Asks for the scene to replace the current one at the start of the next frame. An empty or
  /// unknown name is refused with an error in the log and the current scene stays.
  Status LoadScene(const std::string& name);
  /// The same checks; the progress reports done once the scene has replaced the current one,
  /// or the failure once the load was given up.
  std::shared_ptr<const SceneLoadProgress> LoadSceneAsync(const std::string& name);

  /// The name of the loaded scene; empty before the first load.
  const std::string& activeSceneName() const;
  Scene* activeScene() const { return active_.get(); }
  Scene& survivors() const { return *survivors_; }

  /// Hears the name of each scene once it has replaced the current one, after its objects'
  /// creation and enable steps. The listeners follow the rules of ListenerList: one removed
  /// while a load is being told still hears it, and with an owner it is skipped once the owner
  /// is destroyed.
  SubscriptionId SubscribeSceneLoaded(LoadedListener listener, Ref<Component> owner = {});
  void UnsubscribeSceneLoaded(SubscriptionId id);

  /// Moves the object's top-level ancestor out of its scene, so loads do not destroy it.
  void MarkSurvivesLoads(ScreenObject& object);

  /// The first active object of that name in the loaded scenes (survivors first), or nullptr.
  ScreenObject* FindObject(std::string_view name) const;
  /// The first active and enabled component of the type in the loaded scenes, or nullptr.
  template <class T>
  T* FindComponent() const {
    for (Scene* scene : loadedScenes()) {
      for (std::size_t i = 0; i < scene->rootCount(); ++i) {
        if (T* found = scene->root(i).FirstActiveAndEnabledBelow<T>()) return found;
      }
    }
    return nullptr;
  }
  /// The survivors and the active scene, in that order; asked every frame, so it allocates
  /// nothing.
  LoadedScenes loadedScenes() const;

  /// Engine use: performs the load asked for during the previous frame, if any.
  void PerformPendingLoad();
  /// Engine use: destroys every scene, survivors included, at the end of a run.
  void UnloadAll();

 private:
  Status CheckLoadable(const std::string& name) const;
  void Replace(std::unique_ptr<Scene> next);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> survivors_;
  std::optional<std::string> pending_;
  std::shared_ptr<SceneLoadProgress> pendingProgress_;
  ListenerList<LoadedListener> loadedListeners_;
};

}  // namespace platform
