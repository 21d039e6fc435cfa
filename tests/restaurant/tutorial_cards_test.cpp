#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/layout/layout_rect.h"

namespace {

// The card's border runs this far inside its rectangle (the panel's drawn edge, its shadow and
// its inner line); what sits on the card stays within it.
constexpr float kBorder = 70;

struct CardButton {
  const char* name;
  const char* card;
  const char* button;
};

// The first-run tutorial's pages in the real restaurant scene.
class TutorialCardsTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<CardButton> {
 protected:
  TutorialCardsTest() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("GroceriesAndRestaurant");
    RunFor(1);  // the first page has popped in
  }
  /// The rectangle's edges in canvas units from the page's centre: left, bottom, right, top.
  platform::Vec2 Corner(const std::string& path, int corner) {
    const platform::ScreenObject& tutorial =
        *engine.scenes().activeScene()->FindRoot("Canvas")->Find("BuildingsScreen/Tutorial");
    const platform::LayoutRect& rect = *platform::LayoutRect::Of(*tutorial.Find(path));
    const platform::LayoutRect& page = *platform::LayoutRect::Of(tutorial);
    const platform::Vec3 at = rect.WorldCorners()[corner];
    const platform::Vec3 centre = page.WorldCenter();
    const float unit = (page.WorldCorners()[2].y - page.WorldCorners()[0].y) / page.size().y;
    return {(at.x - centre.x) / unit, (at.y - centre.y) / unit};
  }
};

TEST_P(TutorialCardsTest, TheButtonSitsInsideItsCardsBorder) {
  const platform::Vec2 cardLow = Corner(GetParam().card, 0);
  const platform::Vec2 cardHigh = Corner(GetParam().card, 2);
  const platform::Vec2 low = Corner(GetParam().button, 0);
  const platform::Vec2 high = Corner(GetParam().button, 2);
  EXPECT_GE(low.x - cardLow.x, kBorder);
  EXPECT_GE(low.y - cardLow.y, kBorder);
  EXPECT_GE(cardHigh.x - high.x, kBorder);
  EXPECT_GE(cardHigh.y - high.y, kBorder);
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialCardsTest,
                         testing::Values(CardButton{"Gift", "1/Panel", "1/ClaimButton"},
                                         CardButton{"ShopHint", "4/Bubble", "4/ClaimButton"},
                                         CardButton{"LastPage", "3/Panel", "3/CloseButton"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
