#include "shell/screens/save_notices.h"

#include "data/minigame_scenes.h"
#include "platform/core/run_static.h"
#include "platform/engine/engine.h"
#include "platform/prefs/progress_saves.h"
#include "platform/run/game_run.h"
#include "shell/screens/screen_contract.h"

namespace bistro {
namespace {

constexpr const char* kProgressNotSavedTitle = "Progress not saved";
constexpr const char* kProgressNotSavedText =
    "Your progress cannot be saved on this device right now, so it may be lost when the game "
    "closes.";

// How many failing spells of the saves the player has been told of; and, once the first home
// screen has looked, whether a store that cannot save at all is still to be told.
platform::RunStatic<int> spellsTold{0};
platform::RunStatic<bool> storeLooked{false};
platform::RunStatic<bool> cannotSaveUntold{false};

bool NoticeDue() {
  return cannotSaveUntold ||
         platform::GameRun::Current().saves().timesStartedFailing() > spellsTold;
}

bool MessageShowing(const platform::Component& manager) {
  const platform::ScreenObject* message =
      manager.object().Find(screen_contract::kPopUpMessage.root);
  return message && message->activeFlag();
}

}  // namespace

void SaveNotices::ListenToSaves(bool home) {
  platform::GameRun::Current().saves().failureNews().Add(
      [this] { owner_.StartRoutine(TellProgressNotSavedSoon()); }, &owner_);
  if (home && !storeLooked) {
    storeLooked = true;
    cannotSaveUntold = !platform::Engine::Current().preferences().CanSave();
  }
  if (NoticeDue()) owner_.StartRoutine(TellProgressNotSavedSoon());
}

// The action whose save failed may be leaving the screen (a make press starts its transition
// after its save): a frame later that shows. A message on screen (a reward's) is read first.
platform::Routine SaveNotices::TellProgressNotSavedSoon() {
  do {
    co_await platform::NextFrame();
  } while (MessageShowing(owner_));
  TellProgressNotSaved();
}

// A mini-game is not interrupted, and a screen on its way out would take the message with it:
// the next screen that can show it does.
void SaveNotices::TellProgressNotSaved() {
  const std::string& scene = platform::Engine::Current().scenes().activeSceneName();
  if (!NoticeDue() || FindMiniGameScene(scene) || sceneChanges_.TransitionLoadUnderWay()) return;
  spellsTold = platform::GameRun::Current().saves().timesStartedFailing();
  cannotSaveUntold = false;
  dialogs_.ShowPopUpMessage(kProgressNotSavedTitle, kProgressNotSavedText);
}

}  // namespace bistro
