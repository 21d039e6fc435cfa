#pragma once

namespace bistro {

/// The integer parameter of an animation controller that the kit's effects step.
inline constexpr const char* kCounterParameter = "Counter";

}  // namespace bistro
