#pragma once

#include <cstdint>
#include <string_view>

namespace bistro {

/// The grade of a cooking step. There is no 0: screens show grade g with their child g − 1.
enum class Quality : std::int32_t { Failed = 1, OK = 2, Good = 3, Great = 4, Perfect = 5 };

/// "Failed", "OK", "Good", "Great" or "Perfect", as the progress log writes grades.
std::string_view QualityName(Quality quality);

}  // namespace bistro
