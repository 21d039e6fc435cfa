/*
 * Formats a float through fmt's default presentation, with no fixed precision.
 */
#include "dragkit/log_text.h"

#include <fmt/format.h>

namespace bistro {

std::string LogNumber(float value) {
  return fmt::format("{}", value);
}

}  // namespace bistro
