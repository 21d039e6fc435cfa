/*
 * Builds the catalogue's linked records from JSON. LoadCatalogue parses the file and passes the
 * value to ReadCatalogue, which runs one CatalogueFile over it. Records enter the catalogue's
 * deques and are indexed by name as they are added, so later kinds can turn authored names into
 * pointers to records already in place. Problems go to the shared error list and reading carries
 * on, so one run can report many of them. The indexes are needed only during the read; the
 * finished records hold direct pointers.
 */
#include "data/catalogue_file.h"

#include <string>
#include <vector>

#include "data/catalogue_rules.h"
#include "data/dish_reader.h"
#include "data/name_index.h"
#include "data/record_reader.h"

namespace bistro {
namespace {

using platform::Json;

// A missing key, a value of another kind and an empty string all leave the name empty, and so give
// the same single error.
void ReadName(RecordReader& reader, std::string& name) {
  const Json* value = reader.Find("name");
  if (value && value->is_string()) name = value->get<std::string>();
  if (name.empty()) reader.Error("name", "expected the record's name as a string");
}

// Adds a record with the reader's name; only a named record can be referred to.
template <class T>
T& AddNamed(std::deque<T>& records, NameIndex<T>& index, RecordReader& reader, T record) {
  // The record is added before its fields are read, so the caller and the index work on its final
  // place; appending to a deque leaves references to earlier elements valid.
  T& added = records.emplace_back(std::move(record));
  ReadName(reader, added.name);
  // An unnamed record still keeps its place in the list; it is only left out of the index.
  if (!added.name.empty()) index.Add(added, reader);
  return added;
}

// Reads the records of the file kind by kind, each kind after the ones it names.
class CatalogueFile {
 public:
  CatalogueFile(Catalogue& catalogue, platform::DocumentBuilder& build)
      : catalogue_(catalogue), build_(build) {}

  void Read(const Json& root) {
    RecordReader reader(root, "", build_);
    if (const Json* list = reader.List("AllIngredients")) ReadIngredients(*list);
    if (const Json* list = reader.List("AllAppliances")) ReadAppliances(*list);
    if (const Json* list = reader.List("dishes")) ReadDishes(*list);
    if (const Json* list = reader.List("AllMenus")) ReadMenus(*list);
    reader.ReportUnknownKeys();
  }

 private:
  void ReadIngredients(const Json& list) {
    ForEachRecord(list, "/AllIngredients", build_, [this](RecordReader& reader) {
      Ingredient& ingredient =
          AddNamed(catalogue_.AllIngredients, ingredients_, reader, Ingredient());
      reader.Field("sprite", ingredient.sprite);
      reader.Field("startingAmount", ingredient.startingAmount);
      reader.Field("cost", ingredient.cost);
      // This follows the read because it may change the value: an authored cost of -5 is reported
      // and stays in the record as 0.
      CheckCoins("cost", ingredient.cost, reader);
      reader.Field("prefabTapAtTheRightTime", ingredient.prefabTapAtTheRightTime);
      reader.Field("prefabSlice", ingredient.prefabSlice);
      reader.Field("prefabDragIngredients", ingredient.prefabDragIngredients);
      reader.Field("prefabTapWhenItsDone", ingredient.prefabTapWhenItsDone);
      reader.Field("prefabTouchAndHold", ingredient.prefabTouchAndHold);
      reader.Field("buyingAmount", ingredient.buyingAmount);
      CheckBuyingAmount(ingredient, reader);
    });
  }

  void ReadAppliances(const Json& list) {
    ForEachRecord(list, "/AllAppliances", build_, [this](RecordReader& reader) {
      Appliance& appliance = AddNamed(catalogue_.AllAppliances, appliances_, reader, Appliance());
      reader.Field("sprite", appliance.sprite);
      reader.Field("cost", appliance.cost);
      CheckCoins("cost", appliance.cost, reader);
      reader.Field("applianceSound", appliance.applianceSound);
    });
  }

