#pragma once

#include <deque>
#include <memory>

#include "data/catalogue.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The catalogue root: every menu, grocery and appliance, in authored order. The first call of
/// a run reads "catalogue.json" from the running content folder; its problems are logged as
/// errors with their file and place, and the game goes on with what could be read.
class Data {
 public:
  /// In the order the menu picker shows them.
  static std::deque<FoodMenu>& AllMenus();
  /// Every dish, in authored order.
  static std::deque<Dish>& AllDishes();
  /// In groceries-shop order.
  static std::deque<Ingredient>& AllIngredients();
  /// In appliances-shop order.
  static std::deque<Appliance>& AllAppliances();

  Data() = delete;

 private:
  static Catalogue& Loaded();

  static inline platform::RunStatic<std::shared_ptr<Catalogue>> catalogue{};
};

}  // namespace bistro
