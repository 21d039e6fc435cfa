#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/screen_object.h"
#include "platform/device/local_date_time.h"
#include "platform/device/url_check.h"
#include "platform/device/url_opener.h"
#include "platform/draw/recording_draw_backend.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/preference_store.h"
#include "shell/screens/menu_manager.h"

namespace screen_test {

using bistro::MenuManager;
using platform::ScreenObject;
namespace contract = bistro::screen_contract;

/// The home screen's popups and buttons, as paths below "Canvas".
inline const std::string kMessage(contract::kPopUpMessage.root);
inline const std::string kDialog(contract::kPopUpDialog.root);
inline const std::string kOk = contract::kPopUpMessage.button(contract::kButtonOk);
inline const std::string kYes = contract::kPopUpDialog.button(contract::kButtonYes);
inline const std::string kNo = contract::kPopUpDialog.button(contract::kButtonNo);
inline const std::string kCoinsVideoButton = "TopBar/CoinsVideoButton";

/// The clips the run's silent audio output is playing, muted ones too.
std::vector<std::string> PlayingClips();

/// Keeps the addresses it is asked to open, checked as the game's openers check them; the run's
/// opener while it lives.
class RecordingUrlOpener : public platform::UrlOpener {
 public:
  RecordingUrlOpener() { platform::GameRun::Current().SetUrlOpener(this); }
  ~RecordingUrlOpener() override { platform::GameRun::Current().SetUrlOpener(nullptr); }
  platform::Status Open(std::string_view url) override {
    platform::Status status = platform::CheckOpenableUrl(url);
    if (status) opened.emplace_back(url);
    return status;
  }
  std::vector<std::string> opened;
};

/// The local date and time the home screen tests run at.
inline constexpr platform::LocalDateTime kTestDay{2026, 12, 1, 9, 0, 0};

/// A run that starts as the game does: the first scene with the sound and ads managers, then
/// the home screen after the splash, from the real content, at kTestDay. Taps go through the
/// pointer path; every log line is kept. Unless a test says otherwise the player has had the
/// day's gift already, so the daily popup stays closed; `progress` stores more before the game
/// starts.
class HomeScreenTest : public testing_support::EngineTest {
 protected:
  enum class DailyGift { AlreadyGiven, Due };
  using Progress = std::function<void(platform::PreferenceStore&)>;

  explicit HomeScreenTest(DailyGift gift = DailyGift::AlreadyGiven, const Progress& progress = {});

  /// The object at a path below the home screen's "Canvas"; a test failure when missing.
  ScreenObject& At(const std::string& path);
  MenuManager& manager();
  /// Presses and releases at the object's centre, then runs the frame that delivers it.
  void Tap(const std::string& path);
  /// Whether the latest frame drew an image of the object of that name.
  bool Drawn(const std::string& name) const { return drawn_.FindImage(name) != nullptr; }

  bool Active(const std::string& path) { return At(path).activeInTree(); }
  bool IsOpen(const std::string& popUpPath);
  std::string TextAt(const std::string& path);
  /// Stocks rewarded videos on the simulated networks; the ads manager sees them when it asks.
  void StockVideos();

  platform::ScopedLogCapture log;

 private:
  platform::RecordingDrawBackend drawn_;
};

}  // namespace screen_test
