/*
 * Builds small canvas trees, lets the engine draw them into a recording backend and checks what
 * was recorded: the names from back to front, and the rectangles, clips, colours and text in
 * screen pixels. The scene builders store pointers in locals of the test body, which then changes
 * draw orders, points or button state directly. Such a change is checked only after Frames(1) has
 * drawn again, while the first checks read what loading the scene already recorded. Unless a test
 * sets another screen size, one canvas unit is one pixel and the centre is (540, 960).
 */
#include <string>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/ui/button.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_support.h"
#include "platform/view/screen.h"

namespace {

using platform::Button;
using platform::Canvas;
using platform::Image;
using ui_test::LayoutRectDef;
using ui_test::ScreenObject;
using ui_test::Vec2;

class DrawOrderTest : public ui_test::UiTest {};

// Popups is created first yet has the higher order, 5 against 1, so tree order alone would give
// the opposite result. Both buttons cover the centre, so one tap there shows which canvas gets the
// touch.
TEST_F(DrawOrderTest, TheDrawOrderOfTwoCanvasesDecidesWhichIsDrawnOnTopAndHit) {
  Canvas* popups = nullptr;
  Canvas* screen = nullptr;
  int screenClicks = 0;
  int popupClicks = 0;
  LoadScene("S", [&](platform::Scene& scene) {
    ScreenObject& first = AddCanvas(scene, "Popups", 5);
    ScreenObject& second = AddCanvas(scene, "Screen", 1);
    popups = first.Find<Canvas>();
    screen = second.Find<Canvas>();
    AddImage(first, "PopupButton", Box({0, 0}, {300, 300})).Add<Button>().onClick.AddCallback([&] {
      ++popupClicks;
    });
    AddImage(second, "ScreenButton", Box({0, 0}, {300, 300}))
        .Add<Button>()
        .onClick.AddCallback([&] { ++screenClicks; });
  });
  const Vec2 middle{540, 960};
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"ScreenButton", "PopupButton"}));
  Tap(middle);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(screenClicks, 0);

  screen->drawOrder = 7;  // code changes the order at run time
  Frames(1);
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"PopupButton", "ScreenButton"}));
  Tap(middle);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(screenClicks, 1);

  // Both orders are now 5. Popups was created first, so it is drawn first and Screen stays on top.
  screen->drawOrder = popups->drawOrder;  // equal orders go by tree order
  Frames(1);
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"PopupButton", "ScreenButton"}));
}

TEST_F(DrawOrderTest, ANestedCanvasIsALayerOfItsOwnInsideItsParentsOrder) {
  ScreenObject* canvas = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    ScreenObject& shop = AddRect(*canvas, "Shop", Box({0, 0}, {800, 800}));
    ScreenObject& groceries = AddRect(shop, "GroceriesHolder", Box({0, 0}, {800, 800}));
    groceries.Add<Canvas>().drawOrder = 4;
    // No rectangle is given, so the page keeps the default size. The width of 100 checked at the
    // end relies on that, as the holder is 800 wide.
    AddImage(groceries, "GroceriesPage");
    ScreenObject& appliances = AddRect(shop, "AppliancesHolder", Box({0, 0}, {800, 800}));
    appliances.Add<Canvas>().drawOrder = 3;
    AddImage(appliances, "AppliancesPage");
    // Background is the last child but belongs to the outer canvas, so it is drawn below both
    // nested ones. Between those, order 3 goes before order 4 although GroceriesHolder comes first
    // in the tree.
    AddImage(*canvas, "Background");
  });
  EXPECT_EQ(drawn.names(),
            (std::vector<std::string>{"Background", "AppliancesPage", "GroceriesPage"}));
  canvas->Find("Shop/AppliancesHolder")->Find<Canvas>()->drawOrder = 4;
  canvas->Find("Shop/GroceriesHolder")->Find<Canvas>()->drawOrder = 3;
  Frames(1);
  EXPECT_EQ(drawn.names(),
            (std::vector<std::string>{"Background", "GroceriesPage", "AppliancesPage"}));
  // A nested canvas is placed like any rectangle: it does not cover the screen.
  EXPECT_FLOAT_EQ(drawn.FindImage("GroceriesPage")->rect.size.x, 100);
}

TEST_F(DrawOrderTest, ParentsDrawBeforeChildrenAndHiddenOrDisabledElementsAreNotDrawn) {
  ScreenObject* canvas = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    ScreenObject& panel = AddImage(*canvas, "Panel");
    AddImage(panel, "Icon");
    // Three separate reasons to be left out follow: an inactive object, a disabled image on an
    // active object, and an image whose root has no canvas.
    AddImage(*canvas, "Hidden").SetActiveFlag(false);
    AddImage(*canvas, "Disabled").Find<Image>()->SetEnabled(false);
    scene.CreateRoot("NoCanvas").Add<Image>();
  });
  EXPECT_EQ(drawn.names(), (std::vector<std::string>{"Panel", "Icon"}));
}

