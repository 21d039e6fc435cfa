#pragma once

#include <string>
#include <variant>

#include "platform/core/ref.h"

namespace platform {

class ScreenObject;

/// The argument an authored listener or animation event passes to a public operation.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string, Ref<ScreenObject>>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

std::string_view ArgKindName(ArgKind kind);

}  // namespace platform
