#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "shell/screens/pop_ups.h"
#include "shell/screens/screen_contract.h"

namespace bistro {

/// The screen manager's message popup and yes/no dialogs. Each call fills the popup's texts,
/// replaces the code listeners of its buttons (authored ones stay) and opens it; none closes it
/// by itself.
class Dialogs {
 public:
  /// The action of a button of the message popup or a dialog.
  using delegat = std::function<void()>;

  /// `owner` is the screen manager, whose object holds the popups and which owns the buttons'
  /// actions.
  Dialogs(platform::Component& owner, PopUps& popUps) : owner_(owner), popUps_(popUps) {}
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;

  void ShowPopUpMessageTitleText(const std::string& messageTitleText);
  /// The message popup with an OK that closes it.
  void ShowPopUpMessage(const std::string& title, const std::string& messageText);
  /// The message popup with an OK that runs `okaction`.
  void ShowPopUpMessage(const std::string& title, const std::string& messageText, delegat okaction);
  /// The yes/no dialog at `dialog`, its buttons doing only what is authored on them.
  void ShowPopUpDialog(const PopUpPaths& dialog, const std::string& title,
                       const std::string& question);
  /// The same with `yes` and `no` on its buttons.
  void ShowPopUpDialog(const PopUpPaths& dialog, const std::string& title,
                       const std::string& question, delegat yes, delegat no);
  /// Closes the popup at `popUp`, as ClosePopUpMenu does.
  void Close(const PopUpPaths& popUp);

 private:
  void BindDialogButtons(const PopUpPaths& dialog, delegat yes, delegat no);
  void WriteText(const std::string& path, const std::string& text) const;
  /// Replaces the code listeners of the button at `path` with `action`, if there is an action.
  void BindButton(const std::string& path, delegat action);
  platform::ScreenObject* Below(std::string_view path) const { return owner_.object().Find(path); }

  platform::Component& owner_;
  PopUps& popUps_;
};

}  // namespace bistro
