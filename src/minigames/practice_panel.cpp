/*
 * Ends a practice run on a pop-up that shows the grade and offers two ways out. OpenPracticePanel
 * fills the card, enables the buttons, binds their clicks and shows the panel last. A press runs
 * the handler made in Bind, which disables both buttons and then calls PlayAgain or BackToTheDish;
 * either way the scene change goes through LoadWithTransition.
 */
#include "minigames/practice_panel.h"

#include <functional>
#include <string>

#include "common/screen_writes.h"
#include "cooking/global_variables.h"
#include "minigames/phase_flow.h"
#include "minigames/scene_paths.h"
#include "minigames/toast.h"
#include "platform/log/debug_log.h"
#include "restaurant/groceries_and_restaurant_manager.h"
#include "restaurant/reopen_on_load.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace paths = minigame_paths;

namespace {

constexpr const char* kGame = "practice";

void ShowGrade(const platform::ScreenObject& panel, const ExplainedGrade& grade) {
  platform::ScreenObject* card = panel.Find(paths::kPracticeGrade);
  // A missing card costs only the grade display; the panel still opens and its buttons still lead
  // away.
  if (!card) return;
  ShowGradePicture(*card, static_cast<int>(grade.quality));
  WriteTextAt(*card, "Reason", grade.reason);
}

void SetButtonsAnswer(const platform::ScreenObject& panel, bool answer) {
  for (const char* path : {paths::kPracticeAgain, paths::kPracticeBack}) {
    if (platform::Button* button = ButtonAt(panel, path)) button->interactable = answer;
  }
}

// The phase played once more, in its own scene, still as practice.
void PlayAgain(const platform::ScreenObject& canvas) {
  LoadWithTransition(&canvas, SceneOfCurrentPhase(), kGame);
}

void BackToTheDish(const platform::ScreenObject& canvas) {
  // The pointer is copied into the callback here, so a later change of dishInCreation does not
  // alter which dish is reopened. The Dish itself has to outlive the scene change.
  Dish* dish = GlobalVariables::dishInCreation;
  // Registered before the load is requested, so the callback is already waiting when the
  // restaurant scene arrives.
  ReopenOnNextLoad("PracticeSceneLoadedCallBack", [dish](GroceriesAndRestaurantManager& manager) {
    if (dish) manager.OpenDishInformationScreen(*dish);
  });
  LoadWithTransition(&canvas, std::string(restaurant_contract::kSceneName), kGame);
}

// The button leads away with `leave`, unless a load is already on its way.
void Bind(platform::ScreenObject& canvas, platform::ScreenObject& panel, MenuManager& menus,
          const char* path, void (*leave)(const platform::ScreenObject&)) {
  ReplaceClick(
      ButtonAt(panel, path),
      [scene = platform::Ref<platform::ScreenObject>(&canvas),
       shown = platform::Ref<platform::ScreenObject>(&panel),
       screens = platform::Ref<MenuManager>(&menus), leave] {
        // A click comes after OpenPracticePanel has returned, so the handler holds Refs and tests
        // them instead of relying on the references passed to Bind.
        if (!scene || !shown || !screens || screens->TransitionLoadUnderWay()) return;
        // Done before leaving, so a second press on either button cannot ask for another load.
        SetButtonsAnswer(*shown, false);
        leave(*scene);
      },
      menus);
}

}  // namespace

void OpenPracticePanel(platform::ScreenObject& canvas, const ExplainedGrade& grade) {
  platform::ScreenObject* panel = canvas.Find(paths::kPracticePanel);
  MenuManager* menus = canvas.Find<MenuManager>();
  if (!panel || !menus) {
    platform::DebugLog::Error("practice: no panel at Canvas/" + std::string(paths::kPracticePanel) +
                              " to end the practice on");
    return;
  }
  ShowGrade(*panel, grade);
  SetButtonsAnswer(*panel, true);
  Bind(canvas, *panel, *menus, paths::kPracticeAgain, PlayAgain);
  Bind(canvas, *panel, *menus, paths::kPracticeBack, BackToTheDish);
  menus->ShowPopUpMenu(panel);
}

}  // namespace bistro
