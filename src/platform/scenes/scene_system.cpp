/*
 * Takes load requests and carries them out later: LoadScene checks the name and leaves it in
 * pending_, then PerformPendingLoad builds the scene, swaps it in and tells the listeners. One
 * request is held at a time, with a progress record beside it when it was asynchronous. Objects
 * that outlast a swap sit in survivors_, which Replace leaves alone.
 */
#include "platform/scenes/scene_system.h"

#include "platform/core/lifecycle.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

void DestroySceneObjects(Scene& scene) {
  ScreenObject& holder = scene.holder();
  for (std::size_t i = 0; i < holder.childCount(); ++i) Lifecycle::DestroyTree(holder.child(i));
}

ScreenObject* FindActiveByName(ScreenObject& object, std::string_view name) {
  // An inactive object ends the search of its whole branch. The search goes depth first, so a
  // match deep under the first child wins over the second child itself.
  if (!object.activeFlag()) return nullptr;
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (ScreenObject* found = FindActiveByName(object.child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

SceneSystem::SceneSystem() : survivors_(std::make_unique<Scene>("survivors")) {
  survivors_->holder().SetLive(true);
}

SceneSystem::~SceneSystem() {
  UnloadAll();
}

void SceneSystem::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneSystem::IsRegistered(const std::string& name) const {
  return builders_.contains(name);
}

std::vector<std::string> SceneSystem::registeredNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

Status SceneSystem::CheckLoadable(const std::string& name) const {
  const std::string staying = "; staying in \"" + activeSceneName() + "\"";
  if (name.empty()) return Status::Error("cannot load a scene without a name" + staying);
  if (!IsRegistered(name)) {
    return Status::Error("cannot load scene \"" + name + "\": no scene of that name" + staying);
  }
  return Status::Ok();
}

Status SceneSystem::LoadScene(const std::string& name) {
  Status status = CheckLoadable(name);
  if (!status) {
    DebugLog::Error(status.message());
    return status;
  }
  // The latest request wins: after "A" and then "B" in one frame only "B" is built, and an
  // asynchronous "A" gets a failure in its progress. A refused name returns above, so it leaves an
  // earlier request standing.
  pending_ = name;
  if (pendingProgress_) pendingProgress_->failure = "the load of \"" + name + "\" took its place";
  pendingProgress_.reset();
  return status;
}

std::shared_ptr<const SceneLoadProgress> SceneSystem::LoadSceneAsync(const std::string& name) {
  auto progress = std::make_shared<SceneLoadProgress>();
  progress->sceneName = name;
  // LoadScene must run before the new record is stored, since it fails and drops whichever record
  // is pending; stored first, this one would be reported as replaced by its own load.
  progress->started = LoadScene(name);
  if (!progress->started) return progress;
  pendingProgress_ = progress;
  return progress;
}

const std::string& SceneSystem::activeSceneName() const {
  static const std::string none;
  return active_ ? active_->name() : none;
}

void SceneSystem::PerformPendingLoad() {
  if (!pending_) return;
  const std::string name = *pending_;
  // Cleared before the builder runs, so a load asked for by the builder, a creation step or a
  // listener stays pending for the next call.
  pending_.reset();
  auto progress = std::move(pendingProgress_);
  auto next = std::make_unique<Scene>(name);
  // The scene is built apart from the active one, so a failure just discards it. The lookup cannot
  // miss, because LoadScene has checked the name and builders are never removed.
  if (Status built = builders_.at(name)(*next); !built) {
    const std::string failure = "scene \"" + name + "\" failed to load: " + built.message() +
                                "; staying in \"" + activeSceneName() + "\"";
    DebugLog::Error(failure);
    if (progress) progress->failure = failure;
    return;
  }
  Replace(std::move(next));
  if (progress) progress->done = true;
  loadedListeners_.Invoke(name);
}

void SceneSystem::Replace(std::unique_ptr<Scene> next) {
  if (active_) {
    // Destroy steps run while the old scene is still active, so activeSceneName() gives them the
    // old name.
    DestroySceneObjects(*active_);
    active_.reset();
  }
  active_ = std::move(next);
  active_->holder().SetLive(true);
  // By now active_ is the new scene and its holder is live, so creation steps can find its objects
  // through FindObject.
  Lifecycle::BringToLife(active_->holder());
}

SceneSystem::SubscriptionId SceneSystem::SubscribeSceneLoaded(LoadedListener listener,
                                                              Ref<Component> owner) {
  return loadedListeners_.Add(std::move(listener), owner);
}

void SceneSystem::UnsubscribeSceneLoaded(SubscriptionId id) {
  loadedListeners_.Remove(id);
}

void SceneSystem::MarkSurvivesLoads(ScreenObject& object) {
  // Climbing to the top moves the whole tree, even when a deep child was passed.
  ScreenObject* top = &object;
  while (top->parent()) top = top->parent();
  if (!active_) return;
  if (auto detached = active_->holder().Detach(*top))
    survivors_->holder().Adopt(std::move(detached));
}

ScreenObject* SceneSystem::FindObject(std::string_view name) const {
  for (Scene* scene : loadedScenes()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      if (ScreenObject* found = FindActiveByName(scene->root(i), name)) return found;
    }
  }
  return nullptr;
}

LoadedScenes SceneSystem::loadedScenes() const {
  return LoadedScenes(*survivors_, active_.get());
}

void SceneSystem::UnloadAll() {
  pending_.reset();
  if (active_) DestroySceneObjects(*active_);
  // Both scenes get their destroy steps before either is freed. The survivors are then made anew,
  // not left null, because other methods dereference them and the destructor calls UnloadAll
  // again.
  DestroySceneObjects(*survivors_);
  active_.reset();
  survivors_ = std::make_unique<Scene>("survivors");
  survivors_->holder().SetLive(true);
}

}  // namespace platform
