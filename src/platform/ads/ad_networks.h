#pragma once

#include <memory>

#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/core/run_static.h"

namespace platform {

/// The advertising networks of the run. Unless something else was installed, the simulated
/// ones are made on first use. Every run starts over with none.
class AdNetworks {
 public:
  static PrimaryAdNetwork& Primary();
  static SecondaryAdNetwork& Secondary();
  /// Replaces the run's network (tests put doubles here before the ads manager starts); it
  /// lives until the next run begins.
  static void Install(std::unique_ptr<PrimaryAdNetwork> network);
  static void Install(std::unique_ptr<SecondaryAdNetwork> network);

  AdNetworks() = delete;

 private:
  static inline RunStatic<std::shared_ptr<PrimaryAdNetwork>> primary{};
  static inline RunStatic<std::shared_ptr<SecondaryAdNetwork>> secondary{};
};

}  // namespace platform
