// The text size the whole run draws at: every text at its size times the scale, its box as
// authored; a new run draws at the authored sizes again.
#include "platform/core/run_static.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_support.h"
#include "platform/view/screen.h"

namespace {

using ui_test::ScreenObject;

class TextScaleTest : public ui_test::UiTest {
 protected:
  const platform::TextDraw& DrawnTitle() {
    const platform::TextDraw* title = drawn.FindText("Title");
    EXPECT_NE(title, nullptr);
    return *title;
  }

  void LoadTitle() {
    engine.screen().SetSize(1080, 1920);
    LoadScene("S", [&](platform::Scene& scene) {
      ScreenObject& title = AddRect(AddCanvas(scene), "Title", Box({0, 600}, {900, 120}));
      platform::Text& text = title.Add<platform::Text>();
      text.text = "Choose a menu";
      text.fontSize = 60;
    });
  }
};

TEST_F(TextScaleTest, EveryTextIsDrawnAtItsSizeTimesTheScaleInItsAuthoredBox) {
  LoadTitle();
  EXPECT_FLOAT_EQ(DrawnTitle().pixelSize, 60);
  platform::Text::SetScale(1.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(DrawnTitle().pixelSize, 75);
  EXPECT_FLOAT_EQ(DrawnTitle().rect.size.x, 900);
  EXPECT_FLOAT_EQ(DrawnTitle().rect.size.y, 120);
}

TEST_F(TextScaleTest, ANewRunDrawsAtTheAuthoredSizesAgain) {
  platform::Text::SetScale(1.25f);
  platform::RunState::ResetForNewRun();
  EXPECT_FLOAT_EQ(platform::Text::Scale(), 1);
}

}  // namespace
