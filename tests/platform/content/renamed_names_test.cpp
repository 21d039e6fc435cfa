/*
 * Checks that validating a scene written with replaced names yields exactly one error, whose text
 * gives the place in the scene and the name to use now. A table of cases drives one parameterised
 * test: each scene is written into the fixture's content folder, the folder is validated as a
 * whole, and the full error text is compared. A separate test asks the lookup functions directly
 * about names that have no replacement.
 */
#include "platform/content/renamed_names.h"

#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "platform/content/content_validator.h"

namespace {

// Scenes written with names of the earlier content format, on purpose.
struct EarlierName {
  // Becomes the suffix of the generated test name, so it must be unique in the table and made of
  // letters, digits and underscores.
  const char* what;
  const char* sceneJson;
  const char* expectedError;
};

class EarlierNameTest : public ::testing::TestWithParam<EarlierName>,
                        public testing_support::ContentFolderFixture {};

TEST_P(EarlierNameTest, ValidateAnswersWithTheNameThatReplacedIt) {
  Write("scenes/Old.json", GetParam().sceneJson);
  const platform::ContentErrors errors = platform::ContentValidator::Validate(root());
  // Ends the test on any other count, because the next line reads element 0, which an empty list
  // does not have.
  ASSERT_EQ(errors.size(), 1u) << errors.ToString();
  EXPECT_EQ(errors.all()[0].ToString(), GetParam().expectedError);
}

// Numbers in the expected paths are zero-based indices: /objects/0/components/0 is the first
// component of the first object. A replacement may be a key with a value, as for "stretch", or a
// choice of two fields, as for "constraint". The Image case gets the plain "has no field" error
// without any suggestion.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierNameTest,
    ::testing::Values(
        EarlierName{"rect_key",
                    R"({ "objects": [{ "name": "A", "rect": { "anchoredPosition": [0, 1] } }] })",
                    "scenes/Old.json /objects/0/rect/anchoredPosition: rect key "
                    "\"anchoredPosition\" is now \"position\""},
        EarlierName{"rect_flag", R"({ "objects": [{ "name": "A", "rect": { "stretch": true } }] })",
                    "scenes/Old.json /objects/0/rect/stretch: rect key \"stretch\" is now "
                    "\"anchor\": \"stretch\""},
        EarlierName{
            "component_field",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "GridLayout", "constraint": "rows" }] }] })",
            "scenes/Old.json /objects/0/components/0/constraint: GridLayout field "
            "\"constraint\" is now \"columns\" or \"rows\""},
        EarlierName{
            "field_of_another_type",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "Image", "sorting_order": 1 }] }] })",
            "scenes/Old.json /objects/0/components/0/sorting_order: Image has no field "
            "\"sorting_order\""},
        EarlierName{
            "component_type_in_another_spelling",
            R"({ "objects": [{ "name": "A", "components": [{ "type": "vertical_layout_group" }] }] })",
            "scenes/Old.json /objects/0/components/0/type: component type "
            "\"vertical_layout_group\" is now \"ColumnLayout\""},
        EarlierName{"object_call",
                    R"({ "objects": [{ "name": "A", "components": [{ "type": "Button",
                      "onClick": [{ "target": "A", "call": "set_active", "arg": true }] }] }] })",
                    "scenes/Old.json /objects/0/components/0/onClick/0/call: object operation "
                    "\"set_active\" is now \"SetActiveFlag\""}),
    [](const auto& test) { return std::string(test.param.what); });

// An empty string means that no replacement is known. A misspelt type such as "Buton" then gets
// only the plain message, with no guess at a similar name.
TEST(RenamedNames, ANameThatWasNeverRenamedHasNoReplacement) {
  EXPECT_EQ(platform::RectKeyNow("pivot"), "");
  EXPECT_EQ(platform::FieldNow("spacing"), "");
  EXPECT_EQ(platform::ComponentTypeNow("GridLayout"), "");
  EXPECT_EQ(platform::UnknownComponentType("Buton"), "unknown component type \"Buton\"");
}

}  // namespace
