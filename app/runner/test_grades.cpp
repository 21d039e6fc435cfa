/*
 * Turns the text of --grades into the cooking state an end screen shows. ReadTestGrades checks
 * only the form of the list, since it knows no dish. PrepareEndScreenDish then finds the dish,
 * checks that the number of grades fits it, and only after that writes the globals, so a refused
 * request leaves them unchanged.
 */
#include "runner/test_grades.h"

#include <algorithm>
#include <string_view>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/phase_names.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/log/debug_log.h"
#include "runner/quoted_value.h"
#include "runner/test_dish.h"

namespace bistro {
namespace {

constexpr std::string_view kFailedPrefix = "failed:";

std::string PhaseNameOf(const std::string& sceneName) {
  const std::string_view phaseName = PhaseNameOfScene(sceneName);
  // A scene without a phase name of its own is recorded under the scene's name.
  return phaseName.empty() ? sceneName : std::string(phaseName);
}

std::string DishNames() {
  std::string names;
  for (const Dish& dish : Data::AllDishes()) names += (names.empty() ? "" : ", ") + dish.name;
  return names;
}

// "" when the count fits the dish's phases, else what is wrong.
std::string CountProblem(const Dish& dish, const TestGrades& grades) {
  // For a dish of 3 phases, "5,4" is refused, "failed:5,4" is accepted, and four grades are
  // refused either way. The upper limit also keeps the phase lookup in PrepareEndScreenDish within
  // the dish's phases.
  const std::size_t phases = dish.creationPhases.size();
  const std::size_t given = grades.grades.size();
  const std::string has = Quoted(dish.name) + " has " + std::to_string(phases) + " phases";
  if (!grades.failed && given != phases) {
    return has + "; a finished cooking gives one grade per phase, not " + std::to_string(given);
  }
  if (grades.failed && given > phases) {
    return has + "; a failed cooking gives at most that many grades, not " + std::to_string(given);
  }
  return "";
}

}  // namespace

std::optional<TestGrades> ReadTestGrades(const std::string& text, std::string& error) {
  TestGrades read;
  std::string_view list = text;
  if (list.starts_with(kFailedPrefix)) {
    read.failed = true;
    list.remove_prefix(kFailedPrefix.size());
  }
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    // An item must be exactly one digit, which also refuses empty items and spaces: "", "failed:",
    // "5," and "5, 4" all end here. A list that is accepted therefore has at least one grade.
    if (item.size() != 1 || item[0] < '1' || item[0] > '5') {
      error = Quoted(text) + " is not a list of grades from 1 (Failed) to 5 (Perfect), such as " +
              "5,4,3 or failed:5,1";
      return std::nullopt;
    }
    read.grades.push_back(item[0] - '0');
    // Without a further comma, the item just read was the rest of the list.
    if (comma == std::string_view::npos) return read;
    list.remove_prefix(comma + 1);
  }
}

platform::Status PrepareEndScreenDish(const std::string& dishName, const TestGrades& grades) {
  Dish* dish = FindCatalogueDish(dishName);
  if (!dish) {
    return platform::Status::Error("--dish: no dish " + Quoted(dishName) +
                                   " in the catalogue; the dishes are: " + DishNames());
  }
  if (const std::string problem = CountProblem(*dish, grades); !problem.empty()) {
    return platform::Status::Error("--grades: " + problem);
  }
  GlobalVariables::dishInCreation = dish;
  // A failed cooking stops at the phase of its last record.
  const auto recorded = static_cast<int>(grades.grades.size());
  // Three grades of a finished cooking give index 3, one past the last phase; "failed:5,1" gives
  // 1, the phase of its second grade. The max keeps the index at 0 for a failed cooking with no
  // grades, which a caller can build without ReadTestGrades.
  GlobalVariables::creationPhaseIndex = grades.failed ? std::max(recorded - 1, 0) : recorded;
  QualityManager::qualities->clear();
  for (std::size_t phase = 0; phase < grades.grades.size(); ++phase) {
    // The grade's number is used directly as the Quality value, so the two must keep the same
    // numbering.
    QualityManager::qualities->push_back({static_cast<Quality>(grades.grades[phase]),
                                          PhaseNameOf(dish->creationPhases[phase].sceneName), ""});
  }
  EndScreenManager::failed = grades.failed;
  platform::DebugLog::Info("test end screen for " + dish->name);
  return platform::Status::Ok();
}

}  // namespace bistro
