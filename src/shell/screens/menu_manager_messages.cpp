/*
 * Fills the shared message and dialog popups and opens them. Each opening form writes its texts
 * and binds its buttons through paths built by PopUpPaths, then hands the popup's root object to
 * ShowPopUpMenu. The dialog forms share ShowPopUpDialogOn and differ in the path set they pass. A
 * popup is one scene object used by many callers, so a later call writes over the texts of an
 * earlier one. ShowMessage stands apart: it only writes to the log.
 */
#include "platform/log/debug_log.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

using namespace screen_contract;

void MenuManager::ShowMessage(const std::string& message) {
  platform::DebugLog::Info(message);
}

// Changes the title alone: it neither opens the popup nor touches its text or its OK action.
void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  WriteText(kPopUpMessage.title(), messageTitleText);
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& messageText) {
  // The default OK action looks the popup up by path when it runs, so no object pointer is kept
  // from the time of this call.
  ShowPopUpMessage(title, messageText, [this] { ClosePopUpMenu(Below(kPopUpMessage.root)); });
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& messageText,
                                   delegat okaction) {
  WriteText(kPopUpMessage.title(), title);
  WriteText(kPopUpMessage.text(), messageText);
  BindButton(kPopUpMessage.button(kButtonOk), std::move(okaction));
  ShowPopUpMenu(Below(kPopUpMessage.root));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText,
                                  const std::string& dialogMessageText) {
  ShowPopUpDialogOn(kPopUpDialog, dialogTitleText, dialogMessageText);
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText,
                                  const std::string& dialogMessageText, delegat yes, delegat no) {
  // The two-text form binds null actions to both buttons on its way, so the real ones are bound
  // after it; in the other order null would be bound last.
  ShowPopUpDialog(dialogTitleText, dialogMessageText);
  BindDialogButtons(kPopUpDialog, std::move(yes), std::move(no));
}

void MenuManager::ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                                         const std::string& dialogMessageText) {
  ShowPopUpDialogOn(kPopUpDialogNoCoins, dialogTitleText, dialogMessageText);
}

void MenuManager::ShowPopUpDialogNoCoins(const std::string& dialogTitleText,
                                         const std::string& dialogMessageText, delegat yes,
                                         delegat no) {
  ShowPopUpDialogNoCoins(dialogTitleText, dialogMessageText);
  BindDialogButtons(kPopUpDialogNoCoins, std::move(yes), std::move(no));
}

void MenuManager::ShowPopUpDialogOn(const PopUpPaths& dialog, const std::string& title,
                                    const std::string& question) {
  WriteText(dialog.title(), title);
  WriteText(dialog.text(), question);
  BindDialogButtons(dialog, nullptr, nullptr);
  ShowPopUpMenu(Below(dialog.root));
}

void MenuManager::BindDialogButtons(const PopUpPaths& dialog, delegat yes, delegat no) {
  BindButton(dialog.button(kButtonYes), std::move(yes));
  BindButton(dialog.button(kButtonNo), std::move(no));
}

}  // namespace bistro
