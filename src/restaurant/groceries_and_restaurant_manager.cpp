#include "restaurant/groceries_and_restaurant_manager.h"

#include <string>

#include "ads/ads_manager.h"
#include "cooking/end_screen_manager.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/content/component_type.h"
#include "platform/engine/engine.h"
#include "restaurant/item_snapper_on_arrow.h"
#include "restaurant/restaurant_contract.h"
#include "restaurant/screen_writes.h"
#include "shell/screens/menu_manager.h"

namespace bistro {

namespace contract = restaurant_contract;

namespace {

template <class Record>
Record* Named(std::deque<Record>& records, std::string_view name) {
  for (Record& record : records) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

platform::Routine HideAfter(platform::Ref<platform::ScreenObject> hidden, float delay) {
  co_await platform::WaitSeconds(delay);
  if (hidden) hidden->SetActiveFlag(false);
}

}  // namespace

// Buttons of the scene open the picker, one menu or dish by its name, the shop and its tabs,
// and put the tutorial at rest.
const platform::ComponentType<GroceriesAndRestaurantManager> kGroceriesAndRestaurantManagerType(
    "GroceriesAndRestaurantManager", [](auto& type) {
      using Manager = GroceriesAndRestaurantManager;
      type.Operation("OpenChooseMenuScreen", &Manager::OpenChooseMenuScreen)
          .Operation("OpenGroceriesOrAppliancesShop", &Manager::OpenGroceriesOrAppliancesShop)
          .Operation("OpenGroceriesShop", &Manager::OpenGroceriesShop)
          .Operation("OpenAppliancesShop", &Manager::OpenAppliancesShop)
          .Operation("Tut4Remove", &Manager::Tut4Remove)
          .Operation("OpenChooseMenuScreenFocusLastUnlocked",
                     &Manager::OpenChooseMenuScreenFocusLastUnlocked)
          .Operation(
              "OpenChooseMenuScreenFocusMenu", platform::ArgKind::String,
              [](Manager& manager, const platform::OperationArg& arg) {
                if (const FoodMenu* menu = Named(Data::AllMenus(), std::get<std::string>(arg)))
                  manager.OpenChooseMenuScreenFocusMenu(*menu);
              })
          .Operation(
              "OpenMenu", platform::ArgKind::String,
              [](Manager& manager, const platform::OperationArg& arg) {
                if (const FoodMenu* menu = Named(Data::AllMenus(), std::get<std::string>(arg)))
                  manager.OpenMenu(*menu);
              })
          .Operation("OpenDishInformationScreen", platform::ArgKind::String,
                     [](Manager& manager, const platform::OperationArg& arg) {
                       if (Dish* dish = Named(Data::AllDishes(), std::get<std::string>(arg)))
                         manager.OpenDishInformationScreen(*dish);
                     });
    });

void GroceriesAndRestaurantManager::OnCreate() {
  canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  // On the base screen the back button leads home; the screens replace it as they open.
  if (platform::ScreenObject* root = canvas.get()) {
    if (platform::Button* back = ButtonAt(*root, contract::kBackButton)) {
      back->onClick.AddCallback([this] { GoHome(); }, this);
    }
  }
  if (ItemSnapperOnArrow* carousel = MenuCarousel()) {
    carousel->onItemCentred.AddCallback([this] { RevealCentredMenuLater(); }, this);
  }
}

// A new visit starts with no grades and no failure left from an earlier cooking, and with
// the video readiness current for the free-groceries offer; a new player gets the tutorial.
void GroceriesAndRestaurantManager::OnStart() {
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  QualityManager::qualities->clear();
  EndScreenManager::failed = false;
  StartTutorial();
}

platform::ScreenObject* GroceriesAndRestaurantManager::Canvas() {
  if (!canvas) canvas = platform::Engine::Current().scenes().FindObject("Canvas");
  return canvas.get();
}

platform::ScreenObject* GroceriesAndRestaurantManager::Below(std::string_view path) {
  platform::ScreenObject* root = Canvas();
  return root ? root->Find(path) : nullptr;
}

MenuManager* GroceriesAndRestaurantManager::Menus() {
  platform::ScreenObject* root = Canvas();
  return root ? root->Find<MenuManager>() : nullptr;
}

void GroceriesAndRestaurantManager::SetBackAction(std::function<void()> action) {
  platform::ScreenObject* root = Canvas();
  if (root) ReplaceClick(ButtonAt(*root, contract::kBackButton), std::move(action), *this);
}

void GroceriesAndRestaurantManager::GoHome() {
  if (MenuManager* menus = Menus())
    menus->LoadSceneWithComingTransition(std::string(contract::kHomeScene));
}

void GroceriesAndRestaurantManager::HidePickerThenHome() {
  if (platform::ScreenObject* picker = Below(contract::kMenuPicker)) picker->SetActiveFlag(false);
  SetBackAction([this] { GoHome(); });
}

void GroceriesAndRestaurantManager::HideDishScreenLater(float delay) {
  platform::ScreenObject* screen = Below(contract::kDishScreen);
  if (!screen) return;
  const platform::RoutineId hide = StartRoutine(HideAfter(screen, delay));
  pendingHides.Add(*this, *screen, hide);
}

}  // namespace bistro
