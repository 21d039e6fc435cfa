/*
 * Runs the content validator over a small catalogue that is changed one step at a time. One suite
 * lists changes that must be accepted, many of them right at a limit; the other lists changes that
 * must be refused and compares the whole error text. Both build their content folder through the
 * same base class, so a case is only data: a name, a JSON patch and, for a refusal, the expected
 * message. The starting catalogue has to stay free of errors, because each refusal expects exactly
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"
#include "data/minigame_scenes.h"
#include "platform/content/content_validator.h"
#include "platform/content/json_file.h"

namespace {

// A catalogue that keeps every rule; each case below changes it with a JSON patch.
const char* kGoodCatalogue = R"({
  "AllIngredients": [
    { "name": "Tomato", "cost": 12, "buyingAmount": 4 },
    { "name": "Egg", "cost": 12, "buyingAmount": 6 }
  ],
  "AllAppliances": [{ "name": "Knife", "cost": 40 }],
  "dishes": [{
    "name": "Salad", "goals": { "goal1Star": 30, "goal2Star": 60, "goal3Star": 90 },
    "ingredients": [{ "ingredient": "Tomato", "amount": 2 }], "appliances": ["Knife"],
    "creationPhases": [
      { "sceneName": "SliceFood", "timeLimit": 12, "ingredient": "Tomato" },
      { "sceneName": "MixFood" }
    ]
  }],
  "AllMenus": [
    { "name": "Lunch", "dishes": ["Salad"] },
    { "name": "Dinner", "menuToEarnStarsIn": "Lunch", "starsRequiredToUnlockNextMenu": 2,
      "dishes": ["Salad"] }
  ]
})";

// GoogleTest accepts only letters, digits and underscores in the names of parameterized tests, so
// every other character becomes an underscore: "goal above 100" turns into "goal_above_100". Two
// cases of one suite must still differ after this, since duplicate names are rejected.
std::string SafeName(std::string name) {
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

// A content folder whose catalogue is the good one changed by a JSON patch.
class PatchedCatalogue : public testing_support::ContentFolderFixture {
 protected:
  // Writes a complete content folder and returns what the validator finds in it. The patch is a
  // JSON array of operations, and an empty array leaves the catalogue as it is. The home scene and
  // one empty scene for each mini-game are written too, so that the errors a test sees come from
  // the catalogue and not from a phase whose scene has no file.
  platform::ContentErrors ValidateWith(const char* patch) {
    Write("scenes/Home.json", R"({ "objects": [{ "name": "Canvas" }] })");
    // The scenes the phases play in.
    for (const bistro::MiniGameScene& game : bistro::kMiniGameScenes) {
      Write("scenes/" + std::string(game.sceneName) + ".json", R"({ "objects": [] })");
    }
    // The constant is parsed afresh on each call and the patch yields a new document, so no case
    // sees another's change. Operations apply in order. Replacing or removing needs a path that
    // exists, whereas adding also works for a key the catalogue leaves out, such as the dish's
    // earnings.
    Write("catalogue.json",
          platform::Json::parse(kGoodCatalogue).patch(platform::Json::parse(patch)).dump());
    return platform::ContentValidator::Validate(root());
  }
};

// What the game handles is accepted: the good catalogue, and each case's change of it.
struct AcceptedChange {
  // Becomes the test's name once its spaces and signs are replaced, so it must be unique within
  // the suite.
  const char* what;
  const char* patch;
};

// The parameter class supplies the GoogleTest base, and the catalogue class is mixed in beside it
// for its folder and validation step. The suite below combines them in the same way.
class AcceptedCatalogueTest : public ::testing::TestWithParam<AcceptedChange>,
                              public PatchedCatalogue {};

TEST_P(AcceptedCatalogueTest, IsValid) {
  // Comparing the text with an empty string, rather than counting errors, makes a failure print
  // what the validator objected to.
  EXPECT_EQ(ValidateWith(GetParam().patch).ToString(), "");
}

// The cases sit on the allowed side of a limit. A tomato costs 12 / 4 = 3 coins, so 333333333 of
// them come to 999999999, just within the 1000000000 allowed. Goals may be equal, since each must
// only be at least the one before, and may touch 0 and 100. Prices may be 0 and a grocery line may
// ask for no units. A time limit needs only to be above 0, so 0.1 s passes with one turn.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedCatalogueTest,
    ::testing::Values(
        AcceptedChange{"unchanged", "[]"},
        AcceptedChange{
            "two goals equal",
            R"([{ "op": "replace", "path": "/dishes/0/goals/goal2Star", "value": 30 }])"},
        AcceptedChange{"one turn in a short time",
                       R"([{ "op": "add", "path": "/dishes/0/creationPhases/-",
                             "value": { "sceneName": "TapAtTheRightTime", "timeLimit": 0.1,
                                        "ingredient": "Egg", "ingredientAmount": 1 } }])"},
        AcceptedChange{"goals at both ends",
                       R"([{ "op": "replace", "path": "/dishes/0/goals",
                             "value": { "goal1Star": 0, "goal2Star": 100, "goal3Star": 100 } }])"},
        AcceptedChange{"coins at both ends",
                       R"([{ "op": "add", "path": "/AllAppliances/0/cost", "value": 0 },
                           { "op": "add", "path": "/dishes/0/earnings3Star",
                             "value": 1000000000 }])"},
        AcceptedChange{"groceries costing the most there may be",
                       R"([{ "op": "replace", "path": "/dishes/0/ingredients/0/amount",
                             "value": 333333333 }])"},
        AcceptedChange{"grocery line of no units",
                       R"([{ "op": "replace", "path": "/dishes/0/ingredients/0/amount",
                             "value": 0 }])"}),
    [](const auto& test) { return SafeName(test.param.what); });

// One change that the validator must refuse. It should break a single rule, because a second error
// fails the test even when the expected one is among them.
struct BrokenRule {
  const char* what;
  const char* patch;
  // The full text of the error: the file, the JSON pointer to the place, a colon and the message.
  // Changing the wording in the validator means changing it here as well.
  const char* expectedError;
};

class CatalogueValidationTest : public ::testing::TestWithParam<BrokenRule>,
                                public PatchedCatalogue {};

TEST_P(CatalogueValidationTest, IsRefusedWithTheFileAndThePlace) {
  const platform::ContentErrors errors = ValidateWith(GetParam().patch);
  // Has to stop the test on a mismatch, since the next line reads the first error and there may be
  // none. The message lists all errors found, which shows the extra ones when a patch breaks more
  // than intended.
  ASSERT_EQ(errors.size(), 1u) << errors.ToString();
  EXPECT_EQ(errors.all()[0].ToString(), GetParam().expectedError);
}

// Some patches take care to break one rule only. Removing the appliance list also empties the
// dish's own, which would otherwise name a knife that no longer exists. Renaming the egg is
// harmless elsewhere because no dish uses it. The phase without a turn is given a time limit and
// an ingredient, so its turn count is all that is wrong. At 3 coins each, 333333334 tomatoes cost
// 1000000002, one unit past the accepted case above. A missing time limit is reported as 0, and
// phases are counted from 0 in the messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueValidationTest,
    ::testing::Values(
        BrokenRule{"buying amount of 0",
                   R"([{ "op": "replace", "path": "/AllIngredients/1/buyingAmount", "value": 0 }])",
                   "catalogue.json /AllIngredients/1/buyingAmount: expected at least 1, found 0"},
        BrokenRule{"two ingredients of one name",
                   R"([{ "op": "replace", "path": "/AllIngredients/1/name", "value": "Tomato" }])",
                   "catalogue.json /AllIngredients/1/name: a second ingredient named \"Tomato\""},
        BrokenRule{"missing list", R"([{ "op": "remove", "path": "/dishes/0/appliances" }])",
                   "catalogue.json /dishes/0/appliances: missing list (write [] for none)"},
        BrokenRule{"missing root list",
                   R"([{ "op": "remove", "path": "/AllAppliances" },
                       { "op": "replace", "path": "/dishes/0/appliances", "value": [] }])",
                   "catalogue.json /AllAppliances: missing list (write [] for none)"},
        BrokenRule{"phase without the ingredient its game shows",
                   R"([{ "op": "remove", "path": "/dishes/0/creationPhases/0/ingredient" }])",
                   "catalogue.json /dishes/0/creationPhases/0/ingredient: dish \"Salad\", phase 0: "
                   "SliceFood shows the phase's ingredient: name one"},
        BrokenRule{"timed phase without a time limit",
                   R"([{ "op": "remove", "path": "/dishes/0/creationPhases/0/timeLimit" }])",
                   "catalogue.json /dishes/0/creationPhases/0/timeLimit: dish \"Salad\", phase 0: "
                   "SliceFood times the phase by it: expected above 0 seconds, found 0"},
        BrokenRule{"timed phase with a time limit below 0",
                   R"([{ "op": "replace", "path": "/dishes/0/creationPhases/0/timeLimit",
                         "value": -1.5 }])",
                   "catalogue.json /dishes/0/creationPhases/0/timeLimit: dish \"Salad\", phase 0: "
                   "SliceFood times the phase by it: expected above 0 seconds, found -1.5"},
        BrokenRule{
            "phase of turns without a turn",
            R"([{ "op": "replace", "path": "/dishes/0/creationPhases/1",
                         "value": { "sceneName": "TapAtTheRightTime", "timeLimit": 2,
                                    "ingredient": "Egg", "ingredientAmount": 0 } }])",
            "catalogue.json /dishes/0/creationPhases/1/ingredientAmount: dish \"Salad\", "
            "phase 1: TapAtTheRightTime plays this many turns: expected at least 1, found 0"},
        BrokenRule{
            "phase of no mini-game",
            R"([{ "op": "replace", "path": "/dishes/0/creationPhases/1/sceneName",
                         "value": "Mix" }])",
            "catalogue.json /dishes/0/creationPhases/1/sceneName: dish \"Salad\", phase 1: "
            "\"Mix\" is no mini-game scene; expected one of \"TapAtTheRightTime\", \"SliceFood\", "
            "\"TapWhenItsDone\", \"TouchAndHold\", \"MixFood\", \"DragTheIngredients\", "
            "\"Kneading\", \"DressTheBase\""},
        BrokenRule{"later menu unlocked by no menu",
                   R"([{ "op": "remove", "path": "/AllMenus/1/menuToEarnStarsIn" }])",
                   "catalogue.json /AllMenus/1/menuToEarnStarsIn: every menu but the first names "
                   "the menu whose stars unlock it"},
        BrokenRule{"menu without a dish",
                   R"([{ "op": "replace", "path": "/AllMenus/0/dishes", "value": [] }])",
                   "catalogue.json /AllMenus/0/dishes: a menu needs at least one dish"},
        BrokenRule{"goal above 100",
                   R"([{ "op": "replace", "path": "/dishes/0/goals/goal3Star", "value": 101 }])",
                   "catalogue.json /dishes/0/goals/goal3Star: expected 0 to 100, found 101"},
        BrokenRule{"goal below the one before",
                   R"([{ "op": "replace", "path": "/dishes/0/goals/goal2Star", "value": 20 }])",
                   "catalogue.json /dishes/0/goals/goal2Star: expected at least goal1Star (30), "
                   "found 20"},
        BrokenRule{"grocery line naming no grocery",
                   R"([{ "op": "remove", "path": "/dishes/0/ingredients/0/ingredient" }])",
                   "catalogue.json /dishes/0/ingredients/0/ingredient: a grocery line names its "
                   "grocery"},
        BrokenRule{"grocery line naming its grocery by a number",
                   R"([{ "op": "replace", "path": "/dishes/0/ingredients/0/ingredient",
                         "value": 5 }])",
                   "catalogue.json /dishes/0/ingredients/0/ingredient: expected a string, found a "
                   "whole number"},
        BrokenRule{"unknown key",
                   R"([{ "op": "add", "path": "/AllAppliances/0/price", "value": 40 }])",
                   "catalogue.json /AllAppliances/0/price: unknown key \"price\""},
        BrokenRule{"name of no record",
                   R"([{ "op": "replace", "path": "/AllMenus/1/menuToEarnStarsIn",
                         "value": "Brunch" }])",
                   "catalogue.json /AllMenus/1/menuToEarnStarsIn: no menu named \"Brunch\""},
        BrokenRule{"grocery costing the lowest int",
                   R"([{ "op": "replace", "path": "/AllIngredients/1/cost",
                         "value": -2147483648 }])",
                   "catalogue.json /AllIngredients/1/cost: expected 0 to 1000000000 coins, found "
                   "-2147483648"},
        BrokenRule{"appliance paying for its purchase",
                   R"([{ "op": "replace", "path": "/AllAppliances/0/cost", "value": -40 }])",
                   "catalogue.json /AllAppliances/0/cost: expected 0 to 1000000000 coins, found "
                   "-40"},
        BrokenRule{"three-star earnings that overflow when doubled",
                   R"([{ "op": "add", "path": "/dishes/0/earnings3Star", "value": 2147483647 }])",
                   "catalogue.json /dishes/0/earnings3Star: expected 0 to 1000000000 coins, found "
                   "2147483647"},
        BrokenRule{"one-star earnings that take coins",
                   R"([{ "op": "add", "path": "/dishes/0/earnings1Star", "value": -1 }])",
                   "catalogue.json /dishes/0/earnings1Star: expected 0 to 1000000000 coins, found "
                   "-1"},
        BrokenRule{
            "grocery line that adds stock when cooking",
            R"([{ "op": "replace", "path": "/dishes/0/ingredients/0/amount", "value": -2 }])",
            "catalogue.json /dishes/0/ingredients/0/amount: expected at least 0, found -2"},
        BrokenRule{"groceries costing more than a reward may be",
                   R"([{ "op": "replace", "path": "/dishes/0/ingredients/0/amount",
                         "value": 333333334 }])",
                   "catalogue.json /dishes/0/ingredients: one cooking's groceries cost more than "
                   "1000000000 coins, the reward of a dish cooked to no star"},
        BrokenRule{"dish without a phase",
                   R"([{ "op": "replace", "path": "/dishes/0/creationPhases", "value": [] }])",
                   "catalogue.json /dishes/0/creationPhases: a dish needs at least one creation "
                   "phase to cook"},
        BrokenRule{"missing picture",
                   R"([{ "op": "add", "path": "/AllAppliances/0/sprite",
                         "value": "sprites/knife.svg" }])",
                   "catalogue.json /AllAppliances/0/sprite: missing asset \"sprites/knife.svg\""}),
    [](const auto& test) { return SafeName(test.param.what); });

}  // namespace
