/*
 * Fills a popup's title and text, swaps the code listeners of its buttons and has PopUps open it.
 * Labels and buttons are found by path below the owner's object, and one that is missing is
 * skipped while the rest of the popup is still filled.
 */
#include "shell/screens/dialogs.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace bistro {

using namespace screen_contract;

void Dialogs::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  WriteText(kPopUpMessage.title(), messageTitleText);
}

void Dialogs::ShowPopUpMessage(const std::string& title, const std::string& messageText) {
  ShowPopUpMessage(title, messageText, [this] { Close(kPopUpMessage); });
}

void Dialogs::ShowPopUpMessage(const std::string& title, const std::string& messageText,
                               delegat okaction) {
  WriteText(kPopUpMessage.title(), title);
  WriteText(kPopUpMessage.text(), messageText);
  // This action takes the place of the closing one, so the popup stays open after OK unless
  // okaction closes it.
  BindButton(kPopUpMessage.button(kButtonOk), std::move(okaction));
  popUps_.ShowPopUpMenu(Below(kPopUpMessage.root));
}

void Dialogs::ShowPopUpDialog(const PopUpPaths& dialog, const std::string& title,
                              const std::string& question) {
  WriteText(dialog.title(), title);
  WriteText(dialog.text(), question);
  // Null actions still clear the code listeners, so a yes left from an earlier question cannot
  // answer this one.
  BindDialogButtons(dialog, nullptr, nullptr);
  popUps_.ShowPopUpMenu(Below(dialog.root));
}

void Dialogs::ShowPopUpDialog(const PopUpPaths& dialog, const std::string& title,
                              const std::string& question, delegat yes, delegat no) {
  // The actions are bound after this call because it clears both buttons; bound earlier, they
  // would be wiped.
  ShowPopUpDialog(dialog, title, question);
  BindDialogButtons(dialog, std::move(yes), std::move(no));
}

void Dialogs::Close(const PopUpPaths& popUp) {
  popUps_.ClosePopUpMenu(Below(popUp.root));
}

void Dialogs::BindDialogButtons(const PopUpPaths& dialog, delegat yes, delegat no) {
  BindButton(dialog.button(kButtonYes), std::move(yes));
  BindButton(dialog.button(kButtonNo), std::move(no));
}

void Dialogs::WriteText(const std::string& path, const std::string& text) const {
  platform::ScreenObject* found = Below(path);
  if (auto* label = found ? found->Find<platform::Text>() : nullptr) label->text = text;
}

void Dialogs::BindButton(const std::string& path, delegat action) {
  platform::ScreenObject* found = Below(path);
  auto* button = found ? found->Find<platform::Button>() : nullptr;
  if (!button) return;
  // Without this, each showing would add another action and one press would run them all.
  button->onClick.RemoveAllCallbacks();
  if (action) button->onClick.AddCallback(std::move(action), &owner_);
}

}  // namespace bistro
