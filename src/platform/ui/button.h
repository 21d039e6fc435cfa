#pragma once

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// A button: a click (press and release on it) invokes onClick while it is interactable. A
/// button that is not interactable still takes the click it is given, so nothing behind it
/// gets it, and does nothing with it; a disabled button (SetEnabled(false)) takes no pointer
/// events at all. Its look is a tint on its tinted graphic: pressed while the pointer holds it,
/// disabled while it is not interactable. It also sinks while held: its object's scale eases to
/// `pressedScale` of its scale at the press within `pressSeconds` (in real time, so it answers in
/// a paused game too) and back on release. The object's own scale is the press's; animate a
/// parent or a child of a button to make it grow or pulse.
class Button : public ComponentOf<Button>, public PressHandler, public ClickHandler {
 public:
  GameEvent onClick;
  bool interactable = true;
  /// The graphic that shows the looks; empty means the first graphic on the button's object.
  Ref<Graphic> tintedGraphic;
  Color idleTint{1, 1, 1, 1};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  /// The scale factor the button sinks to while held; 1 keeps it still.
  float pressedScale = 0.92f;
  /// How long sinking (and rising again) takes.
  float pressSeconds = 0.08f;

  bool pressed() const { return pressed_; }

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
  /// Code may set `interactable` or the tinted graphic at any time; the look follows in the
  /// next update, and only a change re-tints.
  void OnUpdate() override;
  void OnPointerPress(const PointerEvent& event) override;
  void OnPointerRelease(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Graphic* LookTarget() const;
  void ShowLook();
  /// Moves the depth of the press a frame's step toward held or released.
  void FollowPress();
  /// Puts the object back at its scale from before the press.
  void Rise();
  void ShowDepth();

  bool pressed_ = false;
  // What the latest look was shown for.
  const Graphic* shownOn_ = nullptr;
  bool shownInteractable_ = true;
  /// 0 at rest, 1 sunk all the way.
  float depth_ = 0;
  /// The object's scale when the press began.
  Vec3 restScale_{1, 1, 1};
};

}  // namespace platform
