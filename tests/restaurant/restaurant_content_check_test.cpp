/*
 * Checks what the content validator reports about the restaurant when a small content folder is
 * sound or lacks something. Each case writes the same catalogue, a restaurant scene with a chosen
 * number of dish rows and, if asked, the slicing scene, then searches the validator's report as
 * one string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "content_fixture.h"
#include "platform/content/content_validator.h"

namespace {

// One dish with an appliance and two ingredient lines, cooked in the slicing game.
const char* kCatalogue = R"({
  "AllIngredients": [{ "name": "Tomato", "cost": 12, "buyingAmount": 4 }, { "name": "Egg", "cost": 6 }],
  "AllAppliances": [{ "name": "Knife", "cost": 40 }],
  "dishes": [{
    "name": "Salad", "goals": { "goal1Star": 30, "goal2Star": 60, "goal3Star": 90 },
    "ingredients": [{ "ingredient": "Tomato", "amount": 2 }, { "ingredient": "Egg", "amount": 1 }],
    "appliances": ["Knife"],
    "creationPhases": [{ "sceneName": "SliceFood", "timeLimit": 12, "ingredient": "Tomato" }]
  }],
  "AllMenus": [{ "name": "Lunch", "dishes": ["Salad"] }]
})";

std::string RestaurantWithRows(int rows) {
  std::string children;
  for (int i = 0; i < rows; ++i) {
    // Two rows give { "name": "Row0" }, { "name": "Row1" }; the comma goes before every row but
    // the first, as JSON allows none at the end.
    children += std::string(i ? ", " : "") + R"({ "name": "Row)" + std::to_string(i) + "\" }";
  }
  return R"({ "objects": [{ "name": "Canvas", "children": [{ "name": "DishInformationScreen",
    "children": [{ "name": "DishHolder", "children": [{ "name": "Content", "children": [)" +
         children + "] }] }] }] }] }";
}

struct Case {
  const char* what;
  int rows;
  bool sliceSceneThere;
  const char* problem;  // "" when the rows and the phases' scenes are sound
};

class RestaurantContentCheck : public ::testing::TestWithParam<Case>,
                               public testing_support::ContentFolderFixture {};

TEST_P(RestaurantContentCheck, NamesWhatIsMissing) {
  Write("catalogue.json", kCatalogue);
  Write("scenes/GroceriesAndRestaurant.json", RestaurantWithRows(GetParam().rows));
  // A scene without objects will do, since the case turns on whether the file exists.
  if (GetParam().sliceSceneThere) Write("scenes/SliceFood.json", R"({ "objects": [] })");
  const std::string found = platform::ContentValidator::Validate(root()).ToString();
  if (*GetParam().problem == '\0') {
    // The report is not expected to be empty, as this same folder also lacks the back button that
    // the last case looks for. Only the two kinds of problem under test must be absent, and their
    // wording matches the messages expected in the cases below.
    EXPECT_EQ(found.find("rows on the dish information screen"), std::string::npos) << found;
    EXPECT_EQ(found.find("which has no file"), std::string::npos) << found;
  } else {
    EXPECT_NE(found.find(GetParam().problem), std::string::npos) << found;
  }
}

// The dish needs 3 rows: 1 appliance plus 2 ingredient lines. The amounts do not count, so 2
// tomatoes still take one row.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestaurantContentCheck,
    ::testing::Values(
        Case{"a row for the appliance and each line", 3, true, ""},
        Case{"one row short", 2, true,
             "scenes/GroceriesAndRestaurant.json /: dish \"Salad\" needs 3 rows on the dish "
             "information screen (Canvas/DishInformationScreen/DishHolder/Content), which has 2"},
        Case{"no scene for a phase", 3, false,
             "catalogue.json /dishes/0/creationPhases/0/sceneName: dish \"Salad\" cooks in scene "
             "\"SliceFood\", which has no file scenes/SliceFood.json"},
        // The fixture's restaurant has its rows only.
        Case{"no back button", 3, true,
             "scenes/GroceriesAndRestaurant.json /: the restaurant has nothing at "
             "Canvas/TopUI/BackButton"}),
    [](const auto& test) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "one row short"
      // becomes "one_row_short". The descriptions must stay distinct after that change.
      std::string name = test.param.what;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

}  // namespace
