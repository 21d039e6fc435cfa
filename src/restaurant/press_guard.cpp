/*
 * Disables the selected button and lets a timer call enable it again.
 */
#include "restaurant/press_guard.h"

#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "platform/input/selection.h"
#include "platform/ui/button.h"
#include "shell/timer.h"

namespace bistro {

void HoldOffSelectedButton(platform::Component& owner, float seconds) {
  platform::ScreenObject* selected = platform::Selection::current();
  platform::Button* button = selected ? selected->Find<platform::Button>() : nullptr;
  if (!button) return;
  button->SetEnabled(false);
  // Holds a Ref and tests it when the call fires, since the button may be gone by then.
  Timer::Schedule(&owner, seconds, [held = platform::Ref<platform::Button>(button)] {
    if (held) held->SetEnabled(true);
  });
}

}  // namespace bistro
