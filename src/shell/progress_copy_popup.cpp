/*
 * Runs the player's side of saving and loading copies. A load starts in LoadACopy and splits:
 * either the popup lists the copies and a touched row calls Pick, or the place is asked and a
 * routine polls for its answer. Both ways end in Finish, which checks and loads the copy and then
 * has the scene loaded again. The success message has to outlast that reload, so it waits in a
 * run-wide flag that OnStart reads on the new screen.
 */
#include "shell/progress_copy_popup.h"

#include <string>

#include "common/template_list.h"
#include "platform/content/component_type.h"
#include "platform/core/run_static.h"
#include "platform/engine/engine.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_run.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/progress_copies.h"
#include "shell/screens/menu_manager.h"
#include "sound/sound_manager.h"
#include "sound/sound_switches.h"

namespace bistro {
namespace {

constexpr std::string_view kPopUp = "PopUpCopies";
constexpr std::string_view kList =
    "PopUpCopies/AnimationHolder/Body/ButtonsHolder/Copies/Scroll View/Viewport/Content";
constexpr std::string_view kNone = "PopUpCopies/AnimationHolder/Body/ButtonsHolder/Copies/None";
constexpr std::string_view kLoadedText =
    "Your progress is now the copy's. The progress you had is kept as a backup.";
constexpr std::string_view kRowLabel = "Label";
constexpr std::string_view kRowName = "Name";

const platform::ComponentType<ProgressCopies> kProgressCopiesType("ProgressCopies", [](auto& type) {
  type.Operation("SaveACopy", &ProgressCopies::SaveACopy)
      .Operation("LoadACopy", &ProgressCopies::LoadACopy)
      .Operation("CloseCopies", &ProgressCopies::CloseCopies)
      .RequiresPath(std::string(kPopUp))
      .RequiresPath(std::string(kList))
      .RequiresPath(std::string(kNone));
});

// Whether the player is still to be told, on the screen loaded again, that a copy is loaded.
platform::RunStatic<bool> loadedUntold{false};

MenuManager* Menus() {
  platform::ScreenObject* canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  return canvas ? canvas->Find<MenuManager>() : nullptr;
}

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

// A reason as a sentence of its own: "It is not a copy of Tiny Bistro progress."
std::string Sentence(std::string reason) {
  // Only a first letter from a to z is raised, by 32: 'i' (105) becomes 'I' (73). A reason that
  // opens with a quoted key stays as it is.
  if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] -= 'a' - 'A';
  return reason + ".";
}

void SetText(platform::ScreenObject* object, const std::string& text) {
  if (auto* label = object ? object->Find<platform::Text>() : nullptr) label->text = text;
}

}  // namespace

void ProgressCopies::OnStart() {
  if (loadedUntold) StartRoutine(TellLoadedSoon());
}

// After every start step of the screen, so the message opens over the popups that open with it.
platform::Routine ProgressCopies::TellLoadedSoon() {
  co_await platform::NextFrame();
  // Cleared only once the frame has passed, so the message stays owed if the routine never gets
  // this far.
  loadedUntold = false;
  Tell("Progress loaded", std::string(kLoadedText));
}

void ProgressCopies::SaveACopy() {
  std::string where;
  if (platform::Status saved = progress_copy::Save(where); !saved) {
    Tell("Copy not saved", "The copy could not be written: " + saved.message() + ".");
    return;
  }
  Tell("Copy saved", "Saved in " + where + ".");
}

void ProgressCopies::LoadACopy() {
  platform::CopyPlace& place = platform::GameRun::Current().copyPlace();
  // A place that lists its copies gives them at once; any other is asked, and its answer comes in
  // a later frame.
  if (place.Lists()) {
    ShowCopies();
    return;
  }
  // An earlier wait is stopped first, or two routines would poll for the same answer while
  // `waiting_` remembered only the newer one.
  if (waiting_) StopRoutine(*waiting_);
  place.Ask();
  waiting_ = StartRoutine(WaitForAnswer());
}

void ProgressCopies::CloseCopies() {
  if (MenuManager* menus = Menus()) menus->ClosePopUpMenu(object().Find(kPopUp));
}

void ProgressCopies::ShowCopies() {
  const platform::CopyPlace& place = platform::GameRun::Current().copyPlace();
  listed_ = place.List();
  // Cutting the tail keeps the newest copies, since the list comes newest first: of 60 copies, the
  // last 10 are dropped.
  if (listed_.size() > kMostListed) listed_.resize(kMostListed);
  platform::ScreenObject* list = object().Find(kList);
  if (list) list->SetActiveFlag(!listed_.empty());
  // The list keeps its last rows, and so its template, while there is nothing to show.
  if (list && !listed_.empty()) {
    RebuildFromTemplate(*list, listed_.size(), [this](platform::ScreenObject& row, std::size_t i) {
      SetText(row.Find(kRowLabel), listed_[i].label);
      SetText(row.Find(kRowName), listed_[i].name);
      if (auto* button = row.Find<platform::Button>()) {
        // Old callbacks go before the new one is added, so a row that already had one answers a
        // touch with a single Pick. The callback holds the row's index, not the copy, so rows and
        // `listed_` must be rebuilt together.
        button->onClick.RemoveAllCallbacks();
        button->onClick.AddCallback([this, i] { Pick(i); }, this);
      }
    });
  }
  platform::ScreenObject* none = object().Find(kNone);
  if (none) none->SetActiveFlag(listed_.empty());
  SetText(none, "No copies yet. Save one, or put a copy's file in the folder\n" + place.Where());
  if (MenuManager* menus = Menus()) menus->ShowPopUpMenu(object().Find(kPopUp));
}

void ProgressCopies::Pick(std::size_t index) {
  Click();
  // The list closes before the copy is opened, so a message from Finish does not have to share the
  // screen with it.
  CloseCopies();
  // The bound check covers a row whose index no longer lies in `listed_`.
  if (index < listed_.size()) Finish(platform::GameRun::Current().copyPlace().Open(listed_[index]));
}

platform::Routine ProgressCopies::WaitForAnswer() {
  for (;;) {
    co_await platform::NextFrame();
    if (std::optional<platform::OpenedCopy> answer =
            platform::GameRun::Current().copyPlace().TakeAnswer()) {
      // Forgotten before Finish runs, so a later LoadACopy does not try to stop a routine that has
      // already ended.
      waiting_.reset();
      Finish(*answer);
      co_return;
    }
  }
}

void ProgressCopies::Finish(const platform::OpenedCopy& copy) {
  platform::PreferenceValues values;
  // One status runs through opening, checking and loading. Each step runs only if the one before
  // succeeded, so Load gets checked values only and the player is told the first failure.
  platform::Status status = copy.read;
  if (status) status = progress_copy::Check(copy.text, values);
  std::string backup;
  if (status) status = progress_copy::Load(values, backup);
  if (!status) {
    Tell("Copy not loaded", Sentence(status.message()));
    return;
  }
  // The loaded values may hold other sound and music switches than the ones in force, so they are
  // applied now.
  ApplyStoredSoundSwitches();
  platform::DebugLog::Info("loaded the copy " + copy.name + "; the progress before it is kept in " +
                           backup);
  // Set before the scene is asked for, so the new screen's OnStart finds it.
  loadedUntold = true;
  if (MenuManager* menus = Menus()) {
    menus->LoadSceneWithComingTransition(platform::Engine::Current().scenes().activeSceneName());
  }
}

void ProgressCopies::Tell(const std::string& title, const std::string& text) {
  if (MenuManager* menus = Menus()) menus->ShowPopUpMessage(title, text);
}

}  // namespace bistro
