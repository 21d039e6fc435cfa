/*
 * Checks animation controllers that are described in JSON files. The first tests write a file into
 * a content folder, load it with LoadController, attach the definition to an object in a scene and
 * run time forward to see the object change. The error cases never play anything: they run the
 * content validator over the folder and look for the message that names the file and the place in
 * it.
 */
#include "platform/content/animation_file.h"

#include "content_fixture.h"
#include "engine_fixture.h"
#include "platform/animation/animation_controller.h"
#include "platform/content/content_validator.h"
#include "platform/ui/image.h"
#include "probe_components.h"

namespace {

// The transition to "Closed" has no "from", so it applies from whichever state is current,
// including "Open". The note at the top of the text is part of the file, so the loader has to
// accept comments in its JSON. The event sits at 0.5 s, exactly the end of its clip, and must
// still fire before the state is left.
const char* kPanel = R"({
  // A panel that grows open while "IsOpen" is true and calls Bump once it is open.
  "parameters": [{ "name": "IsOpen", "kind": "bool" }],
  "initialState": "Closed",
  "states": [
    { "name": "Closed", "clip": "closed" },
    { "name": "Opening", "clip": "opening" },
    { "name": "Open" }
  ],
  "transitions": [
    { "from": "Closed", "to": "Opening", "when": [{ "parameter": "IsOpen", "is": "set" }] },
    { "from": "Opening", "to": "Open", "exitTime": 1 },
    { "to": "Closed", "when": [{ "parameter": "IsOpen", "is": "notSet" }] }
  ],
  "clips": {
    "closed": { "length": 0, "tracks": [{ "path": "Body", "property": "scale", "keys": [[0, 0, 0, 1]] }] },
    "opening": {
      "length": 0.5,
      "tracks": [{ "path": "Body", "property": "scale", "keys": [[0, 0, 0, 1], [0.5, 1, 1, 1]] }],
      "events": [{ "time": 0.5, "component": "Probe", "call": "Add", "arg": 7 }]
    }
  }
})";

class AnimationFileTest : public testing_support::EngineTest,
                          public testing_support::ContentFolderFixture {};

TEST_F(AnimationFileTest, AControllerFromAFileOpensAPanelAndCallsItsEvent) {
  Write("animations/panel.json", kPanel);
  platform::ContentErrors errors;
  auto definition = platform::LoadController("animations/panel.json", errors);
  // Stops here on a load error, so the scene is not built from a definition that failed to load,
  // and prints the errors.
  ASSERT_TRUE(errors.empty()) << errors.ToString();
  platform::Scene& scene = LoadScene("S", [&](platform::Scene& s) {
    platform::ScreenObject& panel = s.CreateRoot("Panel");
    panel.CreateChild("Body");
    panel.Add<content_test::Probe>();
    panel.Add<platform::AnimationController>().definition = definition;
  });
  platform::ScreenObject& panel = scene.root(0);
  auto& controller = *panel.Find<platform::AnimationController>();
  // Gives the zero-length "closed" clip time to apply its single key, which sets the scale of
  // "Body" to 0.
  Frames(2);
  EXPECT_EQ(panel.Find("Body")->transform().localScale().x, 0);
  controller.SetBoolParameter("IsOpen", true);
  // Half of the 0.5 s clip, so the scale is about halfway from 0 to 1. The tolerance allows for
  // the frames on which the parameter is noticed and the state changes.
  RunFor(0.25);
  EXPECT_NEAR(panel.Find("Body")->transform().localScale().x, 0.5, 0.05);
  // Now 0.75 s have passed since the panel was told to open. That is enough for "Open" because the
  // exitTime of 1 means one full clip length, 0.5 s here, and not one second.
  RunFor(0.5);
  EXPECT_EQ(controller.stateName(), "Open");
  // The event names no path, so it goes to the Probe on the controller's own object. One entry
  // shows that it fired once.
  EXPECT_EQ(panel.Find<content_test::Probe>()->calls, (std::vector<std::string>{"Add 7"}));
  controller.SetBoolParameter("IsOpen", false);
  Frames(2);
  EXPECT_EQ(controller.stateName(), "Closed");
}

TEST_F(AnimationFileTest, AlphaAndFillTracksDriveImages) {
  // These tracks have no path and therefore drive the image beside the controller. Fill rises
  // while alpha falls, so both are near 0.5 halfway through the clip.
  Write("animations/bar.json", R"({
    "states": [{ "name": "Fill", "clip": "fill" }],
    "clips": { "fill": { "length": 1, "tracks": [
      { "property": "fill", "keys": [[0, 0], [1, 1]] },
      { "property": "alpha", "keys": [[0, 1], [1, 0]] }
    ] } }
  })");
  platform::ContentErrors errors;
  auto definition = platform::LoadController("animations/bar.json", errors);
  platform::Scene& scene = LoadScene("S", [&](platform::Scene& s) {
    platform::ScreenObject& bar = s.CreateRoot("Bar");
    bar.Add<platform::Image>();
    bar.Add<platform::AnimationController>().definition = definition;
  });
  RunFor(0.5);
  const auto& image = *scene.root(0).Find<platform::Image>();
  EXPECT_NEAR(image.fillAmount(), 0.5, 0.05);
  EXPECT_NEAR(image.color.a, 0.5, 0.05);
}

struct BadAnimation {
  const char* what;
  const char* json;
  const char* expectedError;
};

class AnimationFileErrors : public ::testing::TestWithParam<BadAnimation>,
                            public testing_support::ContentFolderFixture {};

TEST_P(AnimationFileErrors, NameTheFileAndPlace) {
  // The scene does not mention the animation, so the validator has to find the bad file in the
  // folder by itself.
  Write("scenes/Empty.json", R"({ "objects": [] })");
  Write("animations/bad.json", GetParam().json);
  const std::string text = platform::ContentValidator::Validate(root()).ToString();
  // Looks for a part of the report, so an expected text may stop early, as "expected one of
  // position" does before the rest of the list.
  EXPECT_NE(text.find(GetParam().expectedError), std::string::npos) << text;
}

// Places count from zero, so /clips/a/tracks/0 is the first track of clip "a". The missing_clip
// file has no "clips" section at all, and the state's reference is still reported. The last case
// checks only the wording and not the place.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationFileErrors,
    ::testing::Values(
        BadAnimation{"unknown_property",
                     R"({ "states": [{ "name": "A", "clip": "a" }],
                          "clips": { "a": { "tracks": [{ "property": "size", "keys": [] }] } } })",
                     "animations/bad.json /clips/a/tracks/0/property: expected one of position"},
        BadAnimation{"missing_clip", R"({ "states": [{ "name": "A", "clip": "nope" }] })",
                     "animations/bad.json /states/0/clip: no clip \"nope\" in this file"},
        BadAnimation{
            "unknown_state",
            R"({ "states": [{ "name": "A" }], "transitions": [{ "to": "B", "exitTime": 1 }] })",
            "animations/bad.json /transitions/0: no state \"B\""},
        BadAnimation{"unknown_event_operation",
                     R"({ "states": [{ "name": "A", "clip": "a" }],
                          "clips": { "a": { "events": [{ "component": "Probe", "call": "Fly" }] } } })",
                     "animations/bad.json /clips/a/events/0/call: Probe has no operation \"Fly\""},
        BadAnimation{"transition_without_condition",
                     R"({ "states": [{ "name": "A" }], "transitions": [{ "to": "A" }] })",
                     "a transition without conditions needs an exitTime"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
