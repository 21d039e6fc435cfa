#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "json_scene.h"
#include "platform/content/content_library.h"
#include "platform/content/json_file.h"
#include "platform/content/scene_file.h"
#include "platform/draw/recording_draw_backend.h"
#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"

namespace {

using platform::Json;
using platform::ScreenObject;

/// A list of three 150-high rows, 20 apart, stretched over its canvas.
Json ListOf(const Json& row) {
  Json rows = Json::array();
  for (const char* name : {"First", "Second", "Third"}) {
    Json named = row;
    named["name"] = name;
    rows.push_back(named);
  }
  return {{"name", "List"},
          {"rect", {{"anchor", "stretch"}}},
          {"components", Json::array({{{"type", "ColumnLayout"}, {"spacing", 20}}})},
          {"children", rows}};
}

/// The home screen from the content folder with a list of popup buttons added to its canvas,
/// as the menus and shops lay out their rows.
Json HomeSceneWithList() {
  platform::ContentErrors errors;
  Json scene = *platform::ReadJsonFile(platform::ContentLibrary::Folder(),
                                       platform::SceneFilePath("HomeScene"), errors);
  const Json list = ListOf({{"include", "templates/popup_button.json"}});
  for (Json& root : scene["objects"]) {
    if (root["name"] == "Canvas") root["children"].push_back(list);
  }
  return scene;
}

/// A canvas with a list of slots that show nothing themselves, such as drop places and the
/// trigger zones of a mini-game.
Json ListOfSlots() {
  const Json list = ListOf({{"rect", {{"size", {340, 150}}}}});
  return {{"objects", Json::array({{{"name", "Canvas"},
                                    {"components", Json::array({{{"type", "Canvas"}}})},
                                    {"children", Json::array({list})}}})}};
}

/// Where an object of the scene stands in the world.
struct Placement {
  std::string path;
  platform::Vec3 position;
  bool operator==(const Placement& other) const {
    return path == other.path && position.x == other.position.x && position.y == other.position.y &&
           position.z == other.position.z;
  }
  friend void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.path << " at " << placement.position.x << ", " << placement.position.y << ", "
         << placement.position.z;
  }
};
using Placements = std::vector<Placement>;

void Describe(const ScreenObject& object, const std::string& parentPath, Placements& out) {
  const std::string path = parentPath + "/" + object.name();
  out.push_back({path, object.transform().position()});
  for (std::size_t i = 0; i < object.childCount(); ++i) Describe(object.child(i), path, out);
}

float HeightOf(const Placements& placements, const std::string& path) {
  for (const Placement& placement : placements) {
    if (placement.path == path) return placement.position.y;
  }
  ADD_FAILURE() << "no " << path;
  return 0;
}

/// The world position of every object of the scene after each of `frames` frames, from the
/// frame that loads it on; one list per frame.
std::vector<Placements> PlacementsByFrame(const Json& scene, bool drawn, int frames) {
  platform::Engine engine(std::make_unique<platform::MemoryPreferenceStore>());
  platform::RecordingDrawBackend backend;
  if (drawn) engine.AttachDrawBackend(backend);
  testing_support::RegisterJsonScene(engine.scenes(), "HomeScene", scene);
  engine.scenes().LoadScene("HomeScene");
  std::vector<Placements> placements;
  for (int frame = 0; frame < frames; ++frame) {
    engine.RunFrame(1.0f / 60.0f);
    const platform::Scene& loaded = *engine.scenes().activeScene();
    Placements& now = placements.emplace_back();
    for (std::size_t i = 0; i < loaded.rootCount(); ++i) Describe(loaded.root(i), "", now);
  }
  engine.DetachDrawBackend();
  return placements;
}

TEST(HeadlessPlacement, ScenesArePlacedAlikeFrameByFrameWithAndWithoutADrawBackend) {
  constexpr int kFrames = 30;
  const struct {
    const char* name;
    Json scene;
  } cases[] = {{"the home screen with a list", HomeSceneWithList()},
               {"a list of slots", ListOfSlots()}};
  for (const auto& [name, scene] : cases) {
    SCOPED_TRACE(name);
    const auto headless = PlacementsByFrame(scene, false, kFrames);
    const auto drawn = PlacementsByFrame(scene, true, kFrames);
    ASSERT_EQ(headless.size(), drawn.size());
    for (int frame = 0; frame < kFrames; ++frame) {
      ASSERT_EQ(headless[frame], drawn[frame]) << "frame " << frame + 1;
    }
    // Placed from the frame of the load on; a canvas unit is 10 / 1920 world units.
    const float rowStep =
        HeightOf(headless[0], "/Canvas/List/First") - HeightOf(headless[0], "/Canvas/List/Second");
    EXPECT_NEAR(rowStep, 170 * 10.0f / 1920, 1e-4);
  }
}

}  // namespace
