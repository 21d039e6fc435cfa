/*
 * Hands a phase to the player function for its scene, looked up by scene name in a fixed table.
 */
#include "campaign/phase_player.h"

#include <map>

namespace bistro {

std::vector<int> PlayPhase(const PhaseVisit& visit) {
  using Player = std::vector<int> (*)(const PhaseVisit&);
  static const std::map<std::string, Player, std::less<>> kPlayers = {
      {"TapAtTheRightTime", PlayTapAtTheRightTime},
      {"SliceFood", PlaySlice},
      {"TapWhenItsDone", PlayTapWhenItsDone},
      {"TouchAndHold", PlayTouchAndHold},
      {"MixFood", PlayMixFood},
      {"DragTheIngredients", PlayDragTheIngredients},
      {"Kneading", PlayKneading},
      {"DressTheBase", PlayDressTheBase},
  };
  const auto player = kPlayers.find(visit.phase.sceneName);
  // A scene without an entry gives an empty list, which Stretch::PlayPhases takes as a phase that
  // could not be played.
  return player == kPlayers.end() ? std::vector<int>{} : player->second(visit);
}

}  // namespace bistro
