#pragma once

#include <string>
#include <vector>

#include "campaign/screen_reading.h"
#include "data/dish_records.h"

namespace bistro {

/// One creation phase as its player meets it: the screen, the phase as the catalogue has it,
/// and whether the player has played this scene before (its tutorial shows on a first visit).
struct PhaseVisit {
  ScreenReading& eyes;
  const DishCreationPhase& phase;
  bool firstVisit = false;
};

/// Plays the phase in the scene that shows it, from the scene's start to the grade of its last
/// stroke; returns every grade its toast showed (1 Failed to 5 Perfect; 0 for a stroke whose
/// grade did not show), in order, and nothing for a phase its player could not finish.
std::vector<int> PlayPhase(const PhaseVisit& visit);

// The players of the mini-game kinds, one per scene.
std::vector<int> PlayTapAtTheRightTime(const PhaseVisit& visit);
std::vector<int> PlayTapWhenItsDone(const PhaseVisit& visit);
std::vector<int> PlayTouchAndHold(const PhaseVisit& visit);
std::vector<int> PlaySlice(const PhaseVisit& visit);
std::vector<int> PlayMixFood(const PhaseVisit& visit);
std::vector<int> PlayDragTheIngredients(const PhaseVisit& visit);
std::vector<int> PlayKneading(const PhaseVisit& visit);
std::vector<int> PlayDressTheBase(const PhaseVisit& visit);

}  // namespace bistro
