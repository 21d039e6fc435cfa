#pragma once

#include <string_view>

#include "platform/content/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// What a tutorial does with the phase timer while its popup is open.
enum class PhaseTimer { Untouched, HeldWhileOpen };

/// What tells one mini-game's tutorial from another's.
struct TutorialDescription {
  /// The preference key that records the tutorial was shown ("CA" under it).
  std::string_view key;
  /// The popup, under "Canvas"; its exit button is "<popUp>/AnimationHolder/Body/ButtonExit".
  std::string_view popUp;
  /// Seconds from the scene's start to the popup.
  float popUpDelay = 0;
  PhaseTimer timer = PhaseTimer::Untouched;
  /// Logged when the popup is scheduled; empty for nothing.
  std::string_view startLog;
  /// Under "Canvas", the holder in the popup's picture where copies of the phase's own
  /// templates go (its food, its appliance); empty where the picture never changes.
  std::string_view versionPrefabHolder;
};

/// The first-visit tutorial of a mini-game: on the scene's first visit ever it saves its key at
/// once and opens its popup after a short delay; later visits deactivate its object. In a
/// practice run (practice_run) it saves its key only when the popup's exit button is pressed,
/// so a practice left before that shows it again next time. A tutorial that holds the phase
/// timer stops it just after the scene starts and, when the popup's exit button is first
/// pressed, counts again with one second given back, but only if nobody touched the timer
/// meanwhile. Concrete tutorials derive through TutorialOf.
class Tutorial : public platform::Component {
 public:
  /// The seconds a held timer is given back when the popup closes.
  static constexpr float kTimeGivenBack = 1;
  /// The timer is stopped this long after the scene starts.
  static constexpr float kHoldDelay = 0.05f;

  /// The root "Canvas"; found only when the tutorial is going to show.
  platform::Ref<platform::ScreenObject> canvas;

  /// Schedules the popup (and the timer's stop); the set-up calls it on the first visit.
  void StartTut();
  /// True from StartTut until the first press of the popup's exit button, while the popup is
  /// waiting to open or open.
  bool IsShowing() const;
  /// Pictures the phase being played: puts a copy of one of its templates (its food, its
  /// appliance) into the popup's holder, in place of the popup's own stand-in food
  /// ("Picture/Food" beside the holder). The copy only draws: its canvases and every component
  /// that would act (dragging, triggers, game logic) are removed. Nothing happens on a visit
  /// that shows no tutorial, or for an empty template.
  void PicturePhase(const platform::TemplateRef& prefab);

 protected:
  void OnCreate() override;

  virtual const TutorialDescription& description() const = 0;
  /// The class-wide state kept by TutorialOf.
  virtual void BecomeInstance() = 0;
  virtual void MarkDone() = 0;
  virtual platform::GameEvent& ClosedEvent() = 0;

 private:
  enum class Stage { Idle, Scheduled, Open, Closed };

  void HoldTimer();
  void OpenPopUp();
  void ExitPressed();
  void GiveTimeBack();
  platform::ScreenObject* PopUp() const;

  Stage stage = Stage::Idle;
  bool holdsTimer = false;
  /// The timer's touch count right after the tutorial stopped it.
  int touchesWhenHeld = 0;
};

}  // namespace bistro
