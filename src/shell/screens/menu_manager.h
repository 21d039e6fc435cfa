#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"
#include "shell/screens/menu.h"
#include "shell/screens/pending_hides.h"
#include "shell/screens/screen_contract.h"

namespace bistro {

/// The screen manager of a scene, on its root object "Canvas": scene changes with the arriving
/// transition (and an interstitial), full-screen menus, animated popups, the message popup and
/// the yes/no dialogs, the button sounds and the coins-for-a-video offer. It looks its popups
/// and overlays up by the paths of screen_contract below its own object; on the home screen it
/// also decides whether the rate prompt opens. Every wait is game
/// time on a routine of the manager, so a scene change ends it.
class MenuManager : public platform::ComponentOf<MenuManager> {
 public:
  /// The action of a button of the message popup or a dialog.
  using delegat = std::function<void()>;

  /// From `ClosePopUpMenu` until the popup is deactivated.
  static constexpr float kPopUpHideDelay = 1.3f;
  /// From the start of the transition until a transition load.
  static constexpr float kTransitionTime = 1.3f;
  /// The transition load with an interstitial: the wait before asking for it, then after it.
  static constexpr float kTimeBeforeInterstitial = 1.0f;
  static constexpr float kTimeAfterInterstitial = 0.3f;
  /// Paid for every video of the coins offer that earns its reward.
  static constexpr int kCoinsForVideo = 100;
  /// What every "video not ready" message says below its title.
  static constexpr const char* kVideoNotReadyText =
      "There is no video to watch right now. Please try again soon.";

  /// The full-screen menu that is open; replaced by ShowMenu.
  platform::Ref<Menu> currentMenu;
  /// Deactivated, in order, when the manager starts.
  std::vector<platform::Ref<platform::ScreenObject>> disabledObjects;

  // Scene changes. The plain loads refuse an empty name; the transition loads leave every
  // check to the scene system, and take the cover away again when the scene does not load.
  // A transition load asked for while another one is under way is ignored (and logged).
  void LoadScene(const std::string& levelName);
  void LoadSceneAsync(const std::string& levelName);
  /// The transition, then the load kTransitionTime later.
  void LoadSceneWithComingTransition(const std::string& sceneName);
  /// The transition, the interstitial kTimeBeforeInterstitial later, then the load after
  /// kTimeAfterInterstitial more.
  void LoadSceneWithComingTransitionAndInterstitial(const std::string& sceneName);
  /// The routines of the two loads above; starting one on the manager is the same call.
  platform::Routine LoadSceneWithComingTransitionC(std::string sceneName);
  platform::Routine LoadSceneWithComingTransitionAndInterstitialC(std::string sceneName);
  /// True from the start of a transition load until its scene has replaced this one or the
  /// load was given up: another transition load asked for meanwhile would be refused.
  bool TransitionLoadUnderWay() const { return !transitionLoadUnderWay.expired(); }
  /// Shows the loading overlay from the start of its "Arriving" state.
  void StartLoading();
  /// Activates the arriving transition and fires its "Show".
  void ShowTransition();
  /// Fires "Show" on the black transition, which stays as active as it is.
  void BlackTransition();

  // Menus and popups; a missing object is ignored.
  /// Closes and deactivates the current menu, then opens `menu` and makes it the current one.
  void ShowMenu(platform::ScreenObject* menu);
  /// Closes and deactivates `menu` at once; the current menu stays recorded.
  void CloseMenu(platform::ScreenObject* menu);
  /// Activates and opens the popup; a hide still waiting for it is cancelled.
  void ShowPopUpMenu(platform::ScreenObject* menu);
  /// Closes the popup and deactivates it kPopUpHideDelay later.
  void ClosePopUpMenu(platform::ScreenObject* menu);
  void EnableObject(platform::ScreenObject* obj);
  void DisableObject(platform::ScreenObject* obj);

  // Messages and dialogs. Each fills the popup's texts, replaces the code listeners of its
  // buttons (authored ones stay) and opens it; none closes it by itself.
  /// Writes the message to the log only.
  void ShowMessage(const std::string& message);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText);
  /// The message popup with an OK that closes it.
  void ShowPopUpMessage(const std::string& title, const std::string& messageText);
  /// The message popup with an OK that runs `okaction`.
  void ShowPopUpMessage(const std::string& title, const std::string& messageText, delegat okaction);
  /// The yes/no dialog with buttons that only do what is authored on them.
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText,
                       delegat yes, delegat no);
  /// The same two forms on the no-coins dialog.
  void ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                              const std::string& dialogMessageText);
  void ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                              const std::string& dialogMessageText, delegat yes, delegat no);

  // Advertising.
  /// Tells the player that no video is ready and asks the networks again.
  void ShowVideoNotReadyPopUp();
  /// Offers kCoinsForVideo coins for a rewarded video. Yes with a video ready plays it, and
  /// every video that earns its reward pays once; without one the player is told so. Yes leaves
  /// the dialog open; no closes it.
  void WatchVideoForCoins();
  /// Opens the ads manager's privacy policy address with the URL opener, which refuses
  /// anything but a web address and logs why.
  void OpenPPLink();

  // Button sounds, through the sound manager; nothing plays without one.
  void Play_ButtonClick();
  void PlayButtonClick();
  void PlayButtonClick2();
  void PlayButtonClick3();
  void Play_CashRegisterCloseSound();

  /// Remembers that the player declined to rate: the home screen's rate-us object stays hidden
  /// from the next start on.
  void RateNoThanks();

 protected:
  void OnStart() override;

 private:
  enum class Interstitial { None, Shown };

  platform::Routine TransitionLoad(std::string sceneName, Interstitial interstitial);
  /// The mark of a new transition load to `sceneName`, which it holds while it runs; none while
  /// another one is under way.
  std::shared_ptr<const std::string> BeginTransitionLoad(const std::string& sceneName);
  platform::Routine HidePopUp(platform::Ref<platform::ScreenObject> menu);
  void HideTransition();
  void ShowPopUpDialogOn(const PopUpPaths& dialog, const std::string& title,
                         const std::string& question);
  void BindDialogButtons(const PopUpPaths& dialog, delegat yes, delegat no);
  void ShowVideoNotReadyMessage();
  /// Tells the player that the video just ended paid nothing.
  void ShowNoRewardMessage();
  void WatchVideoYes();
  /// On the home screen: hides the rate buttons the player is done with and opens the rate
  /// prompt once enough program starts have been counted since it last opened.
  void ApplyRateStartRules();
  /// Tells the player when progress is not being saved: on the run's first home screen when the
  /// store cannot save at all, and once for each spell of failing saves, on the screen where it
  /// began or, from a mini-game or a screen on its way out, on the next screen outside one.
  void ListenToSaves(bool home);
  platform::Routine TellProgressNotSavedSoon();
  void TellProgressNotSaved();

  platform::ScreenObject* Below(std::string_view path) const { return object().Find(path); }
  void WriteText(const std::string& path, const std::string& text) const;
  /// Replaces the code listeners of the button at `path` with `action`, if there is an action.
  void BindButton(const std::string& path, delegat action);
  platform::AnimationController* ControllerAt(std::string_view path) const;

  PendingHides pendingHides;
  /// The scene name held by the transition load under way; it expires when that routine ends,
  /// however it ends.
  std::weak_ptr<const std::string> transitionLoadUnderWay;
};

}  // namespace bistro
