#pragma once

#include <functional>
#include <vector>

#include "platform/animation/clip_definition.h"

namespace platform {

class ScreenObject;

/// Carries out a clip event on the animated object; the content registry installs the one that
/// finds the component type and calls its operation.
using ClipEventHandler = std::function<void(ScreenObject& target, const ClipEvent& event)>;

/// The handler of every controller that has none of its own. Process-wide, not reset per run;
/// an empty handler makes events do nothing.
void SetDefaultClipEventHandler(ClipEventHandler handler);
const ClipEventHandler& DefaultClipEventHandler();

/// The events that playback passes when its state time moves from `from` to `to` seconds, in
/// the order it passes them: those whose time lies in [from, to), once per loop for a looping
/// clip. Event times are held within the clip, so one at or past the end of a clip that does
/// not loop is passed as playback moves past the end. Nothing is passed unless `to` > `from`.
std::vector<const ClipEvent*> EventsPassed(const ClipDefinition& clip, float from, float to);

}  // namespace platform
