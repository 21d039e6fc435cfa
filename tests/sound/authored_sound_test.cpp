#include <string>

#include "engine_fixture.h"
#include "json_scene.h"
#include "platform/content/content_library.h"
#include "platform/content/json_file.h"
#include "platform/content/scene_file.h"
#include "sound/sound_manager.h"
#include "sound_test_support.h"

namespace sound_test {
namespace {

using bistro::SoundManager;
using platform::Json;

// The object of that name in a list of authored objects; null when there is none.
Json Named(const Json& objects, const std::string& name) {
  for (const Json& object : objects) {
    if (object.value("name", "") == name) return object;
  }
  return nullptr;
}

Json AuthoredObjects(const std::string& scene) {
  platform::ContentErrors errors;
  auto json = platform::ReadJsonFile(platform::ContentLibrary::Folder(),
                                     platform::SceneFilePath(scene), errors);
  return json ? (*json)["objects"] : Json::array();
}

/// The game's own sound manager, as the first scene authors it. The home screen's settings
/// popup, which switches it, is tested with the home screen (tests/shell/screens).
class AuthoredSoundTest : public testing_support::EngineTest {
 protected:
  AuthoredSoundTest() {
    const Json scene = {
        {"objects", Json::array({Named(AuthoredObjects("SplashScreen"), "SoundManager")})}};
    testing_support::RegisterJsonScene(engine.scenes(), "Authored", scene);
    engine.scenes().LoadScene("Authored");
    Frames(1);
  }
};

TEST_F(AuthoredSoundTest, TheManagerHasASourceForEverySoundAndOnlyTheLoopingMusicPlaysAtStart) {
  SoundManager* manager = SoundManager::Instance();
  ASSERT_NE(manager, nullptr);
  for (std::size_t i = 0; i < manager->object().childCount(); ++i) {
    EXPECT_NE(manager->object().child(i).Find<platform::SoundSource>(), nullptr)
        << manager->object().child(i).name();
  }
  ASSERT_TRUE(manager->idleSound);
  EXPECT_TRUE(manager->idleSound->loop);
  EXPECT_EQ(PlayingClips(), Clips{manager->idleSound->clip});

  for (const auto& [operation, field] : kSwitchedPlays) {
    CallOperation(*manager, operation);
    ASSERT_FALSE(PlayingClips().empty()) << operation;
    EXPECT_TRUE(platform::ContentLibrary::Folder().Exists(PlayingClips().back())) << operation;
  }
}

}  // namespace
}  // namespace sound_test
