#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_handlers.h"

namespace bistro {

/// On a phase row of the end screen: while the row is pressed, and for kLingerSeconds after,
/// the row shows its text "Reason" (what its grade came from) under "NameOfPhase", which moves
/// up to make room. A row whose reason is empty shows nothing more. The row's own graphic must
/// catch touches; a drag of the list still scrolls it.
class RowReason : public platform::ComponentOf<RowReason>, public platform::PressHandler {
 public:
  static constexpr float kLingerSeconds = 2.5f;
  /// How far the name moves up while the reason shows, in canvas units.
  static constexpr float kNameLift = 22;

 protected:
  void OnPointerPress(const platform::PointerEvent& event) override;
  void OnPointerRelease(const platform::PointerEvent& event) override;

 private:
  void Show(bool show);

  bool showing_ = false;
  /// Counts the presses, so a hide waits for the row's latest release.
  unsigned presses_ = 0;
};

}  // namespace bistro
