#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a video of the secondary network ended.
enum class SecondaryVideoResult { Finished, Skipped, Failed };

/// The second advertising network: rewarded videos by game identifier and placement.
class SecondaryAdNetwork {
 public:
  using Ended = std::function<void(SecondaryVideoResult)>;

  virtual ~SecondaryAdNetwork() = default;
  /// Starts (or starts again) the network for the game.
  virtual void Connect(const std::string& gameId) = 0;
  /// True when a video of the placement can be played now.
  virtual bool HasVideo(const std::string& placementId) const = 0;
  /// Plays a video of the placement; `ended` runs once, on the main thread, when it is over
  /// (Failed at once when there is none to play).
  virtual void Play(const std::string& placementId, Ended ended) = 0;
};

}  // namespace platform
