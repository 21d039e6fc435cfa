/*
 * Writes animation files, templates and scenes, validates the whole folder and compares the full
 * error text. One test covers faults that depend on the object playing a clip, the other a fault
 * in the clip itself, which must not be multiplied by its users. Both are built to produce exactly
 * one error from several objects.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "platform/content/content_validator.h"

// Validating an animation file together with the objects whose controllers play it.
namespace {

class AnimationUsersTest : public ::testing::Test, public testing_support::ContentFolderFixture {
 protected:
  platform::ContentErrors Validate() { return platform::ContentValidator::Validate(root()); }
};

TEST_F(AnimationUsersTest, ATrackPathIsCheckedAgainstEveryObjectThatPlaysItsClip) {
  // The object itself, a nested inactive child and a child a template brings in.
  Write("animations/panel.json", R"({
    "states": [{ "name": "Open", "clip": "open" }],
    "clips": { "open": { "length": 1, "tracks": [
      { "property": "scale", "keys": [[0, 1, 1, 1]] },
      { "path": "Holder/Title", "property": "alpha", "keys": [[0, 1]] },
      { "path": "Badge", "property": "position", "keys": [[0, 0, 0, 0]] }
    ] } }
  })");
  Write("templates/badge.json", R"({ "name": "Badge" })");
  // This panel satisfies all three tracks: "Holder" counts although it is inactive, and "Badge" is
  // found although it comes from an include.
  Write("templates/full_panel.json", R"({
    "name": "FullPanel",
    "components": [{ "type": "AnimationController", "definition": "animations/panel.json" }],
    "children": [
      { "name": "Holder", "active": false, "children": [{ "name": "Title" }] },
      { "include": "templates/badge.json" }
    ]
  })");
  // Here "Badge" is present and "Holder" is not, so only the "Holder/Title" track fails.
  Write("templates/bare_panel.json", R"({
    "name": "BarePanel",
    "components": [{ "type": "AnimationController", "definition": "animations/panel.json" }],
    "children": [{ "include": "templates/badge.json" }]
  })");
  Write("scenes/Panels.json", R"({ "objects": [
    { "include": "templates/full_panel.json" },
    { "include": "templates/bare_panel.json" }
  ] })");
  const platform::ContentErrors errors = Validate();
  // Asserted, because the next check reads the first error and needs it to exist.
  ASSERT_EQ(errors.size(), 1u) << errors.ToString();
  // The error is placed at the clip in the animation file, and the message names the object that
  // lacks the path.
  EXPECT_EQ(errors.all()[0].ToString(),
            "animations/panel.json /clips/open: no object at \"Holder/Title\" below "
            "\"BarePanel\", whose controller plays this clip");
}

TEST_F(AnimationUsersTest, ABadPropertyInAClipManyObjectsPlayIsReportedOnce) {
  Write("animations/shared.json", R"({
    "states": [{ "name": "A", "clip": "a" }],
    "clips": { "a": { "tracks": [{ "property": "size", "keys": [] }] } }
  })");
  Write("templates/user.json", R"({
    "name": "User",
    "components": [{ "type": "AnimationController", "definition": "animations/shared.json" }]
  })");
  // Three objects play the clip: two copies of one template under different names, and one that
  // has the controller directly. The fault lies in the file they share, so one report covers them
  // all.
  Write("scenes/Users.json", R"({ "objects": [
    { "include": "templates/user.json", "name": "First" },
    { "include": "templates/user.json", "name": "Second" },
    { "name": "Own",
      "components": [{ "type": "AnimationController", "definition": "animations/shared.json" }] }
  ] })");
  const platform::ContentErrors errors = Validate();
  ASSERT_EQ(errors.size(), 1u) << errors.ToString();
  EXPECT_EQ(errors.all()[0].ToString(),
            "animations/shared.json /clips/a/tracks/0/property: expected one of position, scale, "
            "rotation, color, alpha, fill, active");
}

}  // namespace
