/*
 * Shows a popup on the first visit and leads it through the stages Scheduled, Open and Closed.
 * OnCreate either switches the object off or calls StartTut, whose timers stop the phase timer,
 * where the description asks for it, and open the popup. The exit button then gives the time back
 * and tells the listeners.
 */
#include "minigames/tutorials/tutorial.h"

#include <string>
#include <utility>

#include "minigames/mini_game_timer.h"
#include "platform/engine/engine.h"
#include "platform/layout/canvas.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/stored_value.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"
#include "shell/screens/menu_manager.h"
#include "shell/timer.h"

namespace bistro {
namespace {

// OnCreate checks only whether something is stored under the key and does not compare this value.
constexpr const char* kShownValue = "CA";
constexpr std::string_view kExitButton = "AnimationHolder/Body/ButtonExit";

// Destroys the canvases on the object and its active descendants.
void StripCanvases(platform::ScreenObject& object) {
  for (const auto& component : object.components()) {
    if (component->Is<platform::Canvas>() && component->alive()) platform::Destroy(*component);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    platform::ScreenObject& child = object.child(i);
    // An inactive child is skipped with its whole subtree, so a canvas on an active grandchild
    // below it remains.
    if (child.activeFlag()) StripCanvases(child);
  }
}

}  // namespace

void Tutorial::OnCreate() {
  BecomeInstance();
  const platform::StoredText shown{std::string(description().key)};
  if (shown.Stored()) {
    MarkDone();
    object().SetActiveFlag(false);
    return;
  }
  platform::Scene* scene = platform::Engine::Current().scenes().activeScene();
  canvas = scene ? scene->FindRoot("Canvas") : nullptr;
  StartTut();
  // Written when the popup is scheduled, not when it closes, so leaving the scene early still uses
  // up the first visit.
  shown.Write(kShownValue);
}

void Tutorial::StartTut() {
  const TutorialDescription& tutorial = description();
  if (!tutorial.startLog.empty()) platform::DebugLog::Info(tutorial.startLog);
  // Without a screen manager or a popup nothing would ever open, or end the timer's hold.
  MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
  if (!menus || !PopUp()) return;
  if (tutorial.timer == PhaseTimer::HeldWhileOpen) {
    Timer::Schedule(this, kHoldDelay, [this] { HoldTimer(); });
  }
  stage = Stage::Scheduled;
  // This timer belongs to the menus, not to the tutorial, so the callback holds a reference and
  // checks that the tutorial still exists.
  Timer::Schedule(menus, tutorial.popUpDelay, [self = platform::Ref<Tutorial>(this)] {
    if (self) self->OpenPopUp();
  });
}

bool Tutorial::IsShowing() const {
  if (stage == Stage::Scheduled) return true;
  const platform::ScreenObject* popUp = PopUp();
  // A popup hidden by other means than its exit button no longer counts as showing, even though
  // the stage is still Open.
  return stage == Stage::Open && popUp && popUp->activeInTree();
}

void Tutorial::HoldTimer() {
  // The order matters: the running state is read before the stop can change it, and the touch
  // count after it, so that the tutorial's own stop is not taken for someone else's.
  holdsTimer = MiniGameTimer::started;
  MiniGameTimer::StopTimer();
  touchesWhenHeld = MiniGameTimer::touches;
}

void Tutorial::OpenPopUp() {
  MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
  platform::ScreenObject* popUp = PopUp();
  if (!menus || !popUp) {
    // Leaving Scheduled makes IsShowing false; otherwise it would report a popup that never opens.
    stage = Stage::Idle;
    return;
  }
  platform::ScreenObject* exit = popUp->Find(kExitButton);
  if (auto* button = exit ? exit->Find<platform::Button>() : nullptr) {
    button->onClick.AddCallback([this] { ExitPressed(); }, this);
  }
  stage = Stage::Open;
  menus->ShowPopUpMenu(popUp);
}

void Tutorial::ExitPressed() {
  if (stage != Stage::Open) return;
  // The stage changes before the event, so a listener that asks IsShowing already gets false; a
  // second press is stopped by the check above.
  stage = Stage::Closed;
  GiveTimeBack();
  ClosedEvent().Invoke();
}

void Tutorial::GiveTimeBack() {
  // Clears the hold while reading it, so the time is given back at most once, and not at all if
  // the timer was not running when held.
  if (!std::exchange(holdsTimer, false)) return;
  // The game stopped, restarted or resumed the timer itself meanwhile: the pause is no longer
  // the tutorial's to end.
  if (MiniGameTimer::touches != touchesWhenHeld) return;
  MiniGameTimer::UnPauseAndAddTime(kTimeGivenBack);
}

// Call it after OnCreate, which sets the canvas on a first visit; without a canvas there is no
// holder and no copy is made.
void Tutorial::PlaceVersionCopy(const platform::TemplateRef& prefab) {
  platform::ScreenObject* holder =
      canvas ? canvas->Find(description().versionPrefabHolder) : nullptr;
  if (!holder || description().versionPrefabHolder.empty()) return;
  if (platform::ScreenObject* copy = prefab.Instantiate(*holder)) StripCanvases(*copy);
}

platform::ScreenObject* Tutorial::PopUp() const {
  return canvas ? canvas->Find(description().popUp) : nullptr;
}

}  // namespace bistro
