/*
 * Hands out the run's two networks, making a simulated one only when its slot is empty. Install
 * fills the same slot, so a network installed before first use keeps the simulated one from being
 * made.
 */
#include "platform/ads/ad_networks.h"

#include "platform/ads/simulated_primary_network.h"
#include "platform/ads/simulated_secondary_network.h"

namespace platform {

PrimaryAdNetwork& AdNetworks::Primary() {
  if (!primary.get()) primary = std::make_shared<SimulatedPrimaryNetwork>();
  return *primary.get();
}

SecondaryAdNetwork& AdNetworks::Secondary() {
  if (!secondary.get()) secondary = std::make_shared<SimulatedSecondaryNetwork>();
  return *secondary.get();
}

void AdNetworks::Install(std::unique_ptr<PrimaryAdNetwork> network) {
  primary = std::shared_ptr<PrimaryAdNetwork>(std::move(network));
}

void AdNetworks::Install(std::unique_ptr<SecondaryAdNetwork> network) {
  secondary = std::shared_ptr<SecondaryAdNetwork>(std::move(network));
}

}  // namespace platform
