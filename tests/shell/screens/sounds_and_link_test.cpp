/*
 * Checks the menu manager's button sounds, its privacy link and its behaviour in a scene that has
 * none of its popups. Operations are looked up by name in the component registry and called from
 * there, so a wrong or unregistered name fails the test just as a wrong effect does. The sounds
 * are read back from the silent audio output and the link from a recording opener.
 */
#include <algorithm>
#include <vector>

#include "ads/ads_manager.h"
#include "platform/content/component_registry.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;

// Calls the operation as an authored button does.
void CallOperation(MenuManager& manager, const std::string& operation,
                   const platform::OperationArg& argument = {}) {
  const auto* type = platform::ComponentRegistry::Get().Find("MenuManager");
  // A failed assertion returns from this helper alone; the calling test goes on with its failure
  // recorded.
  ASSERT_NE(type, nullptr);
  const auto* found = type->FindOperation(operation);
  ASSERT_NE(found, nullptr) << operation;
  found->call(manager, argument);
}

struct ButtonSound {
  // Two names, Play_ButtonClick and PlayButtonClick, lead to the same clip; both are checked.
  const char* operation;
  const char* clip;
};

class ButtonSoundTest : public HomeScreenTest, public ::testing::WithParamInterface<ButtonSound> {};

TEST_P(ButtonSoundTest, PlaysTheSoundManagersClip) {
  CallOperation(manager(), GetParam().operation);
  const std::vector<std::string> clips = PlayingClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), GetParam().clip), clips.end());
}

INSTANTIATE_TEST_SUITE_P(
    Forwards, ButtonSoundTest,
    ::testing::Values(ButtonSound{"Play_ButtonClick", "sounds/button_click.mp3"},
                      ButtonSound{"PlayButtonClick", "sounds/button_click.mp3"},
                      ButtonSound{"PlayButtonClick2", "sounds/button_click2.mp3"},
                      ButtonSound{"PlayButtonClick3", "sounds/button_click3.mp3"},
                      ButtonSound{"Play_CashRegisterCloseSound", "sounds/cash_register.mp3"}),
    [](const auto& test) { return std::string(test.param.operation); });

class PrivacyLinkTest : public HomeScreenTest {};

TEST_F(PrivacyLinkTest, TheLinkOpensTheAuthoredAddressWithTheUrlOpener) {
  // Lives for this test alone and takes the place of the run's opener until the test ends.
  RecordingUrlOpener opener;
  Tap("PrivacyPolicyButton");
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], bistro::AdsManager::Instance()->privacyPolicyLink);
  EXPECT_TRUE(opener.opened[0].starts_with("https://"));
}

TEST_F(PrivacyLinkTest, AnAddressThatIsNotAWebPageIsRefusedAndLogged) {
  // A web address is required, so the file scheme must be refused; the error has to name the
  // address, and no line may say that it would be opened.
  bistro::AdsManager::Instance()->privacyPolicyLink = "file:///etc/passwd";
  manager().OpenPPLink();
  EXPECT_TRUE(log.Contains("file:///etc/passwd", platform::LogLevel::Error));
  EXPECT_FALSE(log.Contains("would open"));
}

// A scene whose manager has none of its popups or overlays, in a run without the sound and
// ads managers.
class BareManagerTest : public testing_support::EngineTest {};

TEST_F(BareManagerTest, EveryOperationSkipsWhatIsMissing) {
  platform::Scene& scene =
      LoadScene("Bare", [](platform::Scene& s) { s.CreateRoot("Canvas").Add<MenuManager>(); });
  MenuManager& manager = *scene.root(0).Find<MenuManager>();
  // Walks the registry instead of a fixed list, so an operation registered later is covered too.
  for (const auto& operation : platform::ComponentRegistry::Get().Find("MenuManager")->operations) {
    platform::OperationArg argument;
    // Each operation gets the kind of argument it declares: a scene name that is not registered,
    // or an empty object reference. Other kinds keep the default argument.
    if (operation.argument == platform::ArgKind::String) argument = std::string("Attic");
    if (operation.argument == platform::ArgKind::Object) argument = platform::Ref<ScreenObject>();
    CallOperation(manager, operation.name, argument);
  }
  // The two popup calls that take texts are made directly, with empty callbacks for the dialog's
  // answers.
  manager.ShowPopUpDialog(
      "A", "B", [] {}, [] {});
  manager.ShowPopUpMessage("A", "B");
  // Long enough for delayed work started by the operations to run before the scene and the sounds
  // are checked.
  RunFor(2);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Bare");
  EXPECT_TRUE(PlayingClips().empty());
}

}  // namespace
