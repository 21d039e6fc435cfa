/*
 * Gathers the recipe groups into one list and turns a recipe into file bytes by rendering,
 * finishing and encoding it. Rendering must be repeatable, because CheckClip compares these bytes
 * with the written file.
 */
#include "recipes.h"

#include "wav.h"

namespace soundgen {

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> recipes;
  for (const auto& group : {UiRecipes(), PrepRecipes(), ApplianceRecipes(), MusicRecipes()}) {
    recipes.insert(recipes.end(), group.begin(), group.end());
  }
  return recipes;
}

std::vector<std::uint8_t> RenderWav(const Recipe& recipe) {
  Samples clip = recipe.render(recipe.seconds);
  return EncodeWav(Finish(std::move(clip), recipe.seconds, recipe.ending, recipe.level));
}

}  // namespace soundgen
