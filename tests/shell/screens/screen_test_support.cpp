/*
 * Starts the game for the home screen tests and gives them path-based access to its objects. The
 * constructor sets up the run and plays through the splash, so a test body begins on the home
 * screen. The lookups go through At, which searches below the active scene's Canvas and throws on
 * a missing object, naming the path.
 */
#include "screen_test_support.h"

#include <stdexcept>

#include "data/daily_calendar.h"
#include "platform/ads/ad_simulation.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/content/scene_file.h"
#include "platform/device/device_clock.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/ui/text.h"
#include "shell/splash_scene.h"

namespace screen_test {

std::vector<std::string> PlayingClips() {
  // The cast is to a reference, so a run with another kind of output throws instead of returning
  // an empty list.
  auto& output =
      dynamic_cast<platform::SilentAudioOutput&>(platform::AudioService::Current().output());
  std::vector<std::string> clips;
  for (const auto& voice : output.PlayingVoices()) clips.push_back(voice.clip);
  return clips;
}

HomeScreenTest::HomeScreenTest(DailyGift gift, const Progress& progress) {
  // The clock, the gift and the stored progress must be in place before the first scene loads,
  // since the game reads them as it starts.
  engine.deviceClock().Set(kTestDay);
  if (gift == DailyGift::AlreadyGiven) {
    engine.preferences().SetString("DailyRewardClaimed",
                                   bistro::daily_calendar::GiftTimeText(kTestDay));
  }
  if (progress) progress(engine.preferences());
  engine.AttachDrawBackend(drawn_);
  platform::RegisterSceneFiles(engine.scenes());
  engine.scenes().LoadScene("SplashScreen");
  // The extra 0.1 seconds carries the run past the end of the splash pause.
  RunFor(bistro::SplashScene::kSplashPause + 0.1);
}

ScreenObject& HomeScreenTest::At(const std::string& path) {
  platform::Scene* scene = engine.scenes().activeScene();
  ScreenObject* canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  ScreenObject* found = canvas ? canvas->Find(path) : nullptr;
  if (!found) throw std::logic_error("no object Canvas/" + path);
  return *found;
}

MenuManager& HomeScreenTest::manager() {
  // The empty path stands for the Canvas itself, which holds the manager.
  MenuManager* found = At("").Find<MenuManager>();
  if (!found) throw std::logic_error("the home screen has no screen manager");
  return *found;
}

void HomeScreenTest::Tap(const std::string& path) {
  const platform::Vec2 at = platform::ScreenCenterOf(At(path));
  // Press and release are queued at the same point and handled in the one frame that follows.
  engine.input().PointerDown(platform::PointerInput::kMouse, at);
  engine.input().PointerUp(platform::PointerInput::kMouse, at);
  Frames(1);
}

bool HomeScreenTest::IsOpen(const std::string& popUpPath) {
  const auto* menu = At(popUpPath).Find<bistro::Menu>();
  return menu && menu->IsOpen();
}

std::string HomeScreenTest::TextAt(const std::string& path) {
  const auto* text = At(path).Find<platform::Text>();
  if (!text) throw std::logic_error("no text at Canvas/" + path);
  return text->text;
}

void HomeScreenTest::StockVideos() {
  engine.adSimulation().videoReady = true;
}

}  // namespace screen_test
