#include "restaurant/practice_start.h"

#include <string>

#include "common/screen_writes.h"
#include "common/template_list.h"
#include "cooking/phase_names.h"
#include "cooking/practice_run.h"
#include "data/appliance.h"
#include "data/ingredient.h"
#include "platform/log/debug_log.h"
#include "restaurant/dish_rows.h"
#include "restaurant/restaurant_contract.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

constexpr const char* kRefusedTitle = "Not yet";

// The picture of a phase: what it handles, or the dish where it handles nothing of its own.
const std::string& PhaseSprite(const Dish& dish, const DishCreationPhase& phase) {
  return phase.ingredient ? phase.ingredient->sprite.path : dish.sprite.path;
}

}  // namespace

void PracticeStart::ShowPracticeButton(const platform::ScreenObject& screen, Dish& dish) {
  platform::ScreenObject* list = scene_.Below(contract::kPracticeList);
  MenuManager* menus = scene_.Menus();
  if (list && list->activeFlag() && menus) menus->CloseMenu(list);
  ReplaceClick(
      ButtonAt(screen, contract::kPracticeButton), [this, &dish] { OpenPhases(dish); },
      scene_.owner());
}

// Practice needs what the dish cooks with, as the cooking does; the first appliance still to
// buy is the one its row names.
void PracticeStart::OpenPhases(Dish& dish) {
  if (const Appliance* appliance = ApplianceToShow(dish); appliance && appliance->Locked()) {
    Refuse(dish, *appliance);
    return;
  }
  MenuManager* menus = scene_.Menus();
  if (!menus) return;
  if (platform::ScreenObject* phases = scene_.Below(contract::kPracticePhases)) {
    FillPhases(*phases, dish);
  }
  menus->ShowPopUpMenu(scene_.Below(contract::kPracticeList));
}

void PracticeStart::Refuse(const Dish& dish, const Appliance& missing) {
  if (MenuManager* menus = scene_.Menus()) {
    menus->ShowPopUpMessage(kRefusedTitle,
                            "Buy the " + missing.name + " to practise " + dish.name + ".");
  }
}

void PracticeStart::FillPhases(platform::ScreenObject& list, Dish& dish) {
  RebuildFromTemplate(
      list, dish.creationPhases.size(), [&](platform::ScreenObject& entry, std::size_t i) {
        const DishCreationPhase& phase = dish.creationPhases[i];
        ShowSpriteAt(entry, contract::kPhaseIcon, PhaseSprite(dish, phase));
        WriteTextAt(entry, contract::kPhaseName, std::string(PhaseNameOfScene(phase.sceneName)));
        ReplaceClick(
            ButtonAt(entry, contract::kPhasePractice), [this, &dish, i] { Practise(dish, i); },
            scene_.owner());
      });
}

// A press while a scene is on its way (a cooking's first phase, home) starts nothing.
void PracticeStart::Practise(Dish& dish, std::size_t phase) {
  MenuManager* menus = scene_.Menus();
  if (!menus || menus->TransitionLoadUnderWay()) return;
  practice_run::Begin(dish, static_cast<int>(phase));
  platform::DebugLog::Info("Practice " + dish.name + ", phase " + std::to_string(phase + 1));
  menus->LoadSceneWithComingTransition(dish.creationPhases[phase].sceneName);
}

}  // namespace bistro
