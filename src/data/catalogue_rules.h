#pragma once

#include <string>
#include <string_view>

#include "data/dish.h"
#include "data/dish_records.h"
#include "data/ingredient.h"
#include "data/record_reader.h"

namespace bistro {

// The authoring rules of the catalogue, checked as each record is read and reported through
// its reader. Each stops a fault of the game; what the game handles, such as equal goals, is
// allowed. A name that matches no record is reported by the reference itself.

/// The most coins a price or a reward may be: half the largest int, rounded down to a round
/// number, so a doubled reward still fits.
inline constexpr int kMostCoins = 1'000'000'000;

/// A price or a reward of `key` lies in 0..kMostCoins: a negative price would pay the player
/// for buying, a negative reward take coins for cooking, a larger one overflow when doubled.
/// A value outside is reported and read as the nearer end.
void CheckCoins(std::string_view key, int& coins, const RecordReader& reader);

/// A grocery line takes no fewer than 0 units: a negative amount would add stock when cooking.
/// A negative amount is reported and read as 0.
void CheckLineAmount(int& amount, const RecordReader& reader);

/// One cooking's groceries cost at most kMostCoins: a dish cooked to no star pays that cost
/// back, maybe doubled.
void CheckGroceryCost(const Dish& dish, const RecordReader& reader);

/// A dish has a creation phase: "Cook it!" starts the first, and without one it would do
/// nothing.
void CheckHasPhase(const platform::Json& phases, const RecordReader& reader);

/// A purchase adds at least one unit. A smaller amount is reported and read as 1, so the unit
/// price stays defined.
void CheckBuyingAmount(Ingredient& ingredient, const RecordReader& reader);

/// Each goal lies in 0..100, where the end screen's quality bar places its star, and none is
/// below the one before, which would light the bar's stars out of order and leave a star that
/// cannot be earned.
void CheckGoals(const StarGoals& goals, const RecordReader& reader);

/// A grocery line names its grocery: a line without one would be dropped, and the dish would
/// cost and take less than authored. A name of the wrong kind is the field reader's to report.
void CheckLineNamesGrocery(RecordReader& reader);

/// A creation phase as read, with the ingredient name as authored (the record keeps only a
/// grocery that was found) and the dish and place the rules' messages name.
struct PhaseBeingRead {
  const DishCreationPhase& phase;
  const std::string& ingredientName;
  const std::string& dishName;
  std::size_t index;
};

/// The phase names a mini-game scene, and what that game reads of it: an ingredient where the
/// game shows one, a `timeLimit` above 0 where it times the phase by it (its timer would end at
/// once and its bars divide by zero), and at least one turn where it plays turns (else the
/// phase would never end).
void CheckPhase(const PhaseBeingRead& read, const RecordReader& reader);

/// Every menu but the first names the menu whose stars unlock it: the menu picker names that
/// menu on the card of every later menu until the player has seen it open.
void CheckUnlockMenu(bool isFirstMenu, const std::string& unlockMenuName,
                     const RecordReader& reader);

/// A menu lists at least one dish: the menu screens rebuild a dish list from its first entry,
/// which an empty list would lose.
void CheckHasDish(const platform::Json& dishNames, const RecordReader& reader);

}  // namespace bistro
