/*
 * Hands out the catalogue's lists, each through Loaded, which reads the catalogue on first use.
 */
#include "data/data.h"

#include "data/catalogue_file.h"
#include "platform/content/content_library.h"
#include "platform/log/debug_log.h"

namespace bistro {

std::deque<FoodMenu>& Data::AllMenus() {
  return Loaded().AllMenus;
}

std::deque<Dish>& Data::AllDishes() {
  return Loaded().dishes;
}

std::deque<Ingredient>& Data::AllIngredients() {
  return Loaded().AllIngredients;
}

std::deque<Appliance>& Data::AllAppliances() {
  return Loaded().AllAppliances;
}

Catalogue& Data::Loaded() {
  if (!catalogue.get()) {
    platform::ContentErrors errors;
    // The result is kept even when errors were collected, so the file is read and its problems
    // logged once, not on every call.
    catalogue =
        std::shared_ptr<Catalogue>(LoadCatalogue(platform::ContentLibrary::Folder(), errors));
    for (const platform::ContentError& error : errors.all()) {
      platform::DebugLog::Error(error.ToString());
    }
  }
  return *catalogue.get();
}

}  // namespace bistro
