#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Puts a scene's main controls on the side a left thumb reaches while the left-handed setting
/// is on: each of `controls` gets the mirror image of its authored place in its parent (its
/// anchors, pivot and offset flipped left for right), so the layout as authored is the
/// right-handed one. Only places move: pictures and texts are never flipped. It places them as
/// it starts, before the controls' own start steps read where they rest, so it belongs on an
/// object ahead of them in the scene.
class LeftHandedLayout : public platform::ComponentOf<LeftHandedLayout> {
 public:
  std::vector<platform::Ref<platform::ScreenObject>> controls;

 protected:
  void OnStart() override;
};

/// Flips a rectangle's place in its parent left for right: applying it twice gives the place
/// back.
void MirrorHorizontally(platform::ScreenObject& object);

}  // namespace bistro
