/*
 * Walks an object tree and reports the clip tracks whose target cannot be found. CheckTrackPaths
 * looks at an object's components and then recurses into its children, handing each
 * AnimationController to CheckController, which tries every track with FindTrackTarget.
 */
#include "platform/content/track_paths.h"

#include "platform/animation/animation_controller.h"
#include "platform/animation/clip_picture.h"
#include "platform/content/json_file.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

void CheckController(const ScreenObject& object, const AnimationController& controller,
                     ContentErrors& errors) {
  // A controller without a definition is passed over: errors below are filed under the
  // definition's name, so it must not be null there.
  if (!controller.definition) return;
  for (const ClipDefinition* clip : controller.clips()) {
    for (const ClipTrack& track : clip->tracks) {
      if (FindTrackTarget(object, track)) continue;
      errors.Add(controller.definition->name, JsonPointer("/clips", clip->name),
                 "no object at \"" + track.path + "\" below \"" + object.name() +
                     "\", whose controller plays this clip");
    }
  }
}

}  // namespace

void CheckTrackPaths(const ScreenObject& root, ContentErrors& errors) {
  for (const auto& component : root.components()) {
    if (const auto* controller = dynamic_cast<const AnimationController*>(component.get())) {
      CheckController(root, *controller, errors);
    }
  }
  for (std::size_t i = 0; i < root.childCount(); ++i) CheckTrackPaths(root.child(i), errors);
}

}  // namespace platform
