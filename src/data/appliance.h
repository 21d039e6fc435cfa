#pragma once

#include <string>

#include "platform/content/asset_refs.h"

namespace bistro {

/// A kitchen appliance of the catalogue. Buying it is player progress, kept as the presence of
/// name + "UNLOCKED"; once bought it stays bought.
class Appliance {
 public:
  /// Shown to the player; the stem of the unlock key, unique among appliances.
  std::string name;
  platform::SpriteRef sprite;
  /// Price in coins.
  int cost = 0;
  /// Authored with the appliance; the game plays it nowhere.
  platform::SoundRef applianceSound;

  /// True until the appliance has been bought.
  bool Locked() const;
  /// Unlocking stores the purchase and saves; locking again changes nothing stored.
  void Locked(bool value);
};

}  // namespace bistro
