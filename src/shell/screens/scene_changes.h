#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// The screen manager's scene changes: plain loads, which refuse an empty name, and transition
/// loads, which show the arriving transition first (and an interstitial, when asked), leave
/// every check to the scene system, and take the cover away again when the scene does not load.
/// A transition load asked for while another one is under way is ignored (and logged).
class SceneChanges {
 public:
  enum class Interstitial { None, Shown };

  /// `owner` is the screen manager: its object holds the overlays, and its routines the loads.
  explicit SceneChanges(platform::Component& owner) : owner_(owner) {}
  SceneChanges(const SceneChanges&) = delete;
  SceneChanges& operator=(const SceneChanges&) = delete;

  void LoadScene(const std::string& levelName);
  void LoadSceneAsync(const std::string& levelName);
  /// The transition, then the load; to run on a routine of the owner.
  platform::Routine TransitionLoad(std::string sceneName, Interstitial interstitial);
  /// True from the start of a transition load until its scene has replaced this one or the
  /// load was given up.
  bool TransitionLoadUnderWay() const { return !transitionLoadUnderWay.expired(); }

  /// Shows the loading overlay from the start of its "Arriving" state.
  void StartLoading();
  /// Activates the arriving transition and fires its "Show".
  void ShowTransition();
  /// Fires "Show" on the black transition, which stays as active as it is.
  void BlackTransition();

 private:
  /// The mark of a new transition load to `sceneName`, which it holds while it runs; none while
  /// another one is under way.
  std::shared_ptr<const std::string> BeginTransitionLoad(const std::string& sceneName);
  void HideTransition();
  platform::ScreenObject* Below(std::string_view path) const { return owner_.object().Find(path); }
  platform::AnimationController* ControllerAt(std::string_view path) const;

  platform::Component& owner_;
  /// The scene name held by the transition load under way; it expires when that routine ends,
  /// however it ends.
  std::weak_ptr<const std::string> transitionLoadUnderWay;
};

}  // namespace bistro
