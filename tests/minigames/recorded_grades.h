#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cooking/quality.h"
#include "cooking/quality_manager.h"

namespace minigame_testing {

/// The grades recorded so far, in order; each record must name the phase `phaseName`.
inline std::vector<bistro::Quality> RecordedGrades(std::string_view phaseName) {
  std::vector<bistro::Quality> grades;
  for (const auto& record : bistro::QualityManager::qualities.get()) {
    EXPECT_EQ(record.phaseName, phaseName);
    grades.push_back(record.quality);
  }
  return grades;
}

}  // namespace minigame_testing
