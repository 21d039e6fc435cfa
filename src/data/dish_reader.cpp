/*
 * Fills a dish from its record in the catalogue file, with ReadDish passing the nested parts to
 * one helper each. Nested readers get their place from the dish's reader, so errors point into the
 * right part of the file. Grocery and appliance names are looked up in the indexes handed in,
 * which must already be filled. A broken part is reported and the others are still read.
 */
#include "data/dish_reader.h"

#include <utility>

#include "data/catalogue_rules.h"

namespace bistro {
namespace {

void ReadGoals(RecordReader& dishReader, StarGoals& goals) {
  const platform::Json* value = dishReader.Find("goals");
  if (!value || !value->is_object()) {
    // Without a goals record the defaults stay, and CheckGoals is skipped so that the one mistake
    // brings no further errors.
    dishReader.Error("goals", "expected the star goals as a record");
    return;
  }
  RecordReader reader(*value, dishReader.PointerTo("goals"), dishReader.build());
  reader.Field("goal1Star", goals.goal1Star);
  reader.Field("goal2Star", goals.goal2Star);
  reader.Field("goal3Star", goals.goal3Star);
  reader.ReportUnknownKeys();
  CheckGoals(goals, reader);
}

void ReadIngredientLines(RecordReader& dishReader, Dish& dish, const DishReferences& references) {
  const platform::Json* list = dishReader.List("ingredients");
  if (!list) return;
  ForEachRecord(*list, dishReader.PointerTo("ingredients"), dishReader.build(),
                [&](RecordReader& reader) {
                  DishIngredient line;
                  const std::string ingredientName = reader.Reference("ingredient");
                  // This sees the raw value, so it can tell a line that names nothing from one
                  // whose name is not found.
                  CheckLineNamesGrocery(reader);
                  line.ingredient = references.ingredients.Find(
                      ingredientName, reader.PointerTo("ingredient"), reader.build());
                  reader.Field("amount", line.amount);
                  CheckLineAmount(line.amount, reader);
                  // Dish follows each line's pointer without a test when it works out cost and
                  // stock, so a line without a grocery must not get in. Its amount has been read
                  // and checked by now, so those problems are reported as well.
                  if (line.ingredient) dish.ingredients.push_back(line);
                });
  // The cost is a sum over the lines, so it is checked once the list is done; dropped lines do not
  // count.
  CheckGroceryCost(dish, dishReader);
}

void ReadAppliances(RecordReader& dishReader, Dish& dish, const DishReferences& references) {
  if (const platform::Json* names = dishReader.List("appliances")) {
    dish.appliances = references.appliances.FindAll(*names, dishReader.PointerTo("appliances"),
                                                    dishReader.build());
  }
}

DishCreationPhase ReadPhase(RecordReader& reader, const Dish& dish,
                            const DishReferences& references) {
  DishCreationPhase phase;
  reader.Field("sceneName", phase.sceneName);
  reader.Field("timeLimit", phase.timeLimit);
  reader.Field("barPerfectGoal", phase.barPerfectGoal);
  const std::string ingredientName = reader.Reference("ingredient");
  // Unlike a grocery line, a phase is kept even when no grocery is found. The authored name is
  // held separately for CheckPhase.
  phase.ingredient =
      references.ingredients.Find(ingredientName, reader.PointerTo("ingredient"), reader.build());
  reader.Field("ingredientAmount", phase.ingredientAmount);
  reader.Field("gameVersionPrefab", phase.gameVersionPrefab);
  reader.Field("soundEffect", phase.soundEffect);
  // The phase is not in the list yet, so the size is its index counted from 0: the first phase is
  // reported as phase 0. The dish's name must be set before this, as the messages quote it.
  CheckPhase({phase, ingredientName, dish.name, dish.creationPhases.size()}, reader);
  return phase;
}

void ReadPhases(RecordReader& dishReader, Dish& dish, const DishReferences& references) {
  const platform::Json* list = dishReader.List("creationPhases");
  if (!list) return;
  CheckHasPhase(*list, dishReader);
  ForEachRecord(*list, dishReader.PointerTo("creationPhases"), dishReader.build(),
                [&](RecordReader& reader) {
                  dish.creationPhases.push_back(ReadPhase(reader, dish, references));
                });
}

}  // namespace

void ReadDish(RecordReader& reader, Dish& dish, const DishReferences& references) {
  reader.Field("sprite", dish.sprite);
  reader.Field("prefab", dish.prefab);
  // Each key is paired with the address of its field, so the read and the clamp both write
  // straight into the dish. The three rewards are not compared with one another.
  for (const auto& [key, earnings] : {std::pair{"earnings1Star", &dish.earnings1Star},
                                      std::pair{"earnings2Star", &dish.earnings2Star},
                                      std::pair{"earnings3Star", &dish.earnings3Star}}) {
    reader.Field(key, *earnings);
    CheckCoins(key, *earnings, reader);
  }
  ReadGoals(reader, dish.goals);
  ReadIngredientLines(reader, dish, references);
  ReadAppliances(reader, dish, references);
  ReadPhases(reader, dish, references);
}

}  // namespace bistro