TEST_F(DrawOrderTest, ElementsBelowAMaskAreClippedToItsScreenRectangle) {
  LoadScene("S", [&](platform::Scene& scene) {
    ScreenObject& viewport = AddImage(AddCanvas(scene), "Viewport", Box({0, 0}, {400, 200}));
    viewport.Add<platform::ClipArea>();
    // The row's centre is 150 above the viewport's and it is 100 high, so it spans 100 to 200
    // above and only touches the viewport's top edge. It is still recorded, with the clip handed
    // over beside it.
    AddImage(viewport, "Row", Box({0, 150}, {400, 100}));
  });
  const auto* viewport = drawn.FindImage("Viewport");
  const auto* row = drawn.FindImage("Row");
  ASSERT_TRUE(viewport && row);
  // The mask limits what lies below it in the tree, not the image on its own object.
  EXPECT_FALSE(viewport->clip.has_value());
  ASSERT_TRUE(row->clip.has_value());
  // The lower left corner is (540 - 200, 960 - 100) = (340, 860), followed by the viewport's size.
  EXPECT_EQ(*row->clip, (platform::Rect{340, 860, 400, 200}));
}

TEST_F(DrawOrderTest, ElementsHandTheBackendWhatTheyShowInScreenPixels) {
  // The centre is now (360, 640) and authored lengths shrink with the screen: the bar's offset of
  // -300 becomes -200, its width 600 becomes 400, the font size 60 becomes 40 and the line width
  // 12 becomes 8.
  engine.screen().SetSize(720, 1280);  // two thirds of the reference
  ScreenObject* canvas = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    ScreenObject& bar = AddImage(*canvas, "Bar", Box({0, -300}, {600, 60}));
    Image& image = *bar.Find<Image>();
    image.sprite = "sprites/bar.svg";
    image.color = {0, 1, 0, 0.5f};
    image.fillShape = platform::FillShape::Radial;
    image.fillStart = 2;
    image.SetFillAmount(0.25f);
    ScreenObject& title = AddRect(*canvas, "Title", Box({0, 600}, {900, 120}));
    platform::Text& text = title.Add<platform::Text>();
    text.text = "Earn 3 stars";
    text.fontSize = 60;
    text.alignment = platform::Alignment::UpperLeft;
    ScreenObject& trail = AddRect(*canvas, "Trail", Box({0, 0}, {10, 10}));
    trail.transform().SetLocalRotationDegrees({0, 0, 90});
    platform::Polyline& line = trail.Add<platform::Polyline>();
    line.points = {{0, 0}, {300, 0}};
    line.lineWidth = 12;
  });
  const auto* bar = drawn.FindImage("Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sprite, "sprites/bar.svg");
  EXPECT_EQ(bar->color, (platform::Color{0, 1, 0, 0.5f}));
  EXPECT_FLOAT_EQ(bar->rect.center.y, 640 - 200);
  EXPECT_FLOAT_EQ(bar->rect.size.x, 400);
  EXPECT_EQ(bar->fill.method, platform::FillShape::Radial);
  EXPECT_EQ(bar->fill.origin, 2);
  EXPECT_FLOAT_EQ(bar->fill.amount, 0.25f);

  const auto* title = drawn.FindText("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Earn 3 stars");
  EXPECT_FLOAT_EQ(title->pixelSize, 40);
  // Upper left arrives as x 0 for the left and y 1 for the top, since y grows upwards.
  EXPECT_EQ(title->alignment, (Vec2{0, 1}));

  // The points are edited by code and drawn as they are in that frame.
  canvas->Find("Trail")->Find<platform::Polyline>()->points[0] = {-150, 0};
  Frames(1);
  const auto* trail = drawn.FindPolyline("Trail");
  ASSERT_NE(trail, nullptr);
  ASSERT_EQ(trail->points.size(), 2u);
  // The quarter turn takes (-150, 0) to (0, -150), which scales to 100 pixels below the centre.
  // The other point, (300, 0), ends 200 pixels above it.
  EXPECT_NEAR(trail->points[0].x, 360, 1e-3f);
  EXPECT_NEAR(trail->points[0].y, 640 - 100, 1e-3f);  // turned a quarter: x runs up the screen
  EXPECT_NEAR(trail->points[1].y, 640 + 200, 1e-3f);
  EXPECT_FLOAT_EQ(trail->pixelWidth, 8);
}

// Expected colours are read from the button itself, so the test does not depend on its default
// tints. Each is compared one frame after the change, so a tint that faded in over several frames
// would fail.
TEST_F(DrawOrderTest, APressedButtonAndADisabledOneShowTheirLooksOnTheirGraphic) {
  Button* button = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    button = &AddImage(AddCanvas(scene), "Buy", Box({0, 0}, {300, 100})).Add<Button>();
  });
  const Vec2 middle{540, 960};
  EXPECT_EQ(drawn.FindImage("Buy")->color, button->idleTint);
  Down(middle);
  Frames(1);
  EXPECT_EQ(drawn.FindImage("Buy")->color, button->pressedTint);
  Up(middle);
  Frames(1);
  EXPECT_EQ(drawn.FindImage("Buy")->color, button->idleTint);
  button->interactable = false;
  Frames(1);
  EXPECT_EQ(drawn.FindImage("Buy")->color, button->disabledTint);
}

}  // namespace
