#pragma once

#include <string>

#include "data/dish_records.h"
#include "data/ingredient.h"
#include "data/record_reader.h"

namespace bistro {

// The authoring rules of the catalogue, checked as each record is read and reported through
// its reader. Rules about references run only on what the author named; a name that matches no
// record is reported by the reference itself.

/// A purchase adds at least one unit. A smaller amount is reported and read as 1, so the unit
/// price stays defined.
void CheckBuyingAmount(Ingredient& ingredient, const RecordReader& reader);

/// Each goal lies in 0..100 and is above the one before.
void CheckGoals(const StarGoals& goals, const RecordReader& reader);

/// The phase names a mini-game scene, and an ingredient where that game shows one.
void CheckPhase(const DishCreationPhase& phase, const std::string& ingredientName,
                const RecordReader& reader);

/// Every menu but the first names the menu whose stars unlock it.
void CheckUnlockMenu(bool isFirstMenu, const std::string& unlockMenuName,
                     const RecordReader& reader);

/// A menu lists at least one dish.
void CheckHasDish(const platform::Json& dishNames, const RecordReader& reader);

}  // namespace bistro
