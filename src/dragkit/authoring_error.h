#pragma once

#include <stdexcept>
#include <string>

namespace bistro {

// The kit's authoring errors: a component of the kit that finds its object or scene authored
// wrongly raises one of these; the engine logs it as an error and only the callback that raised
// it stops. `bistro validate` reports the same messages ahead of time.
inline constexpr const char* kNoTopLimitMessage =
    "There is no 'TopLimit' game object on the scene!";
inline constexpr const char* kNoTargetConditionMessage =
    "You are missing a TargetCondition component";
inline constexpr const char* kNoImageMessage = "Image component is missing!";
inline constexpr const char* kEnterTriggerForTimeMessage =
    "effectTriggerEnum should be set OnTriggerStay or OnRub for this effect";
inline constexpr const char* kNoAnimationControllerMessage =
    "BasicEffects_AnimatorStateManager has no animation controller set and none on its object!";

/// What the kit raises on an authoring error.
class AuthoringError : public std::runtime_error {
 public:
  explicit AuthoringError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace bistro
