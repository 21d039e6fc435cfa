#pragma once

#include "platform/animation/clip_definition.h"

namespace platform {

class ScreenObject;

/// The object a track writes: the animated object itself for an empty path, else the object at
/// the path below it ("Holder/Title"), active or not and however it came there (authored,
/// included from a template, made by code); nullptr when nothing is there. Playback and content
/// validation both ask it, so validation accepts exactly the tracks that playback writes.
ScreenObject* FindTrackTarget(const ScreenObject& animated, const ClipTrack& track);

/// Writes what the clip shows at `clipTime` onto the animated object and the objects its
/// tracks name below it. Tracks whose target is missing are skipped.
void ShowClipPicture(ScreenObject& animated, const ClipDefinition& clip, float clipTime);

}  // namespace platform
