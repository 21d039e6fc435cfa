#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace bistro {

/// Small effects on its own object, for content events: remove it, switch its draggable item,
/// play an animation state, step the animation counter, fade its image in or out.
///
/// A fade started while another fade of the same object runs (from this component or another
/// of this kind on the object) stops the running one, so the object ends as the newest fade
/// leaves it.
class OtherBasicEffects : public platform::ComponentOf<OtherBasicEffects> {
 public:
  /// The last counter value written by IncreaseAnimatorCounter.
  int tempAnimCounter = 0;
  /// The image on the same object, taken by the fades.
  platform::Ref<platform::Image> tmpImage;
  /// The change of a fade per fixed step: (0, 0, 0, amount).
  platform::Color tmpColor{0, 0, 0, 0};

  void Effect_Destroy();
  /// The item's dragging, its collider, its body and its targets' colliders on or off.
  void Effect_EnableDragableItem(bool enabled);
  void Effect_PlayAnimation(const std::string& animStateName);
  void IncreaseAnimatorCounter();
  /// Shows the object and fades its image in from transparent white, `ammount` alpha per step.
  void Effect_SoftAppear(float ammount);
  /// Shows the object and fades its image out from opaque white; then hides the object and
  /// leaves the image opaque white, ready for a later fade in.
  void Effect_SoftDisappear(float ammount);

 private:
  void StartFade(float alpha, float ammount);
  void StopFadesOfObject();
  platform::Routine CSoftAppear();
  platform::Routine CSoftDissapear();

  platform::RoutineId fade_ = 0;
};

}  // namespace bistro
