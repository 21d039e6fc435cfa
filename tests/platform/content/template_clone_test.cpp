/*
 * Checks that a cloned card is self-contained: its button tints the clone's face and its click
 * reaches the clone's badge. The set-up makes one card from a template and clones it onto the same
 * spot. The test then presses and releases there, and compares the two cards after each step.
 */
#include "content_fixture.h"
#include "platform/content/asset_refs.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_support.h"
#include "probe_components.h"

namespace {

using content_test::Probe;
using platform::ScreenObject;

class TemplateCloneTest : public ui_test::UiTest, public testing_support::ContentFolderFixture {
 protected:
  static constexpr platform::Vec2 kCentre{540, 960};

  // A card whose button tints its face and whose click reaches into the card: it points the
  // badge's probe at the face.
  void SetUp() override {
    Write("templates/card.json", R"({
      "name": "Card",
      "rect": {},
      "components": [{
        "type": "Button", "tintedGraphic": "Face",
        "onClick": [{ "target": "Badge", "component": "Probe", "call": "Point", "arg": "Face" }]
      }],
      "children": [
        { "name": "Face", "rect": {}, "components": [{ "type": "Image" }] },
        { "name": "Badge", "components": [{ "type": "Probe" }] }
      ]
    })");
    ScreenObject* canvas = nullptr;
    LoadScene("S", [&](platform::Scene& scene) { canvas = &AddCanvas(scene); });
    // The canvas pointer is filled in by the scene's build function, so the template can only be
    // instantiated after the load.
    original = platform::TemplateRef{"templates/card.json"}.Instantiate(*canvas);
    ASSERT_NE(original, nullptr);
    // Drawn after the original on the same spot, so the copy is the one a tap hits.
    copy = &ScreenObject::Clone(*original, *canvas);
    // The new name tells the two faces apart in the badge's record: "Point CopyFace" against
    // "Point Face".
    copy->Find("Face")->SetName("CopyFace");
    Frames(1);
  }

  static platform::Image& Face(const ScreenObject& card) {
    // Found by child index, because the copy's face no longer has the name the template gave it.
    return *card.child(0).Find<platform::Image>();
  }
  static Probe& Badge(const ScreenObject& card) { return *card.child(1).Find<Probe>(); }

  ScreenObject* original = nullptr;
  ScreenObject* copy = nullptr;
};

TEST_F(TemplateCloneTest, TheCopysButtonTintsAndClicksInsideTheCopy) {
  const platform::Button& button = *copy->Find<platform::Button>();
  EXPECT_EQ(button.tintedGraphic.get(), &Face(*copy));

  Down(kCentre);
  Frames(1);
  EXPECT_EQ(Face(*copy).tint(), button.pressedTint);
  // The original lies under the same point, so its idle tint shows that the press did not reach it
  // through a shared reference.
  EXPECT_EQ(Face(*original).tint(), button.idleTint);

  Up(kCentre);
  Frames(1);
  EXPECT_EQ(Badge(*copy).calls, (std::vector<std::string>{"Point CopyFace"}));
  EXPECT_TRUE(Badge(*original).calls.empty());
}

}  // namespace
