#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/status.h"

namespace bistro {

/// The scene that shows the grades.
inline constexpr const char* kEndScreenScene = "EndGameScreen";

/// The records an end screen opened on its own shows: one grade (1 Failed to 5 Perfect) per
/// phase of the dish, in order, and whether the cooking failed.
struct TestGrades {
  bool failed = false;
  std::vector<int> grades;
};

/// Reads "5,4,3" or "failed:5,1"; absent, with `error` saying why, for anything else.
std::optional<TestGrades> ReadTestGrades(const std::string& text, std::string& error);

/// Makes the catalogue dish `dishName` the cooking the end screen shows, as if its phases had
/// left the records `grades` (each named after its phase's mini-game, in the dish's order): a
/// finished cooking gives one grade per phase, a failed one at most that many. Returns an
/// error naming --dish or --grades for a dish the catalogue lacks or a list that does not fit.
platform::Status PrepareEndScreenDish(const std::string& dishName, const TestGrades& grades);

}  // namespace bistro
