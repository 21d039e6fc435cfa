#pragma once

#include <functional>
#include <string>

namespace bistro {

class GroceriesAndRestaurantManager;

/// What the restaurant shows when a scene of the cooking leads back to it: the next scene load
/// calls `reopen` on the restaurant's manager, or, in a scene without one, logs an info line
/// naming `handlerName` and does nothing more. The call outlives the scene that asks for it,
/// hears one load only, and replaces an earlier one not yet run.
void ReopenOnNextLoad(std::string handlerName,
                      std::function<void(GroceriesAndRestaurantManager&)> reopen);

}  // namespace bistro
