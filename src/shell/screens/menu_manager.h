#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/screen_object.h"
#include "shell/screens/dialogs.h"
#include "shell/screens/menu.h"
#include "shell/screens/pop_ups.h"
#include "shell/screens/rate_start_rules.h"
#include "shell/screens/save_notices.h"
#include "shell/screens/scene_changes.h"
#include "shell/screens/screen_contract.h"
#include "shell/screens/video_offers.h"

namespace bistro {

/// The screen manager of a scene, on its root object "Canvas": scene changes with the arriving
/// transition (and an interstitial), full-screen menus, animated popups, the message popup and
/// the yes/no dialogs, the button sounds and the coins-for-a-video offer. It looks its popups
/// and overlays up by the paths of screen_contract below its own object; on the home screen it
/// also decides whether the rate prompt opens, and on every screen it tells the player when
/// progress is not being saved. Each of these is a part of its own; the manager holds them and
/// takes the calls of the scenes' buttons and of the other components. Every wait is game time
/// on a routine of the manager, so a scene change ends it.
class MenuManager : public platform::ComponentOf<MenuManager> {
 public:
  /// The action of a button of the message popup or a dialog.
  using delegat = Dialogs::delegat;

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

  // Authored; the copy constructor copies each of them.
  /// The full-screen menu that is open; replaced by ShowMenu.
  platform::Ref<Menu> currentMenu;
  /// Deactivated, in order, when the manager starts.
  std::vector<platform::Ref<platform::ScreenObject>> disabledObjects;

  MenuManager() = default;
  /// A copy has the authored fields and parts of its own.
  MenuManager(const MenuManager& other)
      : ComponentOf(other),
        currentMenu(other.currentMenu),
        disabledObjects(other.disabledObjects) {}

  // Scene changes: see SceneChanges.
  void LoadScene(const std::string& levelName) { sceneChanges_.LoadScene(levelName); }
  void LoadSceneAsync(const std::string& levelName) { sceneChanges_.LoadSceneAsync(levelName); }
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
  bool TransitionLoadUnderWay() const { return sceneChanges_.TransitionLoadUnderWay(); }
  void StartLoading() { sceneChanges_.StartLoading(); }
  void ShowTransition() { sceneChanges_.ShowTransition(); }
  void BlackTransition() { sceneChanges_.BlackTransition(); }

  // Menus and popups: see PopUps.
  void ShowMenu(platform::ScreenObject* menu) { popUps_.ShowMenu(menu); }
  void CloseMenu(platform::ScreenObject* menu) { popUps_.CloseMenu(menu); }
  void ShowPopUpMenu(platform::ScreenObject* menu) { popUps_.ShowPopUpMenu(menu); }
  void ClosePopUpMenu(platform::ScreenObject* menu) { popUps_.ClosePopUpMenu(menu); }
  /// Activates `obj`, if there is one.
  void EnableObject(platform::ScreenObject* obj);
  /// Deactivates `obj`, if there is one.
  void DisableObject(platform::ScreenObject* obj);

  // Messages and dialogs: see Dialogs.
  /// Writes the message to the log only.
  void ShowMessage(const std::string& message);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText) {
    dialogs_.ShowPopUpMessageTitleText(messageTitleText);
  }
  void ShowPopUpMessage(const std::string& title, const std::string& messageText) {
    dialogs_.ShowPopUpMessage(title, messageText);
  }
  void ShowPopUpMessage(const std::string& title, const std::string& messageText,
                        delegat okaction) {
    dialogs_.ShowPopUpMessage(title, messageText, std::move(okaction));
  }
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
    dialogs_.ShowPopUpDialog(screen_contract::kPopUpDialog, dialogTitleText, dialogMessageText);
  }
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText,
                       delegat yes, delegat no) {
    dialogs_.ShowPopUpDialog(screen_contract::kPopUpDialog, dialogTitleText, dialogMessageText,
                             std::move(yes), std::move(no));
  }
  /// The same two forms on the no-coins dialog.
  void ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                              const std::string& dialogMessageText) {
    dialogs_.ShowPopUpDialog(screen_contract::kPopUpDialogNoCoins, dialogTitleText,
                             dialogMessageText);
  }
  void ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                              const std::string& dialogMessageText, delegat yes, delegat no) {
    dialogs_.ShowPopUpDialog(screen_contract::kPopUpDialogNoCoins, dialogTitleText,
                             dialogMessageText, std::move(yes), std::move(no));
  }

  // Advertising: see VideoOffers.
  void ShowVideoNotReadyPopUp() { videoOffers_.ShowVideoNotReadyPopUp(); }
  void WatchVideoForCoins() { videoOffers_.WatchVideoForCoins(); }
  /// Opens the ads manager's privacy policy address with the URL opener, which refuses
  /// anything but a web address and logs why.
  void OpenPPLink();

  // Button sounds, through the sound manager; nothing plays without one.
  void Play_ButtonClick();
  void PlayButtonClick();
  void PlayButtonClick2();
  void PlayButtonClick3();
  void Play_CashRegisterCloseSound();

  /// Remembers that the player declined to rate: see RateStartRules.
  void RateNoThanks() { rateStartRules_.RateNoThanks(); }

 protected:
  void OnStart() override;

 private:
  SceneChanges sceneChanges_{*this};
  PopUps popUps_{*this, currentMenu};
  Dialogs dialogs_{*this, popUps_};
  VideoOffers videoOffers_{*this, dialogs_};
  RateStartRules rateStartRules_{*this, popUps_};
  SaveNotices saveNotices_{*this, dialogs_, sceneChanges_};
};

}  // namespace bistro
