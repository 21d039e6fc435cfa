#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"
#include "platform/engine/engine.h"

namespace bench {

/// The home screen of the real content with the game's painter on SDL's software renderer, at
/// the headless size: what a headless picture draws, every frame.
class SoftwareHomeScreen {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr float kFrameStep = 1.0f / 60.0f;

  SoftwareHomeScreen();
  ~SoftwareHomeScreen();
  SoftwareHomeScreen(const SoftwareHomeScreen&) = delete;
  SoftwareHomeScreen& operator=(const SoftwareHomeScreen&) = delete;

  /// Empty when the screen can be drawn; otherwise why not (fonts or SDL missing).
  const std::string& error() const { return error_; }

  /// Presses and releases at the object's centre (a path from a scene root), then plays on for
  /// `seconds` so that what it opens has finished opening.
  void Tap(std::string_view path, float seconds);
  /// Plays drawn frames for `seconds` of game time.
  void Play(float seconds);
  /// Whether the object (a path from a scene root) is there and active.
  bool Shows(std::string_view path) const;
  /// One frame of the game, drawn, with every drawing command carried out.
  void DrawnFrame();

  platform::Engine& engine() { return engine_; }
  bistro::SdlPainter& painter() { return *painter_; }
  SDL_Renderer* renderer() const { return target_.renderer(); }

 private:
  bistro::SdlLibraries sdl_{false};
  std::string error_;
  bistro::OffscreenTarget target_{kWidth, kHeight};
  platform::Engine engine_;
  std::optional<bistro::SdlPainter> painter_;
};

/// The median processor time of `runs` calls of each, in milliseconds, the two called in
/// turns so both see the same machine (time the thread spends waiting for a core, on a busy
/// machine, is not counted).
std::pair<double, double> MedianMilliseconds(int runs, const std::function<void()>& first,
                                             const std::function<void()>& second);

}  // namespace bench
