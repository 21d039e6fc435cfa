#pragma once

#include <string>

#include "platform/core/status.h"

namespace bistro {

class Dish;

/// The catalogue dish of that name, or nullptr.
Dish* FindCatalogueDish(const std::string& name);

/// For a scene opened on its own: makes a catalogue dish the cooking in progress at the dish's
/// first phase played in that scene, with no grades yet and not failed, so a mini-game has
/// something to cook. `dishName` chooses the dish; when it is empty the first dish that cooks
/// in the scene is taken, and a scene that no dish cooks in leaves the cooking alone. Returns an
/// error, with the dishes that do cook in the scene, for a dish the catalogue lacks or one with
/// no phase in that scene.
platform::Status PrepareTestDish(const std::string& sceneName, const std::string& dishName);

}  // namespace bistro