  void ReadDishes(const Json& list) {
    ForEachRecord(list, "/dishes", build_, [this](RecordReader& reader) {
      // The authored rating can be set only through Dish's constructor, so it is read before the
      // record is made.
      int stars = 0;
      reader.Field("stars", stars);
      Dish& dish = AddNamed(catalogue_.dishes, dishes_, reader, Dish(stars));
      ReadDish(reader, dish, {ingredients_, appliances_});
    });
  }

  // A menu may name a menu further down the list, so the menus to unlock by are found last.
  void ReadMenus(const Json& list) {
    // An unlock name waiting for the whole list. The pointer text is kept with it so that a late
    // error still names the place where the name was written.
    struct UnlockName {
      FoodMenu* menu;
      std::string name;
      std::string pointer;
    };
    std::vector<UnlockName> unlockNames;
    ForEachRecord(list, "/AllMenus", build_, [&](RecordReader& reader) {
      FoodMenu& menu = AddNamed(catalogue_.AllMenus, menus_, reader, FoodMenu());
      reader.Field("icon", menu.icon);
      reader.Field("titleSprite", menu.titleSprite);
      const std::string unlockName = reader.Reference("menuToEarnStarsIn");
      // The menu is already in the deque here, so a size of 1 means it is the first; for the
      // second menu the size is 2 and the rule applies.
      CheckUnlockMenu(catalogue_.AllMenus.size() == 1, unlockName, reader);
      unlockNames.push_back({&menu, unlockName, reader.PointerTo("menuToEarnStarsIn")});
      reader.Field("starsRequiredToUnlockNextMenu", menu.starsRequiredToUnlockNextMenu);
      ReadMenuDishes(reader, menu);
    });
    for (const UnlockName& unlock : unlockNames) {
      unlock.menu->menuToEarnStarsIn = menus_.Find(unlock.name, unlock.pointer, build_);
    }
  }

  void ReadMenuDishes(RecordReader& reader, FoodMenu& menu) {
    const Json* names = reader.List("dishes");
    if (!names) return;
    menu.dishes = dishes_.FindAll(*names, reader.PointerTo("dishes"), build_);
    // The rule looks at the authored names, not at the dishes found, so a list whose names all
    // match nothing is not reported as empty too.
    CheckHasDish(*names, reader);
  }

  Catalogue& catalogue_;
  platform::DocumentBuilder& build_;
  NameIndex<Ingredient> ingredients_{"ingredient"};
  NameIndex<Appliance> appliances_{"appliance"};
  NameIndex<Dish> dishes_{"dish"};
  NameIndex<FoodMenu> menus_{"menu"};
};

}  // namespace

// Both outcomes return a catalogue object, so the caller need not test for null; a failure shows
// only in `errors`.
std::unique_ptr<Catalogue> LoadCatalogue(const platform::ContentFolder& folder,
                                         platform::ContentErrors& errors) {
  const std::optional<Json> json = platform::ReadJsonFile(folder, kCatalogueFile, errors);
  return json ? ReadCatalogue(*json, errors) : std::make_unique<Catalogue>();
}

std::unique_ptr<Catalogue> ReadCatalogue(const Json& json, platform::ContentErrors& errors) {
  auto catalogue = std::make_unique<Catalogue>();
  platform::DocumentBuilder build(kCatalogueFile, errors);
  // Valid JSON may also be a list or a number, which has no keys to read. One error at the root
  // then stands for the whole file.
  if (!json.is_object()) {
    build.Error("", "expected the catalogue as a record, found " + platform::JsonKind(json));
    return catalogue;
  }
  // The temporary reader and its indexes end with this statement. Returning the unique_ptr moves
  // no record, so the pointers between records stay good.
  CatalogueFile(*catalogue, build).Read(json);
  return catalogue;
}

}  // namespace bistro
