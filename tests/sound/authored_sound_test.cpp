#include <string>

#include "platform/content/content_library.h"
#include "platform/content/json_file.h"
#include "platform/content/scene_file.h"
#include "platform/input/tap_point.h"
#include "platform/ui/ui_test_support.h"
#include "sound/sound_manager.h"
#include "sound_test_support.h"

namespace sound_test {
namespace {

using bistro::SoundManager;
using platform::Json;
using platform::ScreenObject;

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

/// The game's own sound manager, as the first scene authors it, and the home scene's settings
/// button and panel.
class AuthoredSoundTest : public ui_test::UiTest {
 protected:
  AuthoredSoundTest() {
    const Json home = Named(AuthoredObjects("HomeScene"), "Canvas")["children"];
    const Json canvas = {
        {"name", "Canvas"},
        {"components", Json::array({{{"type", "Canvas"}}})},
        {"children", Json::array({Named(home, "SettingsButton"), Named(home, "SettingsPanel")})}};
    const Json scene = {
        {"objects", Json::array({Named(AuthoredObjects("SplashScreen"), "SoundManager"), canvas})}};
    engine.scenes().Register("Authored", [scene](platform::Scene& built) {
      platform::ContentErrors errors;
      platform::BuildSceneFromJson(built, scene, "scenes/Authored.json", errors);
      return errors.empty() ? platform::Status::Ok() : platform::Status::Error(errors.ToString());
    });
    engine.scenes().LoadScene("Authored");
    Frames(1);
  }

  ScreenObject& Canvas() { return *engine.scenes().activeScene()->FindRoot("Canvas"); }
  bool PanelOpen() { return Canvas().Find("SettingsPanel")->activeSelf(); }
  void TapObject(const std::string& path) { Tap(platform::ScreenCenterOf(*Canvas().Find(path))); }
  /// Whether the latest frame drew the element.
  bool Drawn(const std::string& name) const { return drawn.FindImage(name) != nullptr; }
};

TEST_F(AuthoredSoundTest, TheManagerHasASourceForEverySoundAndOnlyTheLoopingMusicPlaysAtStart) {
  SoundManager* manager = SoundManager::Instance();
  ASSERT_NE(manager, nullptr);
  for (std::size_t i = 0; i < manager->object().childCount(); ++i) {
    EXPECT_NE(manager->object().child(i).GetComponent<platform::SoundSource>(), nullptr)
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

TEST_F(AuthoredSoundTest, TheSettingsButtonOpensAPanelThatShowsWhatItsButtonsSwitch) {
  ASSERT_FALSE(PanelOpen());
  TapObject("SettingsButton");
  ASSERT_TRUE(PanelOpen());
  EXPECT_TRUE(Drawn("SoundOn"));
  EXPECT_FALSE(Drawn("SoundOff"));
  EXPECT_FALSE(Drawn("MusicOnOff"));

  TapObject("SettingsPanel/SoundButton");
  TapObject("SettingsPanel/MusicButton");
  EXPECT_FALSE(Drawn("SoundOn"));
  EXPECT_TRUE(Drawn("SoundOff"));
  EXPECT_TRUE(Drawn("MusicOnOff"));
  EXPECT_TRUE(PlayingClips().empty());

  TapObject("SettingsPanel/CloseButton");
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(Drawn("SoundOff"));
}

TEST_F(AuthoredSoundTest, APanelOpenedWithBothSwitchesStoredOffShowsThemOffFromItsFirstFrame) {
  engine.preferences().SetInt("SoundOn", 0);  // as an earlier run leaves them
  engine.preferences().SetInt("MusicOn", 0);
  TapObject("SettingsButton");
  EXPECT_FALSE(Drawn("SoundOn"));
  EXPECT_TRUE(Drawn("SoundOff"));
  EXPECT_TRUE(Drawn("MusicOnOff"));
  Frames(1);
  EXPECT_TRUE(HeardClips().empty());
}

}  // namespace
}  // namespace sound_test
