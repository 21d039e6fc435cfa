#pragma once

#include <string>

#include "platform/content/content_error.h"
#include "platform/content/scene_file.h"
#include "platform/run/game_run.h"

namespace testing_support {

/// Registers `name` as a scene built from the scene document `scene`, as if read from
/// "scenes/<name>.json"; loading it fails with the document's content errors, if any.
inline void RegisterJsonScene(platform::SceneSystem& scenes, const std::string& name,
                              platform::Json scene) {
  scenes.Register(name, [name, scene = std::move(scene)](platform::Scene& built) {
    platform::ContentErrors errors;
    platform::BuildSceneFromJson(built, scene, "scenes/" + name + ".json", errors);
    return errors.empty() ? platform::Status::Ok() : platform::Status::Error(errors.ToString());
  });
}

}  // namespace testing_support
