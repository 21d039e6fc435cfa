/*
 * Checks that the content validator finds faults in scene and template files and says exactly
 * where they are. Each test writes files into a content folder, validates the whole folder and
 * compares the reported errors. The table of cases puts one fault in a scene that stands beside
 * correct files and expects that single error word for word. The separate tests cover several
 * faults at once and a template in a nested folder, and search the joined report for parts of
 * messages.
 */
#include "platform/content/content_validator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"

namespace {

// One faulty scene. Since the message is compared as a whole, a change to the validator's wording
// has to be repeated here.
struct BadContent {
  const char* what;
  const char* sceneJson;
  const char* expectedError;
};

// Included by the override case, whose "Nope" is not among its children. It must stay free of
// faults, because an error of its own would break the count of one in the other cases.
const char* kGoodTemplate = R"({ "name": "Row", "children": [{ "name": "Label" }] })";

class ContentValidatorTest : public ::testing::TestWithParam<BadContent>,
                             public testing_support::ContentFolderFixture {};

TEST_P(ContentValidatorTest, NamesEachProblemWithItsFileAndPlace) {
  // The correct template and scene are validated along with the bad one, so a false alarm about
  // either would raise the number of errors above one.
  Write("templates/row.json", kGoodTemplate);
  Write("scenes/Good.json", R"({ "objects": [{ "name": "Canvas" }] })");
  Write("scenes/Bad.json", GetParam().sceneJson);
  const platform::ContentErrors errors = platform::ContentValidator::Validate(root());
  // Has to stop the test on failure, because the next line reads the first error and there may be
  // none.
  ASSERT_EQ(errors.size(), 1u) << errors.ToString();
  EXPECT_EQ(errors.all()[0].ToString(), GetParam().expectedError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentValidatorTest,
    ::testing::Values(
        BadContent{"syntax", "{ \"objects\": [\n  { \"name\": } ] }",
                   "scenes/Bad.json /: not valid JSON at line 2, column 13"},
        BadContent{"number too large", R"({ "objects": [{ "name": "A", "x": 9e99999 }] })",
                   "scenes/Bad.json /: not valid JSON: it holds a number too large to read"},
        BadContent{
            "unknown component",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Buton" }] }] })",
            "scenes/Bad.json /objects/0/components/0/type: unknown component type \"Buton\""},
        BadContent{
            "unknown field",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "cnt": 1 }] }] })",
            "scenes/Bad.json /objects/0/components/0/cnt: Probe has no field \"cnt\""},
        BadContent{
            "wrong field type",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "count": "3" }] }] })",
            "scenes/Bad.json /objects/0/components/0/count: expected a whole number, found a "
            "string"},
        BadContent{
            "missing reference",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "target": "A/Nope" }] }] })",
            "scenes/Bad.json /objects/0/components/0/target: no object at \"A/Nope\""},
        BadContent{
            "asset path leaving the folder",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "icon": "../secret.svg" }] }] })",
            "scenes/Bad.json /objects/0/components/0/icon: \"../secret.svg\" leaves the content "
            "folder"},
        BadContent{
            "missing asset",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "icon": "sprites/none.svg" }] }] })",
            "scenes/Bad.json /objects/0/components/0/icon: missing asset \"sprites/none.svg\""},
        BadContent{"missing include", R"({ "objects": [{ "include": "templates/none.json" }] })",
                   "scenes/Bad.json /objects/0/include: missing asset \"templates/none.json\""},
        BadContent{"unknown operation",
                   R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
                      "clicked": [{ "target": "A", "component": "Probe", "call": "Jump" }] }] }] })",
                   "scenes/Bad.json /objects/0/components/0/clicked/0/call: Probe has no operation "
                   "\"Jump\""},
        BadContent{"wrong argument",
                   R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
                      "clicked": [{ "target": "A", "component": "Probe", "call": "Add", "arg": true }] }] }] })",
                   "scenes/Bad.json /objects/0/components/0/clicked/0/arg: expected a whole "
                   "number, found a true or false"},
        BadContent{
            "missing contract path",
            R"({ "objects": [{ "name": "Canvas", "components": [{ "type": "Needy" }],
                      "children": [{ "name": "Needed" }] }] })",
            "scenes/Bad.json /: Needy on \"Canvas\" needs the object \"Needed/Part\" below it"},
        BadContent{"unknown anchor preset",
                   R"({ "objects": [{ "name": "A", "rect": { "anchor": "middle" } }] })",
                   "scenes/Bad.json /objects/0/rect/anchor: expected one of \"top-left\", "
                   "\"top\", \"top-right\", \"left\", \"center\", \"right\", "
                   "\"bottom-left\", \"bottom\", \"bottom-right\", \"top-wide\", "
                   "\"middle-wide\", \"bottom-wide\", \"left-tall\", \"center-tall\", "
                   "\"right-tall\", \"stretch\", found a string"},
        BadContent{"anchor box upside down",
                   R"({ "objects": [{ "name": "A", "rect": { "anchors": [1, 0, 0, 1] } }] })",
                   "scenes/Bad.json /objects/0/rect/anchors: expected an anchor box [x0, y0, x1, "
                   "y1] with x0 <= x1 and y0 <= y1, found a list"},
        BadContent{"margins of two sides",
                   R"({ "objects": [{ "name": "A", "rect": { "margins": [1, 2] } }] })",
                   "scenes/Bad.json /objects/0/rect/margins: expected four numbers [left, right, "
                   "top, bottom], found a list"},
        BadContent{"template override of a missing child",
                   R"({ "objects": [{ "include": "templates/row.json", "set": { "Nope": {} } }] })",
                   "scenes/Bad.json /objects/0/set/Nope: no object at \"Nope\" in the template"}),
    [](const auto& test) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "number too
      // large" becomes "number_too_large". A new case may use spaces, but other punctuation would
      // need replacing too.
      std::string name = test.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(ContentValidator, ReportsEveryProblemOfACopyWithManyFaults) {
  // Used as a plain object, because a TEST has no fixture class; it must live until validation is
  // done.
  testing_support::ContentFolderFixture folder;
  // The template includes itself, so the validator has to notice the circle and stop instead of
  // expanding it forever.
  folder.Write("templates/loop.json", R"({ "include": "templates/loop.json" })");
  // The component after the unknown "Buton" is still checked, and its count of 1.5 is refused
  // because the field takes whole numbers.
  folder.Write("scenes/Bad.json", R"({ "objects": [
    { "name": "A", "components": [{ "type": "Buton" }, { "type": "Probe", "count": 1.5 }] },
    { "include": "templates/loop.json" }
  ] })");
  const platform::ContentErrors errors = platform::ContentValidator::Validate(folder.root());
  const std::string text = errors.ToString();
  EXPECT_NE(text.find("unknown component type \"Buton\""), std::string::npos) << text;
  EXPECT_NE(text.find("/objects/0/components/1/count: expected a whole number"), std::string::npos);
  // The circle is reported at the include inside the template, not at the place in the scene that
  // pulled it in.
  EXPECT_NE(
      text.find("templates/loop.json /include: template \"templates/loop.json\" includes itself"),
      std::string::npos)
      << text;
}

TEST(ContentValidator, ChecksTemplatesInFoldersBelowTheTemplatesFolder) {
  testing_support::ContentFolderFixture folder;
  // The scene is correct and does not include the board, so the error can come only from the
  // validator going through the template folders itself.
  folder.Write("scenes/Good.json", R"({ "objects": [{ "name": "Canvas" }] })");
  folder.Write("templates/games/board.json",
               R"({ "name": "Board", "components": [{ "type": "Buton" }] })");
  const std::string text = platform::ContentValidator::Validate(folder.root()).ToString();
  // The place starts at /components, without /objects/0, because a template file holds one object
  // at its root and not a list.
  EXPECT_NE(text.find("templates/games/board.json /components/0/type: unknown component type"),
            std::string::npos)
      << text;
}

}  // namespace
