// The texts of a frame that do not fit their places, as the script's texts-fit check finds
// them: set with the game's font at the size drawn, measured against their boxes and the icons
// drawn beside them.
#include "desktop/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "software_drawing.h"

namespace {

using Item = platform::RecordingDrawBackend::Item;

platform::TextDraw Label(const std::string& text, platform::Vec2 center, platform::Vec2 box,
                         float pixelSize, bool wrap = false) {
  platform::TextDraw label;
  label.name = "Label";
  label.rect = {center, box};
  label.text = text;
  label.pixelSize = pixelSize;
  label.color = {1, 1, 1, 1};
  label.alignment = {0.5f, 0.5f};
  label.wrap = wrap;
  return label;
}

platform::ImageDraw Picture(const std::string& name, const std::string& sprite,
                            platform::Vec2 center, platform::Vec2 size) {
  platform::ImageDraw picture;
  picture.name = name;
  picture.rect = {center, size};
  picture.sprite = sprite;
  picture.color = {1, 1, 1, 1};
  return picture;
}

class TextFitTest : public testing_support::SoftwareDrawingTest {
 protected:
  std::vector<std::string> Overflowing(const std::vector<Item>& items) {
    bistro::TextFit fit(*fonts_);
    return fit.Overflowing(items, kWidth);
  }
};

struct FitCase {
  const char* name;
  float pixelSize;
  platform::Vec2 box;
  bool wrap;
  bool fits;
};

class TextFitCaseTest : public TextFitTest, public testing::WithParamInterface<FitCase> {};

// "Choose a menu" set at 35 px is about 250 px wide and 44 px tall.
TEST_P(TextFitCaseTest, AWordTooWideOrLinesTooTallForTheBoxOverflow) {
  const FitCase& fit = GetParam();
  const std::vector<std::string> found =
      Overflowing({Label("Choose a menu", {270, 480}, fit.box, fit.pixelSize, fit.wrap)});
  EXPECT_EQ(found.empty(), fit.fits) << testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitCaseTest,
    testing::Values(FitCase{"roomy", 35, {300, 60}, false, true},
                    FitCase{"too_narrow", 35, {200, 60}, false, false},
                    FitCase{"the_same_box_in_larger_text", 35 * 1.25f, {300, 60}, false, false},
                    FitCase{"a_line_a_little_taller_than_its_box", 35, {300, 36}, false, true},
                    FitCase{"wrapped_onto_two_lines_in_a_tall_box", 35, {150, 100}, true, true},
                    FitCase{"wrapped_onto_two_lines_in_a_low_box", 35, {150, 50}, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TextFitTest, AWordRunningIntoTheIconBesideItOverflows) {
  const platform::TextDraw word = Label("Double", {300, 100}, {260, 60}, 40);
  // The word, about 135 px wide, spans from 232 to 368 px.
  const std::vector<std::string> found =
      Overflowing({word, Picture("Clapper", "emoji:🎬", {245, 100}, {60, 60})});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "Label \"Double\" runs into Clapper");
  EXPECT_TRUE(Overflowing({word, Picture("Clapper", "emoji:🎬", {190, 100}, {60, 60})}).empty());
}

// A picture drawn over the icon, or over the text, hides it: a locked card over its dishes'
// marks, a grade's card over the button under it.
TEST_F(TextFitTest, WhatAnOpaquePictureCoversDoesNotCount) {
  const platform::TextDraw word = Label("Double", {300, 100}, {260, 60}, 40);
  const platform::ImageDraw icon = Picture("Clapper", "emoji:🎬", {245, 100}, {60, 60});
  const platform::ImageDraw card = Picture("Card", "", {250, 100}, {500, 200});
  EXPECT_TRUE(Overflowing({icon, card, word}).empty());
  EXPECT_TRUE(Overflowing({word, card, icon}).empty());
  EXPECT_FALSE(Overflowing({card, word, icon}).empty());
}

}  // namespace
