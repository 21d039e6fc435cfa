#pragma once

#include <string>

#include "platform/content/asset_refs.h"

namespace bistro {

class Ingredient;

/// Units of one grocery that one cooking of a dish consumes.
struct DishIngredient {
  Ingredient* ingredient = nullptr;
  int amount = 0;
};

/// The final quality, in percent, that earns a dish one, two or three stars.
struct StarGoals {
  int goal1Star = 0;
  int goal2Star = 0;
  int goal3Star = 0;
};

/// One cooking step of a dish: the mini-game scene that plays it and what that game reads.
struct DishCreationPhase {
  std::string sceneName;
  /// Seconds of the phase timer, or of one pass of the moving arrow, depending on the game.
  float timeLimit = 0;
  /// Goal position on the goal bar, as a fraction of the bar.
  float barPerfectGoal = 0;
  /// The grocery handled in the step; none where the game shows no ingredient.
  Ingredient* ingredient = nullptr;
  /// Turns of the step, for the games that repeat.
  int ingredientAmount = 0;
  /// The appliance or work surface shown during the step.
  platform::TemplateRef gameVersionPrefab;
  /// Played while the step runs; empty for none.
  platform::SoundRef soundEffect;
};

}  // namespace bistro
