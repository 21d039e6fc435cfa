/*
 * Opens a help popup once per stored key and tells listeners when the player leaves it. OnCreate
 * either deactivates the object, when the key exists, or has StartTut schedule the popup; stage
 * then moves from Scheduled to Open to Closed, and IsShowing reads it so that mini-games can
 * refuse taps. Where the description asks for it, HoldTimer stops the phase timer and ExitPressed
 * gives it back before the closed event is raised. PicturePhase separately fills the popup with a
 * template copy stripped down to what draws.
 */
#include "minigames/tutorials/tutorial.h"

#include <string>
#include <utility>

#include "common/timer.h"
#include "cooking/practice_run.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_flow.h"
#include "platform/animation/animation_controller.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_group.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/stored_value.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/graphic.h"
#include "shell/screens/menu_manager.h"

namespace bistro {
namespace {

constexpr const char* kShownValue = "CA";
constexpr std::string_view kExitButton = "AnimationHolder/Body/ButtonExit";

constexpr std::string_view kStandInFood = "Picture/Food";

platform::StoredText ShownKey(const TutorialDescription& tutorial) {
  return platform::StoredText{std::string(tutorial.key)};
}

void Remove(platform::Component& component) {
  component.SetEnabled(false);  // it never starts
  platform::Destroy(component);
}

// Destroys the canvases on the object and its active descendants.
void StripCanvases(platform::ScreenObject& object) {
  for (const auto& component : object.components()) {
    if (component->Is<platform::Canvas>() && component->alive()) Remove(*component);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    platform::ScreenObject& child = object.child(i);
    if (child.activeFlag()) StripCanvases(child);
  }
}

// What a picture keeps: what draws, what places it and what animates its looks.
bool Draws(const platform::Component& component) {
  return component.Is<platform::Graphic>() || component.Is<platform::LayoutRect>() ||
         component.Is<platform::LayoutGroup>() || component.Is<platform::ClipArea>() ||
         component.Is<platform::AnimationController>();
}

// Destroys every other component on the object and below it.
void StripActions(platform::ScreenObject& object) {
  for (const auto& component : object.components()) {
    if (component->alive() && !Draws(*component)) Remove(*component);
  }
  // Inactive children are stripped too, unlike in StripCanvases, so they bring no acting component
  // along if they are activated later.
  for (std::size_t i = 0; i < object.childCount(); ++i) StripActions(object.child(i));
}

}  // namespace

void Tutorial::OnCreate() {
  BecomeInstance();
  const platform::StoredText shown = ShownKey(description());
  if (shown.Stored()) {
    MarkDone();
    object().SetActiveFlag(false);
    return;
  }
  canvas = SceneCanvas();
  StartTut();
  // A practice run counts the tutorial as seen only once the player has closed it.
  if (!practice_run::Active()) shown.Write(kShownValue);
}

void Tutorial::StartTut() {
  const TutorialDescription& tutorial = description();
  if (!tutorial.startLog.empty()) platform::DebugLog::Info(tutorial.startLog);
  // Without a screen manager or a popup nothing would ever open, or end the timer's hold.
  MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
  // Returning here leaves the stage Idle, so IsShowing is false and taps are not held back for a
  // popup that cannot open.
  if (!menus || !PopUp()) return;
  if (tutorial.timer == PhaseTimer::HeldWhileOpen) {
    Timer::Schedule(this, kHoldDelay, [this] { HoldTimer(); });
  }
  stage = Stage::Scheduled;
  // This timer is scheduled on the screen manager, not on the tutorial, so it may fire after the
  // tutorial is gone; hence the checked Ref.
  Timer::Schedule(menus, tutorial.popUpDelay, [self = platform::Ref<Tutorial>(this)] {
    if (self) self->OpenPopUp();
  });
}

bool Tutorial::IsShowing() const {
  if (stage == Stage::Scheduled) return true;
  const platform::ScreenObject* popUp = PopUp();
  return stage == Stage::Open && popUp && popUp->activeInTree();
}

void Tutorial::HoldTimer() {
  // Read before the stop, so a timer that was not running is not set going on exit. The touch
  // count is read after it, so the tutorial's own stop does not pass for someone else's.
  holdsTimer = MiniGameTimer::started;
  MiniGameTimer::StopTimer();
  touchesWhenHeld = MiniGameTimer::touches;
}

void Tutorial::OpenPopUp() {
  MenuManager* menus = canvas ? canvas->Find<MenuManager>() : nullptr;
  platform::ScreenObject* popUp = PopUp();
  if (!menus || !popUp) {
    // Leaving Scheduled matters: otherwise IsShowing would stay true and the mini-game would go on
    // refusing taps.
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
  // Set first, so a second press is ignored and listeners of the closed event already see
  // IsShowing as false.
  stage = Stage::Closed;
  if (practice_run::Active()) ShownKey(description()).Write(kShownValue);
  GiveTimeBack();
  ClosedEvent().Invoke();
}

void Tutorial::GiveTimeBack() {
  // Clears the hold as it reads it, so the time is given back at most once.
  if (!std::exchange(holdsTimer, false)) return;
  // The game stopped, restarted or resumed the timer itself meanwhile: the pause is no longer
  // the tutorial's to end.
  if (MiniGameTimer::touches != touchesWhenHeld) return;
  MiniGameTimer::UnPauseAndAddTime(kTimeGivenBack);
}

void Tutorial::PicturePhase(const platform::TemplateRef& prefab) {
  // OnCreate sets canvas only on a visit that shows the tutorial, so on later visits the holder is
  // null and nothing is built.
  platform::ScreenObject* holder =
      canvas ? canvas->Find(description().versionPrefabHolder) : nullptr;
  if (!holder || description().versionPrefabHolder.empty() || prefab.empty()) return;
  platform::ScreenObject* copy = prefab.Instantiate(*holder);
  if (!copy) return;
  StripCanvases(*copy);
  StripActions(*copy);
  platform::ScreenObject* picture = holder->parent();
  platform::ScreenObject* standIn = picture ? picture->Find(kStandInFood) : nullptr;
  if (standIn) standIn->SetActiveFlag(false);
}

platform::ScreenObject* Tutorial::PopUp() const {
  return canvas ? canvas->Find(description().popUp) : nullptr;
}

}  // namespace bistro
