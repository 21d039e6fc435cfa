#pragma once

#include "platform/core/component.h"

namespace bistro {

/// Switches off the button of the user interface's selected object (the one just pressed) and
/// on again `seconds` later on a delayed call of `owner`, so a quick second press on it is
/// ignored. Does nothing when no object is selected or the selected one has no button.
void HoldOffSelectedButton(platform::Component& owner, float seconds);

}  // namespace bistro
