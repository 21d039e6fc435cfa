/*
 * Loads a scene from JSON through the engine and checks the live objects that come out of it. The
 * set-up writes a sprite, a template and a scene that includes the template, then loads the scene
 * and keeps pointers to its canvas and probe. The tests read the probe's fields, follow
 * references, fire the authored event, make further copies of the template and try to replace the
 * scene with a faulty one.
 */
#include "platform/content/scene_file.h"

#include "content_fixture.h"
#include "engine_fixture.h"
#include "platform/log/debug_log.h"
#include "probe_components.h"

namespace {

using content_test::Probe;
using platform::ScreenObject;

class SceneFileTest : public testing_support::EngineTest,
                      public testing_support::ContentFolderFixture {
 protected:
  void SetUp() override {
    Write("sprites/plate.svg", "<svg/>");
    // The comment inside the JSON is part of the file's text, so the reader has to accept
    // comments.
    Write("templates/row.json", R"({
      // A row points at its own label, whichever copy it is.
      "name": "Row",
      "components": [{ "type": "Probe", "target": "Label", "label": "template" }],
      "children": [{ "name": "Label" }]
    })");
    Write("scenes/Kitchen.json", R"({
      "objects": [{
        "name": "Canvas",
        "transform": { "position": [1, 2], "rotation": 90, "scale": 2 },
        "components": [{
          "type": "Probe", "count": 3, "speed": 1.5, "flag": true, "label": "hi",
          "tint": "#ff800080", "offset": [1, 2, 3], "steps": [1, 2], "mood": "busy",
          "target": "Canvas/List", "peer": "Canvas/List/Row", "icon": "sprites/plate.svg",
          "row": "templates/row.json",
          "clicked": [
            { "target": "Canvas", "component": "Probe", "call": "Add", "arg": 5 },
            { "target": "Canvas", "component": "Probe", "call": "Point", "arg": "Canvas/List" },
            { "target": "Canvas/Hidden", "call": "SetActiveFlag", "arg": true }
          ]
        }],
        "children": [
          { "name": "List", "children": [
            { "include": "templates/row.json", "set": { ".": { "Probe": { "label": "first" } } } }
          ] },
          { "name": "Hidden", "active": false }
        ]
      }]
    })");
    // Registration comes after the files are written. The broken-scene test registers again once
    // it has added its own file.
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("Kitchen");
    Frames(1);
    canvas = engine.scenes().activeScene()->FindRoot("Canvas");
    // A fatal failure here keeps the test body from running, so the tests can use both pointers
    // unchecked.
    ASSERT_NE(canvas, nullptr);
    probe = canvas->Find<Probe>();
    ASSERT_NE(probe, nullptr);
  }

  ScreenObject* canvas = nullptr;
  Probe* probe = nullptr;
};

TEST_F(SceneFileTest, FieldsOfEveryKindAreRead) {
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->speed, 1.5f);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->label, "hi");
  // The digits of "#ff800080" are red, green, blue, alpha: green and alpha are both hex 80, which
  // is 128 of 255.
  EXPECT_NEAR(probe->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe->offset, (platform::Vec3{1, 2, 3}));
  EXPECT_EQ(probe->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(probe->mood, content_test::Mood::Busy);
  EXPECT_EQ(probe->icon.path, "sprites/plate.svg");
  EXPECT_EQ(probe->row.path, "templates/row.json");
  // A single rotation number turns about z, and a single scale number fills all three axes.
  EXPECT_EQ(canvas->transform().localRotationDegrees().z, 90);
  EXPECT_EQ(canvas->transform().localScale(), (platform::Vec3{2, 2, 2}));
}

TEST_F(SceneFileTest, ReferencesResolveFromTheRootOfTheFileThatDeclaresThem) {
  ScreenObject* row = canvas->Find("List/Row");
  ASSERT_NE(row, nullptr);
  // Paths in the scene begin with the root object's name, as in "Canvas/List", while the
  // template's "Label" is looked up below the template's own root.
  EXPECT_EQ(probe->target.get(), canvas->Find("List"));
  EXPECT_EQ(probe->peer.get(), row->Find<Probe>());
  EXPECT_EQ(row->Find<Probe>()->target.get(), row->Find("Label"));
  // The include's "set" block, where "." is the included root, replaces the label "template".
  EXPECT_EQ(row->Find<Probe>()->label, "first");
}

TEST_F(SceneFileTest, AuthoredListenersCallOperationsWithTheirArguments) {
  probe->clicked.Invoke();
  // Only two of the three listeners show up here. The third names no component, so it acts on the
  // object itself and is seen by Hidden becoming active.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 5", "Point List"}));
  EXPECT_TRUE(canvas->Find("Hidden")->activeFlag());
  probe->clicked.RemoveAllCallbacks();
  EXPECT_EQ(probe->clicked.authoredListenerCount(), 3u);
}

TEST_F(SceneFileTest, TemplatesAndClonesKeepTheirReferencesInsideTheCopy) {
  ScreenObject* made = probe->row.Instantiate(*canvas->Find("List"));
  ASSERT_NE(made, nullptr);
  // The row included by the scene already sits at index 0 of the list.
  EXPECT_EQ(made->childIndex(), 1);
  EXPECT_EQ(made->Find<Probe>()->target.get(), made->Find("Label"));
  // The label "first" belongs to that one include, so a fresh instance has the template's own
  // label.
  EXPECT_EQ(made->Find<Probe>()->label, "template");
  // Cloned under another parent, the copy must point at its own Label and not at the one in
  // `made`.
  ScreenObject& copy = ScreenObject::Clone(*made, *canvas);
  EXPECT_EQ(copy.Find<Probe>()->target.get(), copy.Find("Label"));
}

TEST_F(SceneFileTest, ASceneWithProblemsIsNotLoadedAndTheCurrentOneStays) {
  Write("scenes/Broken.json",
        R"({ "objects": [{ "name": "Canvas", "components": [{ "type": "Nope" }] }] })");
  platform::RegisterSceneFiles(engine.scenes());
  // Capturing starts before the load so that the error is caught.
  platform::ScopedLogCapture log;
  engine.scenes().LoadScene("Broken");
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Kitchen");
  EXPECT_TRUE(
      log.Contains("scenes/Broken.json /objects/0/components/0/type: unknown component type",
                   platform::LogLevel::Error));
}

}  // namespace
