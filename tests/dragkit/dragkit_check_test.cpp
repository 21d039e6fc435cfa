/*
 * Runs the content validator over small scene files, so that authoring errors of the drag kit are
 * found without running a scene. Board and TargetWith join pieces of JSON text into one scene, a
 * test writes it to its own content folder, and the errors that come back are searched by file and
 * message. One board must give no errors for its file; each of the others must give the one its
 * case names.
 */
#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "dragkit/authoring_error.h"
#include "platform/content/content_validator.h"

namespace {

// A scene for the check: "Canvas" with, when asked, "TopLimit", the targets given and an item
// (with a collider and, when asked, a body) that lists every target.
std::string Board(bool topLimit, bool itemBody, const std::string& targets,
                  const std::string& targetPaths) {
  // TopLimit and each target bring their own trailing comma, which is valid because Item always
  // follows them. The last literal closes, in order, ItemDrag, Item, Canvas and the whole scene.
  return R"({ "objects": [{ "name": "Canvas", "components": [{ "type": "Canvas" }], "children": [)" +
         std::string(topLimit ? R"({ "name": "TopLimit" },)" : "") + targets +
         R"({ "name": "Item", "components": [{ "type": "Image" }, { "type": "BoxTrigger" },)" +
         (itemBody ? R"({ "type": "TriggerBody" },)" : "") +
         R"({ "type": "ItemDrag", "targets": [)" + targetPaths + "] }] }] }] }";
}

std::string TargetWith(const std::string& name, const std::string& components) {
  // The box trigger always comes first, so extra components need a comma before them; the caller
  // puts the commas between several.
  return R"({ "name": ")" + name + R"(", "components": [{ "type": "BoxTrigger" })" +
         (components.empty() ? "" : ", " + components) + "] },";
}

class DragKitCheckTest : public ::testing::Test {
 protected:
  bool Reports(const std::string& message) {
    const platform::ContentErrors errors = platform::ContentValidator::Validate(content.root());
    for (const auto& error : errors.all()) {
      // A part of the message is enough, but the error must belong to the board's file.
      if (error.file == "scenes/Board.json" && error.message.find(message) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  testing_support::ContentFolderFixture content;
};

TEST_F(DragKitCheckTest, ASoundBoardHasNoKitErrors) {
  content.Write(
      "scenes/Board.json",
      Board(true, true,
            TargetWith("Sauce", R"({ "type": "Image" }, { "type": "TargetCondition_FadeIn",
                                 "effectTriggerEnum": "OnRub", "fadeAmount": 20 })") +
                TargetWith("Oven", R"({ "type": "TargetCondition_RightAmountOfTime",
                                 "effectTriggerEnum": "OnTriggerStay" })"),
            R"("Canvas/Sauce", "Canvas/Oven")"));
  const platform::ContentErrors errors = platform::ContentValidator::Validate(content.root());
  for (const auto& error : errors.all())
    EXPECT_NE(error.file, "scenes/Board.json") << error.ToString();
}

TEST_F(DragKitCheckTest, EachAuthoringErrorOfTheKitIsReportedAheadOfTime) {
  // Only the bare target is listed in the item's paths; faults inside a condition must be found
  // without that. The first timed case leaves effectTriggerEnum out and expects the same message
  // as the one that sets OnTriggerEnter.
  const struct {
    const char* what;
    std::string scene;
    std::string message;
  } cases[] = {
      {"no top limit", Board(false, true, "", ""), bistro::kNoTopLimitMessage},
      {"no body", Board(true, false, "", ""), "needs a trigger collider and a TriggerBody"},
      {"no condition", Board(true, true, TargetWith("Bare", ""), R"("Canvas/Bare")"),
       bistro::kNoTargetConditionMessage},
      {"fade without image",
       Board(true, true, TargetWith("Sauce", R"({ "type": "TargetCondition_FadeOut" })"), ""),
       bistro::kNoImageMessage},
      {"time counted on entry",
       Board(true, true,
             TargetWith("Oven", R"({ "type": "TargetCondition_FinishAfterPeriodOfTime" })"), ""),
       bistro::kEnterTriggerForTimeMessage},
      {"window counted on entry",
       Board(true, true, TargetWith("Oven", R"({ "type": "TargetCondition_RightAmountOfTime",
                                     "effectTriggerEnum": "OnTriggerEnter" })"),
             ""),
       bistro::kEnterTriggerForTimeMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    content.Write("scenes/Board.json", c.scene);
    EXPECT_TRUE(Reports(c.message));
  }
}

}  // namespace
