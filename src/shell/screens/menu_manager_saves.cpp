// The screen manager's word to the player when progress is not being saved.

#include "data/minigame_scenes.h"
#include "platform/core/run_static.h"
#include "platform/engine/engine.h"
#include "platform/prefs/progress_saves.h"
#include "shell/screens/menu_manager.h"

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

}  // namespace

void MenuManager::ListenToSaves(bool home) {
  platform::GameRun::Current().saves().failureNews().Add(
      [this] { StartRoutine(TellProgressNotSavedSoon()); }, this);
  if (home && !storeLooked) {
    storeLooked = true;
    cannotSaveUntold = !platform::Engine::Current().preferences().CanSave();
  }
  if (NoticeDue()) StartRoutine(TellProgressNotSavedSoon());
}

// The action whose save failed may be leaving the screen (a make press starts its transition
// after its save): a frame later that shows. A message on screen (a reward's) is read first.
platform::Routine MenuManager::TellProgressNotSavedSoon() {
  do {
    co_await platform::NextFrame();
  } while (Below(screen_contract::kPopUpMessage.root) &&
           Below(screen_contract::kPopUpMessage.root)->activeFlag());
  TellProgressNotSaved();
}

// A mini-game is not interrupted, and a screen on its way out would take the message with it:
// the next screen that can show it does.
void MenuManager::TellProgressNotSaved() {
  const std::string& scene = platform::Engine::Current().scenes().activeSceneName();
  if (!NoticeDue() || FindMiniGameScene(scene) || TransitionLoadUnderWay()) return;
  spellsTold = platform::GameRun::Current().saves().timesStartedFailing();
  cannotSaveUntold = false;
  ShowPopUpMessage(kProgressNotSavedTitle, kProgressNotSavedText);
}

}  // namespace bistro
