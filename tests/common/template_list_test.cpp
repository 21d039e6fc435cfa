#include "common/template_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using bistro::ListEntries;
using bistro::RebuildFromTemplate;

// A list whose child 0 is its template, followed by the entries of an earlier build.
class TemplateListTest : public testing_support::EngineTest {
 protected:
  TemplateListTest() {
    platform::Scene& scene = LoadScene("Lists");
    list = &scene.CreateRoot("List");
    list->CreateChild("Template");
    list->CreateChild("Old1");
    list->CreateChild("Old2");
  }

  void Build(const std::vector<std::string>& names) {
    RebuildFromTemplate(*list, names.size(), [&](platform::ScreenObject& entry, std::size_t i) {
      entry.SetName(names[i]);
    });
  }
  std::vector<std::string> Children() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->childCount(); ++i) names.push_back(list->child(i).name());
    return names;
  }

  platform::ScreenObject* list = nullptr;
};

using Names = std::vector<std::string>;

// The picker and the menu screen count on this: until the end of the frame the template is
// still child 0 and the old entries still count; from the next frame on only the new ones.
TEST_F(TemplateListTest, OldEntriesAndTheTemplateGoAtTheEndOfTheFrame) {
  Build({"A", "B", "C"});
  EXPECT_EQ(Children(), (Names{"Template", "Old1", "Old2", "A", "B", "C"}));
  EXPECT_EQ(ListEntries(*list).size(), 3u);
  EXPECT_EQ(ListEntries(*list).front()->name(), "A");
  Frames(1);
  EXPECT_EQ(Children(), (Names{"A", "B", "C"}));
}

TEST_F(TemplateListTest, TheFirstEntryIsTheTemplateOfTheNextBuild) {
  Build({"A", "B"});
  Frames(1);
  list->child(0).CreateChild("Mark");
  Build({"D", "E", "F"});
  Frames(1);
  ASSERT_EQ(Children(), (Names{"D", "E", "F"}));
  EXPECT_NE(list->child(2).Find("Mark"), nullptr);
}

// Two builds in one frame, as a refresh right after a build does: the second one's entries.
TEST_F(TemplateListTest, ASecondBuildInTheSameFrameReplacesTheFirst) {
  Build({"A", "B"});
  Build({"D", "E"});
  Frames(1);
  EXPECT_EQ(Children(), (Names{"D", "E"}));
}

}  // namespace
