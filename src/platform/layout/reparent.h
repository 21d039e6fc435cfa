#pragma once

namespace platform {

class ScreenObject;

/// Moves the object to the end of `parent`'s children keeping its world position, rotation and
/// scale (ScreenObject::SetParent keeps the local placement, which for a UI object means its
/// anchored position). Use this, not SetParent followed by Transform writes, for UI objects:
/// it realigns the layout rectangle to the new parent before restoring the world placement.
void SetParentKeepingWorldPlacement(ScreenObject& object, ScreenObject& parent);

}  // namespace platform
