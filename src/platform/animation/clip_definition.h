#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/operation_arg.h"

namespace platform {

/// What a track of a clip drives on its target object.
enum class TrackProperty {
  Position,  // local position: x, y, z
  Scale,     // local scale: x, y, z
  Rotation,  // local Euler angles in degrees: x, y, z
  Color,     // colour of the object's colour targets: r, g, b, a
  Alpha,     // alpha of the object's colour targets, the rest of the colour kept: a
  Fill,      // fill amount of the object's fill targets: amount
  Active,    // the object's own active flag: 1 active, 0 inactive
};

/// One key of a track. `value` holds as many channels as the property has (see TrackProperty),
/// from the first; the others are ignored.
struct ClipKey {
  float time = 0;  // seconds from the start of the clip
  std::array<float, 4> value{};
};

/// Keys on one property of one object. Values between keys are interpolated linearly, except
/// Active, which holds each key's value until the next key.
struct ClipTrack {
  /// The target as an ObjectPath below the animated object ("Body/Star1"); empty for the
  /// animated object itself.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// In increasing time.
  std::vector<ClipKey> keys;
};

/// A call made when playback passes a time of the clip: the public operation `operation` of
/// the component of type `component` on the animated object (or the object `path` names below
/// it), with an optional argument.
struct ClipEvent {
  float time = 0;  // seconds from the start of the clip
  std::string component;
  std::string operation;
  OperationArg argument;
  /// The target as an ObjectPath below the animated object; empty for the animated object.
  std::string path;
};

/// A key-framed clip, shared by every controller that plays it. A clip that does not loop
/// holds its last picture once it has played through.
struct ClipDefinition {
  std::string name;
  /// Seconds; a clip of length 0 is a single picture that has ended as soon as it starts.
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  /// In any order.
  std::vector<ClipEvent> events;
};

}  // namespace platform
