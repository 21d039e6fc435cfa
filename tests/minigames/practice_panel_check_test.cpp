/*
 * Validates a scene written into a temporary content folder and searches the report for one
 * complaint per practice panel object that the scene lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "platform/content/content_validator.h"

namespace {

// Two bases: gtest's Test for the run, and the folder fixture for Write and root().
class PracticePanelCheck : public ::testing::Test, public testing_support::ContentFolderFixture {};

// A mini-game scene whose popups lack the practice panel: each missing piece is named.
TEST_F(PracticePanelCheck, NamesEachMissingPieceOfTheMiniGamesPanel) {
  // PopUps exists but is empty, so the panel and everything under it are absent at once.
  Write("scenes/SliceFood.json",
        R"({ "objects": [{ "name": "Canvas", "children": [{ "name": "PopUps" }] }] })");
  const std::string found = platform::ContentValidator::Validate(root()).ToString();
  for (const char* path :
       {"PopUps/PopUpPractice", "PopUps/PopUpPractice/AnimationHolder/Body/Grade/ToastBg",
        "PopUps/PopUpPractice/AnimationHolder/Body/ButtonsHolder/ButtonAgain",
        "PopUps/PopUpPractice/AnimationHolder/Body/ButtonsHolder/ButtonBack"}) {
    // Each path is looked up separately in one report, so reporting only the topmost missing
    // object would fail the test; the order of messages does not matter.
    EXPECT_NE(
        found.find(std::string("scenes/SliceFood.json /: the mini-game has nothing at Canvas/") +
                   path + " to end a practice on"),
        std::string::npos)
        << found;
  }
}

}  // namespace
