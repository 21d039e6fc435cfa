#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/culture.h"
#include "platform/device/local_date_time.h"

namespace platform {

/// The value in the culture's general date and time pattern (short date, a space, long time).
/// Expects a valid value.
std::string FormatGeneral(const LocalDateTime& value, const Culture& culture);

/// Reads text written by FormatGeneral with the same culture. Strict: anything else, including
/// a date that does not exist, gives nullopt.
std::optional<LocalDateTime> ParseGeneral(std::string_view text, const Culture& culture);

}  // namespace platform
