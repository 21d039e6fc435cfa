/*
 * Tests values against the authoring rules right after the readers have read them, and reports
 * each breach through the reader of the record at hand. Checks that take their value by mutable
 * reference also replace a bad one with the nearest allowed; the rest report and leave the record
 * as read. No state is kept between calls, so a check depends only on its arguments.
 */
#include "data/catalogue_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/minigame_scenes.h"

namespace bistro {
namespace {

// Lists the scene names for an error message, each in quotes: scenes A and B give "A", "B". The
// still empty text marks the first name, which takes no comma.
std::string MiniGameSceneNames() {
  std::string names;
  for (const MiniGameScene& scene : kMiniGameScenes) {
    names += (names.empty() ? "\"" : ", \"") + std::string(scene.sceneName) + "\"";
  }
  return names;
}

}  // namespace

void CheckCoins(std::string_view key, int& coins, const RecordReader& reader) {
  if (coins >= 0 && coins <= kMostCoins) return;
  reader.Error(key, fmt::format("expected 0 to {} coins, found {}", kMostCoins, coins));
  // Clamping comes after the report so that the message shows the authored number: 1,000,000,001
  // is reported as found, then becomes 1,000,000,000.
  coins = std::clamp(coins, 0, kMostCoins);
}

void CheckLineAmount(int& amount, const RecordReader& reader) {
  if (amount >= 0) return;
  reader.Error("amount", "expected at least 0, found " + std::to_string(amount));
  amount = 0;
}

void CheckGroceryCost(const Dish& dish, const RecordReader& reader) {
  // Cost() stops at the largest int, which lies above kMostCoins, so a huge total still fails here
  // instead of wrapping round. Nothing is corrected, since the cost is derived from the lines.
  if (dish.Cost() <= kMostCoins) return;
  reader.Error("ingredients",
               fmt::format("one cooking's groceries cost more than {} coins, the reward of a dish "
                           "cooked to no star",
                           kMostCoins));
}

void CheckHasPhase(const platform::Json& phases, const RecordReader& reader) {
  if (phases.empty()) {
    reader.Error("creationPhases", "a dish needs at least one creation phase to cook");
  }
}

void CheckBuyingAmount(Ingredient& ingredient, const RecordReader& reader) {
  if (ingredient.buyingAmount >= 1) return;
  reader.Error("buyingAmount",
               "expected at least 1, found " + std::to_string(ingredient.buyingAmount));
  ingredient.buyingAmount = 1;
}

// Each goal is compared with its direct neighbour only: 40, 30, 35 gives one error, for goal2Star.
// A goal out of range gets just the range error, yet the next is still compared with it, so 150,
// 60, 70 reports goal1Star for its range and goal2Star for its order.
void CheckGoals(const StarGoals& goals, const RecordReader& reader) {
  const std::pair<const char*, int> steps[] = {{"goal1Star", goals.goal1Star},
                                               {"goal2Star", goals.goal2Star},
                                               {"goal3Star", goals.goal3Star}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto [key, goal] = steps[i];
    if (goal < 0 || goal > 100) {
      reader.Error(key, "expected 0 to 100, found " + std::to_string(goal));
    } else if (i > 0 && goal < steps[i - 1].second) {
      reader.Error(key, "expected at least " + std::string(steps[i - 1].first) + " (" +
                            std::to_string(steps[i - 1].second) + "), found " +
                            std::to_string(goal));
    }
  }
}

void CheckLineNamesGrocery(RecordReader& reader) {
  const platform::Json* name = reader.Find("ingredient");
  // The order of the tests matters: the pointer is checked before it is followed, and the kind
  // before the value is taken as a string.
  const bool unnamed = !name || name->is_null() ||
                       (name->is_string() && name->get_ref<const std::string&>().empty());
  if (unnamed) reader.Error("ingredient", "a grocery line names its grocery");
}

void CheckPhase(const PhaseBeingRead& read, const RecordReader& reader) {
  const DishCreationPhase& phase = read.phase;
  const std::string place = fmt::format("dish \"{}\", phase {}: ", read.dishName, read.index);
  const MiniGameScene* scene = FindMiniGameScene(phase.sceneName);
  if (!scene) {
    reader.Error("sceneName", place + "\"" + phase.sceneName +
                                  "\" is no mini-game scene; expected one of " +
                                  MiniGameSceneNames());
    // The remaining rules depend on what the scene needs, so an unknown scene ends the check. With
    // a known one, a phase can collect several errors.
    return;
  }
  // The authored name is tested rather than the phase's pointer, so a name that matches no grocery
  // is not reported here as missing.
  if (scene->needsIngredient && read.ingredientName.empty()) {
    reader.Error("ingredient", place + phase.sceneName + " shows the phase's ingredient: name one");
  }
  if (scene->readsTimeLimit && !(phase.timeLimit > 0)) {
    reader.Error("timeLimit", fmt::format("{}{} times the phase by it: expected above 0 seconds, "
                                          "found {}",
                                          place, phase.sceneName, phase.timeLimit));
  }
  if (scene->playsTurns && phase.ingredientAmount < 1) {
    reader.Error("ingredientAmount",
                 fmt::format("{}{} plays this many turns: expected at least 1, found {}", place,
                             phase.sceneName, phase.ingredientAmount));
  }
}

void CheckUnlockMenu(bool isFirstMenu, const std::string& unlockMenuName,
                     const RecordReader& reader) {
  // The first menu passes with or without a name. For later ones any name will do here, even one
  // that matches no menu.
  if (isFirstMenu || !unlockMenuName.empty()) return;
  reader.Error("menuToEarnStarsIn",
               "every menu but the first names the menu whose stars unlock it");
}

void CheckHasDish(const platform::Json& dishNames, const RecordReader& reader) {
  if (dishNames.empty()) reader.Error("dishes", "a menu needs at least one dish");
}

}  // namespace bistro
