/*
 * Writes a clip's sampled values onto screen objects. For each track it finds the target object,
 * samples the value at the clip time and hands it to the setter for the track's property.
 * Transform and active flag are set on the object itself, while colour, alpha and fill go to its
 * live components that implement the matching target interface.
 */
#include "platform/animation/clip_picture.h"

#include <array>

#include "platform/animation/animated_property.h"
#include "platform/animation/clip_sampling.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

using Channels = std::array<float, 4>;

Vec3 AsVec3(const Channels& v) {
  return {v[0], v[1], v[2]};
}

/// Calls `write` on every component of the object that implements the target interface.
template <class Target, class Write>
void ForEachTarget(ScreenObject& object, Write write) {
  for (const auto& component : object.components()) {
    if (component->Is<Target>() && component->alive())
      write(*dynamic_cast<Target*>(component.get()));
  }
}

void WriteColor(ScreenObject& target, Color color) {
  ForEachTarget<ColorAnimationTarget>(target, [&](auto& t) { t.SetAnimatedColor(color); });
}

// Reads each component's own colour back first, so components with different colours keep them and
// only alpha changes.
void WriteAlpha(ScreenObject& target, float alpha) {
  ForEachTarget<ColorAnimationTarget>(target, [&](auto& t) {
    Color color = t.animatedColor();
    color.a = alpha;
    t.SetAnimatedColor(color);
  });
}

void WriteTrack(ScreenObject& target, TrackProperty property, const Channels& v) {
  Transform& transform = target.transform();
  switch (property) {
    case TrackProperty::Position:
      return transform.SetLocalPosition(AsVec3(v));
    case TrackProperty::Scale:
      return transform.SetLocalScale(AsVec3(v));
    case TrackProperty::Rotation:
      return transform.SetLocalRotationDegrees(AsVec3(v));
    case TrackProperty::Color:
      return WriteColor(target, {v[0], v[1], v[2], v[3]});
    case TrackProperty::Alpha:
      return WriteAlpha(target, v[0]);
    case TrackProperty::Fill:
      return ForEachTarget<FillAnimationTarget>(target, [&](auto& t) { t.SetAnimatedFill(v[0]); });
    case TrackProperty::Active:
      // A float channel becomes a flag at the midpoint: 0.5 activates the object, 0.49 deactivates
      // it.
      return target.SetActiveFlag(v[0] >= 0.5f);
  }
}

}  // namespace

ScreenObject* FindTrackTarget(const ScreenObject& animated, const ClipTrack& track) {
  return animated.Find(track.path);
}

void ShowClipPicture(ScreenObject& animated, const ClipDefinition& clip, float clipTime) {
  // Tracks are written in clip order, so a Color track after an Alpha track on the same object
  // sets alpha again.
  for (const ClipTrack& track : clip.tracks) {
    if (ScreenObject* target = FindTrackTarget(animated, track)) {
      WriteTrack(*target, track.property, SampleTrack(track, clipTime));
    }
  }
}

}  // namespace platform
