#pragma once

#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// An area that reports the press and the release of a pointer: onPress when a pointer goes
/// down on it, onRelease when that pointer lifts, wherever it is by then. It needs a graphic
/// that catches touches on its object or below it.
class PressArea : public ComponentOf<PressArea>, public PressHandler {
 public:
  GameEvent onPress;
  GameEvent onRelease;

  /// True between a press and its release.
  bool held() const { return held_; }

 protected:
  void OnActivated() override { held_ = false; }
  void OnPointerPress(const PointerEvent& event) override;
  void OnPointerRelease(const PointerEvent& event) override;

 private:
  bool held_ = false;
};

}  // namespace platform
