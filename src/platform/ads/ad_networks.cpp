/*
 * Creates each simulated network at the first call for it, so one installed earlier is kept and
 * later calls return the same object.
 */
#include "platform/ads/ad_networks.h"

#include "platform/ads/simulated_primary_network.h"
#include "platform/ads/simulated_secondary_network.h"

namespace platform {

PrimaryAdNetwork& AdNetworks::Primary() {
  if (!primary_) primary_ = std::make_unique<SimulatedPrimaryNetwork>();
  return *primary_;
}

SecondaryAdNetwork& AdNetworks::Secondary() {
  if (!secondary_) secondary_ = std::make_unique<SimulatedSecondaryNetwork>();
  return *secondary_;
}

}  // namespace platform
