#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace bistro {

/// What a script needs from the frontend that runs it: frames, and pictures of them.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  /// Runs (and, in a window, shows) one frame; returns how long it lasted, in seconds.
  virtual float RunFrame() = 0;
  /// The length of a frame, for spreading a drag over frames.
  virtual float frameStep() const = 0;
  /// Writes a PNG of the latest frame; false with a message when it cannot.
  virtual bool Screenshot(const std::string& file, std::string& error) = 0;
  /// Taps the screen point through the device's own input (a browser's touch events): returns
  /// true once the press and, a frame later, the release have reached the game. False when the
  /// frontend has no such input; the runner then presses and releases the pointer itself.
  virtual bool TapOnDevice(platform::Vec2 /*point*/) { return false; }
  /// Sends the app to the background (or brings it back) through the device itself (a
  /// browser's page hidden behind another tab): returns true once the game was told by the
  /// device. False when the frontend has no such way; the runner then tells the engine itself.
  virtual bool PauseOnDevice(bool /*paused*/) { return false; }
  /// The texts the latest frame shows that do not fit their boxes, one line each (empty when
  /// all fit); nullopt when the frontend cannot set texts to measure them.
  virtual std::optional<std::vector<std::string>> OverflowingTexts() { return std::nullopt; }
};

}  // namespace bistro
