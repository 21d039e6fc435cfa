#include "restaurant/groceries_and_restaurant_manager.h"

#include <deque>
#include <string>

#include "ads/ads_manager.h"
#include "cooking/end_screen_manager.h"
#include "cooking/practice_run.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/content/component_type.h"

namespace bistro {

namespace {

using Manager = GroceriesAndRestaurantManager;

// Scans in order, so the first of two records with the same name wins. The pointer leads into the
// deque itself, whose elements keep their addresses when records are added at either end.
template <class Record>
Record* Named(std::deque<Record>& records, std::string_view name) {
  for (Record& record : records) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

// An operation that takes the name of a catalogue record and calls `open` with the record of
// that name, if there is one.
template <class Record, class Param>
void ByName(platform::ComponentDescription<Manager>& type, std::string name,
            std::deque<Record>& (*records)(), void (Manager::*open)(Param&)) {
  type.Operation(std::move(name), platform::ArgKind::String,
                 [records, open](Manager& manager, const platform::OperationArg& arg) {
                   if (Record* record = Named(records(), std::get<std::string>(arg)))
                     (manager.*open)(*record);
                 });
}

}  // namespace

// Buttons of the scene open the picker, one menu or dish by its name, the shop and its tabs,
// and put the tutorial at rest.
const platform::ComponentType<Manager> kGroceriesAndRestaurantManagerType(
    "GroceriesAndRestaurantManager", [](auto& type) {
      type.Operation("OpenChooseMenuScreen", &Manager::OpenChooseMenuScreen)
          .Operation("OpenGroceriesOrAppliancesShop", &Manager::OpenGroceriesOrAppliancesShop)
          .Operation("OpenGroceriesShop", &Manager::OpenGroceriesShop)
          .Operation("OpenAppliancesShop", &Manager::OpenAppliancesShop)
          .Operation("Tut4Remove", &Manager::Tut4Remove)
          .Operation("OpenChooseMenuScreenFocusLastUnlocked",
                     &Manager::OpenChooseMenuScreenFocusLastUnlocked);
      ByName(type, "OpenChooseMenuScreenFocusMenu", &Data::AllMenus,
             &Manager::OpenChooseMenuScreenFocusMenu);
      ByName(type, "OpenMenu", &Data::AllMenus, &Manager::OpenMenu);
      ByName(type, "OpenDishInformationScreen", &Data::AllDishes,
             &Manager::OpenDishInformationScreen);
    });

void GroceriesAndRestaurantManager::OnCreate() {
  // On the base screen the back button leads home; the screens replace it as they open.
  scene_.AddBackAction([this] { scene_.GoHome(); });
  reveal_.Listen();
}

// A new visit starts with no grades and no failure left from an earlier cooking, no practice
// under way, and with the video readiness current for the free-groceries offer; a new player
// gets the tutorial.
void GroceriesAndRestaurantManager::OnStart() {
  if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
  QualityManager::qualities->clear();
  EndScreenManager::failed = false;
  practice_run::End();
  tutorial_.Start();
}

}  // namespace bistro
