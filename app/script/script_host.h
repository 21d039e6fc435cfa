#pragma once

#include <string>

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
};

}  // namespace bistro
