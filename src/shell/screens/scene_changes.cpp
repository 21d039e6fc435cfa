/*
 * Moves the player from one scene to another, directly or behind a transition overlay.
 * TransitionLoad runs as a routine: it claims the single transition slot through
 * BeginTransitionLoad, covers the screen, waits, may show an ad, then starts the load and watches
 * it frame by frame until the scene is replaced or the load fails. Overlays and their controllers
 * are looked up by path at each use, and a missing one is skipped.
 */
#include "shell/screens/scene_changes.h"

#include <utility>

#include "ads/ads_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "shell/screens/menu_manager.h"
#include "shell/screens/screen_contract.h"

namespace bistro {

using namespace screen_contract;

namespace {

platform::SceneSystem& Scenes() {
  return platform::Engine::Current().scenes();
}

bool HasLevelName(const std::string& levelName) {
  if (!levelName.empty()) return true;
  platform::DebugLog::Info("Can't load scene: Level name to set");
  return false;
}

}  // namespace

void SceneChanges::LoadScene(const std::string& levelName) {
  if (!HasLevelName(levelName)) return;
  if (platform::Status started = Scenes().LoadScene(levelName); !started) {
    platform::DebugLog::Info("Can't load scene: " + started.message());
  }
}

void SceneChanges::LoadSceneAsync(const std::string& levelName) {
  if (!HasLevelName(levelName)) return;
  const auto progress = Scenes().LoadSceneAsync(levelName);
  if (!progress->started)
    platform::DebugLog::Info("Can't load scene: " + progress->started.message());
}

// The name is taken by value because the routine still reads it after its waits, when a caller's
// string may be gone. The local underWay must live to the end of the routine, since the weak mark
// expires with it.
platform::Routine SceneChanges::TransitionLoad(std::string sceneName, Interstitial interstitial) {
  const std::shared_ptr<const std::string> underWay = BeginTransitionLoad(sceneName);
  if (!underWay) co_return;
  ShowTransition();
  // One wait on either path, then the ad's: the web build's compiler crashes splitting this
  // routine when each branch of an if waits.
  const bool withAd = interstitial == Interstitial::Shown;
  co_await platform::WaitSeconds(withAd ? MenuManager::kTimeBeforeInterstitial
                                        : MenuManager::kTransitionTime);
  if (withAd) {
    // Without an ads manager no ad shows, but the wait after it still runs, so the load comes
    // after both times added together.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowPrimaryInterstitial();
    co_await platform::WaitSeconds(MenuManager::kTimeAfterInterstitial);
  }
  // A load that happens replaces this scene, and so ends the routine with the manager.
  const auto progress = Scenes().LoadSceneAsync(sceneName);
  // A refused start skips the loop at once; otherwise it looks once a frame until done or failure
  // is set.
  while (progress->started && !progress->done && !progress->failure) {
    co_await platform::NextFrame();
  }
  if (progress->done) co_return;
  // Reached only when the load gave up: a failure during the load brings its own text, and without
  // one the start was refused, so that message is used.
  const std::string& why = progress->failure ? *progress->failure : progress->started.message();
  platform::DebugLog::Info("Transition taken away: " + why);
  HideTransition();
}

std::shared_ptr<const std::string> SceneChanges::BeginTransitionLoad(const std::string& sceneName) {
  if (const auto underWay = transitionLoadUnderWay.lock()) {
    platform::DebugLog::Info("Can't load scene " + sceneName +
                             " with the transition: the load of " + *underWay + " is under way");
    return nullptr;
  }
  auto underWay = std::make_shared<const std::string>(sceneName);
  transitionLoadUnderWay = underWay;
  return underWay;
}

void SceneChanges::StartLoading() {
  if (platform::ScreenObject* loading = Below(kLoadingMenu)) loading->SetActiveFlag(true);
  if (auto* arriving = ControllerAt(kLoadingAnimation)) arriving->PlayState("Arriving");
}

void SceneChanges::ShowTransition() {
  if (platform::ScreenObject* transition = Below(kTransition)) transition->SetActiveFlag(true);
  if (auto* show = ControllerAt(kTransition)) show->FireTrigger("Show");
}

// A load refused or given up leaves the player on this screen, so the cover goes away again.
void SceneChanges::HideTransition() {
  if (auto* transition = ControllerAt(kTransition)) transition->Restart();
  if (platform::ScreenObject* transition = Below(kTransition)) transition->SetActiveFlag(false);
}

void SceneChanges::BlackTransition() {
  if (auto* show = ControllerAt(kTransitionBlack)) show->FireTrigger("Show");
}

platform::AnimationController* SceneChanges::ControllerAt(std::string_view path) const {
  platform::ScreenObject* found = Below(path);
  return found ? found->Find<platform::AnimationController>() : nullptr;
}

}  // namespace bistro
