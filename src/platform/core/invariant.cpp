/*
 * Logs a failed condition as an error and returns the condition for the caller to act on.
 */
#include "platform/core/invariant.h"

#include <string>

#include "platform/log/debug_log.h"

namespace platform {

bool CheckInvariant(bool condition, std::string_view message) {
  if (!condition) DebugLog::Error("invariant broken: " + std::string(message));
  return condition;
}

}  // namespace platform
