#pragma once

#include "data/appliance.h"
#include "data/dish.h"
#include "data/ingredient.h"
#include "data/name_index.h"
#include "data/record_reader.h"

namespace bistro {

/// The groceries and appliances a dish of the catalogue file may name.
struct DishReferences {
  const NameIndex<Ingredient>& ingredients;
  const NameIndex<Appliance>& appliances;
};

/// Reads a dish record of the catalogue file, all but its name and authored stars, with its
/// grocery lines, appliances, goals and creation phases. Lines and appliances whose names
/// match no record are reported and left out.
void ReadDish(RecordReader& reader, Dish& dish, const DishReferences& references);

}  // namespace bistro
