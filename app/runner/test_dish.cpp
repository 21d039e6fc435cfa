/*
 * Puts a catalogue dish into the global cooking state, so that a scene opened directly finds a
 * cooking in progress. PrepareTestDish settles on a dish and on its phase in the scene, and
 * StartCooking then writes the globals together. Each error returns before that write, leaving the
 * earlier state as it was.
 */
#include "runner/test_dish.h"

#include <optional>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/log/debug_log.h"
#include "runner/quoted_value.h"

namespace bistro {
namespace {

// The index of the dish's first phase played in the scene.
std::optional<std::size_t> FirstPhaseIn(const Dish& dish, const std::string& sceneName) {
  // A scene that occurs twice gives its earlier phase: for phases in scenes A, B, A, asking for A
  // returns 0, never 2.
  for (std::size_t phase = 0; phase < dish.creationPhases.size(); ++phase) {
    if (dish.creationPhases[phase].sceneName == sceneName) return phase;
  }
  return std::nullopt;
}

// "the dishes that cook in "SliceFood" are: Buttered Toast, Garden Salad", for an error.
std::string DishesCookingIn(const std::string& sceneName) {
  std::string names;
  for (const Dish& dish : Data::AllDishes()) {
    if (FirstPhaseIn(dish, sceneName)) names += (names.empty() ? "" : ", ") + dish.name;
  }
  if (names.empty()) return "no dish cooks in " + Quoted(sceneName);
  return "the dishes that cook in " + Quoted(sceneName) + " are: " + names;
}

// As the dish information screen starts a cooking, but at a phase of our choosing.
void StartCooking(Dish& dish, std::size_t phase) {
  // The four values belong together: old grades or a failed flag left standing would be counted
  // towards the new cooking.
  GlobalVariables::dishInCreation = &dish;
  GlobalVariables::creationPhaseIndex = static_cast<int>(phase);
  QualityManager::qualities->clear();
  EndScreenManager::failed = false;
  platform::DebugLog::Info("test dish " + dish.name + ", phase " + std::to_string(phase));
}

}  // namespace

// Names must match exactly. The pointer leads to the catalogue's own entry, not a copy, so the
// caller does not own it.
Dish* FindCatalogueDish(const std::string& name) {
  for (Dish& dish : Data::AllDishes()) {
    if (dish.name == name) return &dish;
  }
  return nullptr;
}

platform::Status PrepareTestDish(const std::string& sceneName, const std::string& dishName) {
  if (dishName.empty()) {
    for (Dish& dish : Data::AllDishes()) {
      // This tests whether a phase was found, not its number: phase 0 is a valid answer.
      if (const auto phase = FirstPhaseIn(dish, sceneName)) {
        StartCooking(dish, *phase);
        break;
      }
    }
    // Also reached when no dish cooks in the scene, which is no error as long as no dish was
    // named.
    return platform::Status::Ok();
  }
  Dish* dish = FindCatalogueDish(dishName);
  if (!dish) {
    return platform::Status::Error("no dish " + Quoted(dishName) + " in the catalogue; " +
                                   DishesCookingIn(sceneName));
  }
  const auto phase = FirstPhaseIn(*dish, sceneName);
  if (!phase) {
    return platform::Status::Error("the dish " + Quoted(dishName) + " has no phase in scene " +
                                   Quoted(sceneName) + "; " + DishesCookingIn(sceneName));
  }
  StartCooking(*dish, *phase);
  return platform::Status::Ok();
}

}  // namespace bistro
