#pragma once

#include <memory>

#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"

namespace platform {

/// The advertising networks of a run; the run owns them (GameRun::adNetworks()) and starts with
/// none. Unless something else was installed, the simulated ones are made on first use.
class AdNetworks {
 public:
  PrimaryAdNetwork& Primary();
  SecondaryAdNetwork& Secondary();
  /// Replaces the run's network (tests put doubles here before the ads manager starts); it
  /// lives until the run ends.
  void Install(std::unique_ptr<PrimaryAdNetwork> network) { primary_ = std::move(network); }
  void Install(std::unique_ptr<SecondaryAdNetwork> network) { secondary_ = std::move(network); }

 private:
  std::unique_ptr<PrimaryAdNetwork> primary_;
  std::unique_ptr<SecondaryAdNetwork> secondary_;
};

}  // namespace platform
