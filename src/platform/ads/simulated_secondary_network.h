#pragma once

#include <string>

#include "platform/ads/secondary_ad_network.h"
#include "platform/core/ref.h"

namespace platform {

/// The simulated secondary network: once connected with a game identifier it has a video for
/// any placement while AdSimulation stocks one, except while one of its videos plays. A watched
/// video finishes, a closed-early or scripted skip is skipped, outcome Fail fails.
class SimulatedSecondaryNetwork : public SecondaryAdNetwork, public Living {
 public:
  void Connect(const std::string& gameId) override { connected_ = !gameId.empty(); }
  bool HasVideo(const std::string& placementId) const override;
  void Play(const std::string& placementId, Ended ended) override;

 private:
  bool connected_ = false;
  bool playing_ = false;
};

}  // namespace platform
