// Each case copies the real content folder, breaks it in one way, and expects validation to name
// the fault (an error, or a warning for what still loads) and the game to start only from a
// folder it can start from. None may crash or hang, under the sanitizers too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "runner/game_session.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Chooses the list in which the expected text is searched. An error case needs at least one error,
// a warning case must have none.
enum class Finding { Error, Warning };

struct BrokenContent {
  // Also the test's name once its spaces are underscores ("huge svg" gives huge_svg), so it must
  // be unique and free of punctuation.
  const char* what;
  // Breaks the copy at `content`; `outside` is a folder beside it, outside the content.
  std::function<void(const fs::path& content, const fs::path& outside)> change;
  Finding finding;
  // Matched as a part of the line, so a case may leave out the variable end of a long message.
  const char* expected;  // what the finding's line says
  // Separate from the finding, because an error need not prevent the start: an unreadable extra
  // scene is an error and the game still starts, while a missing HomeScene stops it.
  bool gameStarts;
};

void Write(const fs::path& file, const std::string& text) {
  // Lets a case add a file in a folder that does not exist yet; a file already there is
  // overwritten.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Replaces the one place `from` is found in the file.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(from);
  // Leaves before anything is written when the text is absent. The change runs inside SetUp, so
  // this fatal failure also skips the test body, and a case that no longer breaks anything cannot
  // pass unnoticed.
  ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
  Write(file, text.replace(at, from.size(), to));
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A scene of one object holding `inner`, added to the real scenes.
void AddScene(const fs::path& content, const std::string& inner) {
  // The text is pasted in as it is, so it must be one complete JSON object or several separated by
  // commas.
  Write(content / "scenes/Broken.json",
        R"({ "objects": [{ "name": "Canvas", "children": [)" + inner + "] }] }");
}

// `levels` objects each the only child of the one before, the innermost holding `inner`.
std::string NestedObjects(int levels, const std::string& inner) {
  // Each level opens an object and a list, so 20 levels nest 40 deep in the JSON text.
  return Repeated(R"({ "name": "Level", "children": [)", levels) + inner + Repeated("] }", levels);
}

// Templates that each include the next one twice: 2^levels objects once expanded.
void AddDoublingTemplates(const fs::path& content, int levels) {
  // With 22 levels, grow_0 to grow_21 each include the next file twice and grow_22 is the leaf: 23
  // small files that would expand to 2^22 = 4194304 leaves.
  for (int i = 0; i < levels; ++i) {
    const std::string next =
        R"({ "include": "templates/grow_)" + std::to_string(i + 1) + R"(.json" })";
    Write(content / ("templates/grow_" + std::to_string(i) + ".json"),
          R"({ "name": "Grow", "children": [)" + next + ", " + next + "] }");
  }
  Write(content / ("templates/grow_" + std::to_string(levels) + ".json"), R"({ "name": "Leaf" })");
}

// Templates each 20 objects deep, the innermost including the next: deeper than any screen.
void AddDeepTemplateChain(const fs::path& content, int templates) {
  // Ten templates of 20 objects make 200 nested objects, beyond the limit of 128, while each file
  // alone nests about 41 deep, far below the reader's 256. Only following the includes can find
  // the fault.
  for (int i = 0; i < templates; ++i) {
    const std::string next =
        R"({ "include": "templates/deep_)" + std::to_string(i + 1) + R"(.json" })";
    Write(content / ("templates/deep_" + std::to_string(i) + ".json"), NestedObjects(20, next));
  }
  // Ends the chain with a real file, so that a missing template is not the fault instead.
  Write(content / ("templates/deep_" + std::to_string(templates) + ".json"),
        R"({ "name": "Bottom" })");
}

// Moves the content's file or folder outside and leaves a link to it in its place.
void LinkOutside(const fs::path& content, const fs::path& outside, const std::string& assetPath) {
  // Keeps only the last part of the path: "sprites/ui/button.svg" lands as button.svg directly in
  // the outside folder.
  const fs::path moved = outside / fs::path(assetPath).filename();
  // The move must come first, because the link takes the path the original held.
  fs::rename(content / assetPath, moved);
  fs::create_symlink(moved, content / assetPath);
}

const BrokenContent kCases[] = {
    {"deep json lists",
     [](const fs::path& content, const fs::path&) {
       // Every opened list is closed again, so the text is well formed and its depth is the only
       // fault.
       Write(content / "scenes/Broken.json",
             R"({ "objects": )" + std::string(100000, '[') + std::string(100000, ']') + " }");
     },
     Finding::Error, "scenes/Broken.json /: not read: lists and objects nest deeper than 256",
     true},
    {"deep children",
     [](const fs::path& content, const fs::path&) {
       // The scene itself already nests four deep, so the 256 are passed at about the 127th of
       // these 20000 levels.
       AddScene(content, NestedObjects(20000, R"({ "name": "Bottom" })"));
     },
     Finding::Error, "scenes/Broken.json /: not read: lists and objects nest deeper than 256",
     true},
    {"deep children through includes",
     [](const fs::path& content, const fs::path&) {
       AddDeepTemplateChain(content, 10);
       AddScene(content, R"({ "include": "templates/deep_0.json" })");
     },
     Finding::Error,
     "objects nest deeper than 128 levels; the includes run scenes/Broken.json > "
     "templates/deep_0.json > templates/deep_1.json > ",
     true},
    {"includes that double at each level",
     [](const fs::path& content, const fs::path&) {
       AddDoublingTemplates(content, 22);
       AddScene(content, R"({ "include": "templates/grow_0.json" })");
     },
     Finding::Error,
     "expands to more than 20000 objects; the includes run scenes/Broken.json > "
     "templates/grow_0.json > templates/grow_1.json > ",
     true},
    {"huge svg",
     [](const fs::path& content, const fs::path&) {
       Write(content / "sprites/huge.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"></svg>)");
     },
     Finding::Warning, "sprites/huge.svg /: natural size 30000 x 30000 pixels, beyond 4096 x 4096",
     true},
    {"huge svg by its view box",
     [](const fs::path& content, const fs::path&) {
       // The root has no width or height, so the size comes from the last two numbers of the view
       // box. The stroke-width and the inner rectangle's width must not be mistaken for it.
       Write(content / "sprites/ui/huge.svg",
             R"(<svg stroke-width="2" viewBox="0,0,2000,90000"><rect width="9"/></svg>)");
     },
     Finding::Warning, "sprites/ui/huge.svg /: natural size 2000 x 90000 pixels", true},
    {"huge image rectangle",
     [](const fs::path& content, const fs::path&) {
       AddScene(content, R"({ "name": "Wall", "rect": { "size": [300000, 300000] },
                             "components": [{ "type": "Image" }] })");
     },
     Finding::Warning,
     "scenes/Broken.json /: the image on \"Canvas/Wall\" is 300000 x 300000 canvas units", true},
    {"sprite linked outside",
     [](const fs::path& content, const fs::path& outside) {
       LinkOutside(content, outside, "sprites/ui/button.svg");
     },
     Finding::Error, "\"sprites/ui/button.svg\" leads out of the content folder through a link",
     true},
    {"template linked outside",
     [](const fs::path& content, const fs::path& outside) {
       LinkOutside(content, outside, "templates/popup_button.json");
     },
     Finding::Error, "templates/popup_button.json /: a link leads out of the content folder", true},
    {"templates folder linked outside",
     [](const fs::path& content, const fs::path& outside) {
       // Here the templates stay ordinary files and the link is the folder above them, so checking
       // the last part of a path alone would miss it.
       LinkOutside(content, outside, "templates");
     },
     Finding::Error, "\"templates/transition.json\" leads out of the content folder through a link",
     true},
    {"scene linked outside",
     [](const fs::path& content, const fs::path& outside) {
       LinkOutside(content, outside, "scenes/HomeScene.json");
     },
     Finding::Error, "scenes/HomeScene.json /: a link leads out of the content folder", false},
    {"first scene missing",
     [](const fs::path& content, const fs::path&) {
       fs::remove(content / "scenes/SplashScreen.json");
     },
     Finding::Error, "scenes/SplashScreen.json /: missing: the game starts with scene", false},
    {"scene the splash loads missing",
     [](const fs::path& content, const fs::path&) {
       // The finding is placed at the splash scene's field that asks for the scene, not at the
       // missing file.
       fs::remove(content / "scenes/HomeScene.json");
     },
     Finding::Error,
     "scenes/SplashScreen.json /objects/0/components/0/sceneToLoad: the game loads scene "
     "\"HomeScene\", which has no file scenes/HomeScene.json",
     false},
    {"scene a button loads missing",
     [](const fs::path& content, const fs::path&) {
       // Only a button asks for this scene, not the start, so it is a warning and the game starts.
       Replace(content / "scenes/HomeScene.json", "\"GroceriesAndRestaurant\"", "\"Nowhere\"");
     },
     Finding::Warning, "scene \"Nowhere\" has no file scenes/Nowhere.json", true},
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenContent> {
 protected:
  void SetUp() override {
    fs::copy(platform::DefaultContentRoot(), content_, fs::copy_options::recursive);
    fs::create_directory(outside_);
    // Runs on a complete copy, since some cases edit or remove real files. Each test makes its own
    // copy, so the two tests of a case do not affect each other.
    GetParam().change(content_, outside_);
  }
  // The content root is static and would otherwise carry over into the next test.
  void TearDown() override { platform::ContentLibrary::SetRoot(platform::DefaultContentRoot()); }

  // Must stay declared before the two paths, which are built from it: members are initialized in
  // the order of declaration.
  testing_support::TempDir dir_;
  const fs::path content_ = dir_.path() / "content";
  const fs::path outside_ = dir_.path() / "outside";
};

// Joins errors and warnings for the failure messages, so a mismatch shows everything that was
// found.
std::string Listed(const platform::ContentErrors& found) {
  std::string listed = found.ToString();
  for (const platform::ContentError& warning : found.warnings()) {
    listed += "warning: " + warning.ToString() + "\n";
  }
  return listed;
}

bool Names(const std::vector<platform::ContentError>& findings, const std::string& expected) {
  return std::any_of(findings.begin(), findings.end(), [&](const platform::ContentError& finding) {
    return finding.ToString().find(expected) != std::string::npos;
  });
}

TEST_P(BrokenContentTest, ValidationNamesTheFault) {
  const platform::ContentErrors found = platform::ContentValidator::Validate(content_);
  const bool error = GetParam().finding == Finding::Error;
  // empty() speaks for the errors alone: a warning case expects it to be true although warnings
  // were found.
  EXPECT_EQ(found.empty(), !error) << Listed(found);
  EXPECT_TRUE(Names(error ? found.all() : found.warnings(), GetParam().expected)) << Listed(found);
}

TEST_P(BrokenContentTest, TheGameStartsOnlyFromAFolderItCanStartFrom) {
  bistro::RunOptions options;
  options.headless = true;
  options.contentDir = content_.string();
  // Lies in the test's own folder beside the copied content, so a run starts without earlier
  // progress.
  options.prefsFile = (dir_.path() / "progress.db").string();
  const bistro::GameSession session(options);
  EXPECT_EQ(static_cast<bool>(session.start()), GetParam().gameStarts) << session.start().message();
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) {
                           std::string name = test.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
