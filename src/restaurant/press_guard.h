#pragma once

#include <initializer_list>

#include "platform/core/component.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Switches off the button of the user interface's selected object (the one just pressed) and
/// those of `alsoOff` (the other looks of the same control, which may show in its place), and
/// on again `seconds` later on a delayed call of `owner`, so a quick second press on any of
/// them is ignored. Objects that are absent or carry no button are skipped.
void HoldOffSelectedButton(platform::Component& owner, float seconds,
                           std::initializer_list<platform::ScreenObject*> alsoOff = {});

}  // namespace bistro
