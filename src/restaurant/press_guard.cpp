/*
 * Swallows quick repeat presses: the buttons are gathered and switched off at once, then one
 * delayed call switches the same list on again.
 */
#include "restaurant/press_guard.h"

#include <algorithm>
#include <vector>

#include "common/timer.h"
#include "platform/core/ref.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"

namespace bistro {

void HoldOffSelectedButton(platform::Component& owner, float seconds,
                           std::initializer_list<platform::ScreenObject*> alsoOff) {
  std::vector<platform::Ref<platform::Button>> held;
  const auto holdOff = [&held](platform::ScreenObject* object) {
    platform::Button* button = object ? object->Find<platform::Button>() : nullptr;
    // A button that is both selected and listed in alsoOff is held once.
    if (!button || std::find(held.begin(), held.end(), button) != held.end()) return;
    button->SetEnabled(false);
    held.emplace_back(button);
  };
  holdOff(platform::GameRun::Current().selection().current());
  for (platform::ScreenObject* object : alsoOff) holdOff(object);
  if (held.empty()) return;
  // The call keeps its own copy of the list and tests each handle, as a button may be gone by
  // then.
  Timer::Schedule(&owner, seconds, [held] {
    for (const platform::Ref<platform::Button>& button : held) {
      if (button) button->SetEnabled(true);
    }
  });
}

}  // namespace bistro
