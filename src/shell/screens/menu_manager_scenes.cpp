/*
 * Loads scenes for the manager, at once, asynchronously or behind a transition, and drives the
 * loading and transition overlays. The transition loads are routines that show the cover, wait,
 * then load; if the load is refused they take the cover away. The plain loads only log a refusal.
 */
#include "ads/ads_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

using namespace screen_contract;

namespace {

platform::SceneSystem& Scenes() {
  return platform::Engine::Current().scenes();
}

// An empty name is logged and refused here, before the scene system is asked.
bool HasLevelName(const std::string& levelName) {
  if (!levelName.empty()) return true;
  platform::DebugLog::Info("Can't load scene: Level name to set");
  return false;
}

}  // namespace

void MenuManager::LoadScene(const std::string& levelName) {
  if (!HasLevelName(levelName)) return;
  if (platform::Status started = Scenes().LoadScene(levelName); !started) {
    platform::DebugLog::Info("Can't load scene: " + started.message());
  }
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
  if (!HasLevelName(levelName)) return;
  const auto progress = Scenes().LoadSceneAsync(levelName);
  if (!progress->started)
    platform::DebugLog::Info("Can't load scene: " + progress->started.message());
}

void MenuManager::LoadSceneWithComingTransition(const std::string& sceneName) {
  StartRoutine(LoadSceneWithComingTransitionC(sceneName));
}

void MenuManager::LoadSceneWithComingTransitionAndInterstitial(const std::string& sceneName) {
  StartRoutine(LoadSceneWithComingTransitionAndInterstitialC(sceneName));
}

// The name is a by-value parameter, so the routine keeps its own copy across the wait; a reference
// could dangle by the time the load runs.
platform::Routine MenuManager::LoadSceneWithComingTransitionC(std::string sceneName) {
  ShowTransition();
  co_await platform::WaitSeconds(kTransitionTime);
  if (!Scenes().LoadScene(sceneName)) HideTransition();
}

platform::Routine MenuManager::LoadSceneWithComingTransitionAndInterstitialC(
    std::string sceneName) {
  // The two waits add up to 1.0 + 0.3 = 1.3 seconds, the same as kTransitionTime. Without an ads
  // manager only the interstitial is left out.
  ShowTransition();
  co_await platform::WaitSeconds(kTimeBeforeInterstitial);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowPrimaryInterstitial();
  co_await platform::WaitSeconds(kTimeAfterInterstitial);
  if (!Scenes().LoadScene(sceneName)) HideTransition();
}

void MenuManager::StartLoading() {
  if (platform::ScreenObject* loading = Below(kLoadingMenu)) loading->SetActive(true);
  if (auto* arriving = ControllerAt(kLoadingAnimation)) arriving->PlayState("Arriving");
}

void MenuManager::ShowTransition() {
  // Activated before the trigger is fired, so that the controller is on an active object when
  // "Show" arrives.
  if (platform::ScreenObject* transition = Below(kTransition)) transition->SetActive(true);
  if (auto* show = ControllerAt(kTransition)) show->FireTrigger("Show");
}

// A refused load leaves the player on this screen, so the cover goes away again.
void MenuManager::HideTransition() {
  // Restarted before the object goes inactive, so the next ShowTransition does not fire "Show" on
  // a controller still in its covered state.
  if (auto* transition = ControllerAt(kTransition)) transition->Restart();
  if (platform::ScreenObject* transition = Below(kTransition)) transition->SetActive(false);
}

void MenuManager::BlackTransition() {
  if (auto* show = ControllerAt(kTransitionBlack)) show->FireTrigger("Show");
}

}  // namespace bistro
