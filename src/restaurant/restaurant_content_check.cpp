/*
 * Registers a content check, during static initialisation, that compares the restaurant's code
 * with its data. It loads the catalogue and first tests that the cooking phases have scene files.
 * It then builds the restaurant scene from its file and searches below the canvas for the paths
 * the code relies on, and for enough rows to show the largest dish. Problems are added to the
 * shared error list and do not stop the check, so one run can report many of them.
 */
#include <string>

#include "data/catalogue_file.h"
#include "data/minigame_scenes.h"
#include "platform/content/content_validator.h"
#include "platform/content/scene_file.h"
#include "platform/scenes/scene.h"
#include "restaurant/restaurant_contract.h"

namespace bistro {
namespace {

namespace contract = restaurant_contract;

// Every creation phase plays in a scene of the content. A name that is no mini-game's is the
// catalogue check's to report.
void CheckPhaseScenes(const Catalogue& catalogue, const platform::ContentFolder& folder,
                      platform::ContentErrors& errors) {
  // The loops count by index because the error names its place in the catalogue by position, such
  // as /dishes/2/creationPhases/0/sceneName for the first phase of the third dish.
  for (std::size_t d = 0; d < catalogue.dishes.size(); ++d) {
    const Dish& dish = catalogue.dishes[d];
    for (std::size_t p = 0; p < dish.creationPhases.size(); ++p) {
      const std::string& scene = dish.creationPhases[p].sceneName;
      // The name is tested first, so an unknown mini-game gets no second error here about a
      // missing file.
      if (!FindMiniGameScene(scene) || folder.Exists(platform::SceneFilePath(scene))) continue;
      errors.Add(
          kCatalogueFile,
          "/dishes/" + std::to_string(d) + "/creationPhases/" + std::to_string(p) + "/sceneName",
          "dish " + platform::Quoted(dish.name) + " cooks in scene " + platform::Quoted(scene) +
              ", which has no file " + platform::SceneFilePath(scene));
    }
  }
}

// The screens the manager looks up below "Canvas".
void CheckScreens(const platform::ScreenObject& canvas, const std::string& file,
                  platform::ContentErrors& errors) {
  // The contract gives the paths of these four groups relative to their own screen or page, so
  // each needs its prefix before a search from the canvas: "DishInformationScreen/" and "MakeBtn"
  // become "DishInformationScreen/MakeBtn".
  const std::string dishScreen = std::string(contract::kDishScreen) + "/";
  const std::string groceries = std::string(contract::kGroceriesPage) + "/";
  const std::string appliances = std::string(contract::kAppliancesPage) + "/";
  const std::string tutorial = std::string(contract::kTutorial) + "/";
  // A path the restaurant code starts to depend on has to be added here by hand to be checked. The
  // dish rows are left out because CheckDishRows reports their absence itself.
  const std::string paths[] = {std::string(contract::kBackButton),
                               std::string(contract::kTutorial),
                               std::string(contract::kMenuPicker),
                               std::string(contract::kMenusHolder),
                               std::string(contract::kCardList),
                               std::string(contract::kRightOut),
                               std::string(contract::kMenuScreen),
                               std::string(contract::kMenuTitle),
                               std::string(contract::kMenuDishList),
                               dishScreen + std::string(contract::kDishIcon),
                               dishScreen + std::string(contract::kDishTitle),
                               dishScreen + std::string(contract::kDishCost),
                               dishScreen + std::string(contract::kDishProfit),
                               dishScreen + std::string(contract::kDishRating),
                               dishScreen + std::string(contract::kMakeButton),
                               dishScreen + std::string(contract::kFreeGroceries),
                               dishScreen + std::string(contract::kPracticeButton),
                               std::string(contract::kPracticeList),
                               std::string(contract::kPracticePhases),
                               std::string(contract::kShopScreen),
                               std::string(contract::kShopTabs),
                               groceries + std::string(contract::kTabSelected),
                               groceries + std::string(contract::kTabNotSelected),
                               groceries + std::string(contract::kGroceryList),
                               appliances + std::string(contract::kTabSelected),
                               appliances + std::string(contract::kTabNotSelected),
                               appliances + std::string(contract::kApplianceList),
                               tutorial + std::string(contract::kTutorialGiftButton),
                               tutorial + std::string(contract::kTutorialShopButton),
                               tutorial + std::string(contract::kTutorialCloseButton)};
  for (const std::string& path : paths) {
    // The search goes on after a miss, so a missing parent is reported together with the listed
    // paths below it.
    if (!canvas.Find(path)) errors.Add(file, "", "the restaurant has nothing at Canvas/" + path);
  }
}

// The dish information screen reuses its authored rows: one for an appliance and one per
// ingredient line of the largest dish.
void CheckDishRows(const Catalogue& catalogue, const platform::ScreenObject& canvas,
                   const std::string& file, platform::ContentErrors& errors) {
  const std::string rowsPath =
      std::string(contract::kDishScreen) + "/" + std::string(contract::kDishRows);
  const platform::ScreenObject* rows = canvas.Find(rowsPath);
  if (!rows) {
    errors.Add(file, "", "the restaurant has no dish rows at Canvas/" + rowsPath);
    // Without the holder there is no row count to compare, so one error stands for all dishes.
    return;
  }
  for (const Dish& dish : catalogue.dishes) {
    // However many appliances a dish has, they take one row together: four ingredients and two
    // appliances need 5 rows, four ingredients alone need 4.
    const std::size_t needed = dish.ingredients.size() + (dish.appliances.empty() ? 0 : 1);
    // Spare rows are fine; only a dish that needs more than the scene holds is an error, and each
    // such dish gets its own.
    if (needed <= rows->childCount()) continue;
    errors.Add(file, "",
               "dish " + platform::Quoted(dish.name) + " needs " + std::to_string(needed) +
                   " rows on the dish information screen (Canvas/" + rowsPath + "), which has " +
                   std::to_string(rows->childCount()));
  }
}

// The restaurant scene's other problems are reported by the scene checks; this one builds it
// only to look for its screens and count its rows.
[[maybe_unused]] const bool kRestaurantContentChecked = platform::ContentValidator::AddCheck(
    [](const platform::ContentFolder& folder, platform::ContentErrors& errors) {
      platform::ContentErrors catalogueErrors;  // reported by the catalogue's own check
      const std::unique_ptr<Catalogue> catalogue = LoadCatalogue(folder, catalogueErrors);
      // Runs ahead of the scene test below, so the phases are checked even when the content has no
      // restaurant scene.
      CheckPhaseScenes(*catalogue, folder, errors);
      const std::string sceneName(contract::kSceneName);
      // Content without the restaurant's scene file passes this check with no error about the
      // screens.
      if (!folder.Exists(platform::SceneFilePath(sceneName))) return;
      platform::Scene scene(sceneName);
      platform::ContentErrors sceneErrors;
      platform::BuildSceneFromFile(scene, sceneErrors);
      // The contract's paths start below this root, so without it neither check has anywhere to
      // search and both are skipped.
      if (const platform::ScreenObject* canvas = scene.FindRoot("Canvas")) {
        CheckScreens(*canvas, platform::SceneFilePath(sceneName), errors);
        CheckDishRows(*catalogue, *canvas, platform::SceneFilePath(sceneName), errors);
      }
    });

}  // namespace
}  // namespace bistro
