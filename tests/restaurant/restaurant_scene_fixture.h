#pragma once

#include <string>

#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/scenes/scene.h"
#include "restaurant/groceries_and_restaurant_manager.h"

namespace restaurant_testing {

using Manager = bistro::GroceriesAndRestaurantManager;

inline constexpr const char* kShopTabs = "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances";
inline const std::string kGroceryList = std::string(kShopTabs) +
                                        "/GroceriesHolder/Groceries/ScrollHolder/Scroll "
                                        "View/Viewport/Content";
inline const std::string kApplianceList =
    std::string(kShopTabs) + "/AppliancesHolder/Appliances/ScrollHolder/Content";

/// The real restaurant scene opened on its own, without the first scene (no sound manager and
/// no ads manager, as for a scene tried alone), two frames on, with its manager.
class RestaurantSceneTest : public testing_support::EngineTest {
 protected:
  RestaurantSceneTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("GroceriesAndRestaurant");
    Frames(2);
    scene = engine.scenes().activeScene();
    manager = scene->FindRoot("GroceriesAndRestaurantManager")->Find<Manager>();
  }
  platform::ScreenObject& Canvas() const { return *scene->FindRoot("Canvas"); }

  platform::Scene* scene = nullptr;
  Manager* manager = nullptr;
};

}  // namespace restaurant_testing
