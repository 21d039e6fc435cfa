/*
 * Turns a scene's JSON document into objects under the scene's holder and gathers problems in a
 * ContentErrors. RegisterSceneFiles gives the scene system one loader per .json file; the loader
 * goes through BuildSceneFromFile and BuildSceneFromJson and fails if any error was collected.
 * CheckSceneContracts is a separate pass that needs the objects to be built already.
 */
#include "platform/content/scene_file.h"

#include <filesystem>

#include "platform/content/component_registry.h"
#include "platform/content/content_library.h"
#include "platform/content/document_builder.h"

namespace platform {
namespace {

void CheckContracts(const ScreenObject& object, const std::string& file, ContentErrors& errors) {
  for (const auto& component : object.components()) {
    // typeid of a reference to a polymorphic object gives its concrete type, which the registry is
    // searched by.
    const Component& found = *component;
    const ComponentTypeInfo* info = ComponentRegistry::Get().Find(typeid(found));
    if (!info) continue;
    for (const std::string& path : info->requiredPaths) {
      if (!object.Find(path)) {
        errors.Add(file, "",
                   info->name + " on \"" + object.name() + "\" needs the object \"" + path +
                       "\" below it");
      }
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i)
    CheckContracts(object.child(i), file, errors);
}

}  // namespace

std::string SceneFilePath(const std::string& sceneName) {
  return "scenes/" + sceneName + ".json";
}

void BuildSceneFromFile(Scene& scene, ContentErrors& errors) {
  const std::string file = SceneFilePath(scene.name());
  if (const Json* json = ContentLibrary::Document(file, errors)) {
    BuildSceneFromJson(scene, *json, file, errors);
  }
}

void BuildSceneFromJson(Scene& scene, const Json& json, const std::string& file,
                        ContentErrors& errors) {
  DocumentBuilder build(file, errors);
  const auto objects = json.is_object() ? json.find("objects") : json.end();
  // Only this problem ends the build early. An unknown key is reported and the objects are still
  // built, so one load shows as many problems as it can.
  if (!json.is_object() || objects == json.end() || !objects->is_array()) {
    build.Error("/objects", "expected the scene's \"objects\" as a list");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (key != "objects") build.Error(JsonPointer("", key), "unknown key \"" + key + "\"");
  }
  for (std::size_t i = 0; i < objects->size(); ++i) {
    build.BuildObject((*objects)[i], JsonPointer("/objects", i), scene.holder());
  }
  // Runs once after the loop, when every root has been built, so the order of the list does not
  // limit what an object can refer to.
  build.ResolveReferences(scene.holder());
}

void CheckSceneContracts(const Scene& scene, ContentErrors& errors) {
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    CheckContracts(scene.root(i), SceneFilePath(scene.name()), errors);
  }
}

void RegisterSceneFiles(SceneSystem& scenes) {
  const auto folder = ContentLibrary::Folder().root() / "scenes";
  std::error_code error;
  // With an error_code, a folder that cannot be opened gives an empty range instead of an
  // exception, and no scene is registered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    // The stem drops the extension: "scenes/menu.json" is registered as "menu", and
    // SceneFilePath("menu") gives that path back. The document is asked for when the loader runs,
    // not here.
    scenes.Register(entry.path().stem().string(), [](Scene& scene) {
      ContentErrors errors;
      BuildSceneFromFile(scene, errors);
      return errors.empty() ? Status::Ok() : Status::Error(errors.ToString());
    });
  }
}

}  // namespace platform
