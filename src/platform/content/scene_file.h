#pragma once

#include <string>

#include "platform/content/content_error.h"
#include "platform/content/json_file.h"
#include "platform/scenes/scene_system.h"

namespace platform {

/// The asset path of a scene's file: "scenes/<name>.json".
std::string SceneFilePath(const std::string& sceneName);

/// Builds the scene from its file in the running game's content folder. Bad content never
/// throws: every problem is added to `errors`.
void BuildSceneFromFile(Scene& scene, ContentErrors& errors);

/// Builds the scene from the parsed text of a scene file named `file`.
void BuildSceneFromJson(Scene& scene, const Json& json, const std::string& file,
                        ContentErrors& errors);

/// Checks the paths each component of the scene declares it looks up.
void CheckSceneContracts(const Scene& scene, ContentErrors& errors);

/// Registers every scene file of the content folder with the scene system; a scene whose file
/// has problems fails to load with all of them in the log.
void RegisterSceneFiles(SceneSystem& scenes);

}  // namespace platform
