/*
 * Builds the first scene aside, moves the top-level objects that hold a sound or ads manager into
 * the survivors, and brings them to life there. The whole tree under each top-level object is
 * searched, since a manager may sit in a child. What is not moved goes away with the local scene
 * on return.
 */
#include "runner/first_scene_survivors.h"

#include <memory>
#include <vector>

#include "ads/ads_manager.h"
#include "platform/content/scene_file.h"
#include "platform/core/lifecycle.h"
#include "runner/game_scenes.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

// Whether the tree holds one of the managers that mark their top-level object to survive loads
// once they come to life.
bool LivesAcrossLoads(const platform::ScreenObject& object) {
  if (object.Find<SoundManager>() || object.Find<AdsManager>()) return true;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (LivesAcrossLoads(object.child(i))) return true;
  }
  return false;
}

}  // namespace

platform::Status AdoptFirstSceneSurvivors(platform::SceneSystem& scenes) {
  platform::Scene first(kFirstScene);
  platform::ContentErrors errors;
  platform::BuildSceneFromFile(first, errors);
  if (!errors.empty()) {
    return platform::Status::Error("the first scene \"" + std::string(kFirstScene) +
                                   "\" failed to build: " + errors.ToString());
  }
  // Picked first and moved in a second loop, because detaching a root would change the indices
  // this loop walks.
  std::vector<const platform::ScreenObject*> keep;
  for (std::size_t i = 0; i < first.rootCount(); ++i) {
    if (LivesAcrossLoads(first.root(i))) keep.push_back(&first.root(i));
  }
  for (const platform::ScreenObject* root : keep) {
    platform::ScreenObject& adopted =
        scenes.survivors().holder().Adopt(first.holder().Detach(*root));
    platform::Lifecycle::BringToLife(adopted);
  }
  return platform::Status::Ok();
}

}  // namespace bistro
