#pragma once

namespace platform {

class ScreenObject;
class TriggerCollider;

enum class TriggerChange { Entered, Staying, Left };

/// Calls the TriggerListener components of `object` that are active and enabled, in component
/// order, with `other`. A listener that throws is logged as an error; the others still hear.
void TellTriggerListeners(ScreenObject& object, TriggerChange change, TriggerCollider& other);

}  // namespace platform
