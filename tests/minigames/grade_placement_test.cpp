/*
 * Opens each mini-game at each of two screen sizes and checks that the grade toast covers none of
 * the food the game names. Every test takes one pairing of a game and a screen from its parameter:
 * the pairing sets the screen size, the dish and the phase, and the scene is opened on top of
 * these. The toast and each food object are then measured in the same world units, so their
 * rectangles can be intersected directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/global_variables.h"
#include "mini_game_test.h"
#include "object_at.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_rect.h"
#include "platform/layout/rect.h"
#include "platform/view/screen.h"

namespace {

// A mini-game on a later visit, cooking a catalogue dish from the phase that plays in it, and
// where its food lies: paths below "Canvas", "#0" for the copy a holder gets.
struct Game {
  // Forms the first half of the generated test name, so it must be letters and digits only.
  const char* name;
  const char* scene;
  const char* tutorialKey;
  const char* dish;
  int phase;
  std::vector<std::string> food;
};

struct Screen {
  const char* name;
  int width;
  int height;
};

class GradePlacementTest : public minigame_testing::MiniGameTest,
                           public testing::WithParamInterface<std::tuple<Game, Screen>> {
 protected:
  static const Game& game() { return std::get<0>(GetParam()); }
  // The size, the dish and the phase are set before the scene opens, so that its layout and
  // managers already find them in place while loading.
  void Open() {
    const Screen& screen = std::get<1>(GetParam());
    engine.screen().SetSize(screen.width, screen.height);
    bistro::GlobalVariables::dishInCreation = &minigame_testing::CatalogueDish(game().dish);
    bistro::GlobalVariables::creationPhaseIndex = game().phase;
    OpenMiniGame(game().scene, game().tutorialKey, false, 2);
  }
  platform::ScreenObject& At(const std::string& path) {
    return testing_support::ObjectAt(engine.scenes().FindObject("Canvas"), path);
  }
  /// The object's rectangle on the screen's plane, in world units.
  platform::Rect WorldRect(const std::string& path) {
    // Corners 0 and 2 lie diagonally opposite and serve as the minimum and maximum, which holds
    // for a rectangle that is not rotated.
    const auto corners = platform::LayoutRect::Of(At(path))->WorldCorners();
    return platform::Rect::FromMinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
  }
};

TEST_P(GradePlacementTest, TheGradeLeavesTheFoodInSight) {
  Open();
  const platform::Rect grade = WorldRect("Toast");
  for (const std::string& food : game().food) {
    const platform::Rect overlap = platform::Intersect(grade, WorldRect(food));
    // Only an overlap with both width and height counts, so rectangles that merely share an edge
    // pass: 300 wide by 0 high is no cover.
    EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << food;
  }
}

// Eight games times two screens make sixteen tests. A new game needs a dish and a phase index
// whose phase plays in its scene.
INSTANTIATE_TEST_SUITE_P(
    Games, GradePlacementTest,
    testing::Combine(
        testing::Values(
            Game{"TapAtTheRightTime",
                 "TapAtTheRightTime",
                 "TutorialTapAtTheRightTime",
                 "Fried Eggs",
                 0,
                 {"PrefabHolder/#0"}},
            Game{"Slice",
                 "SliceFood",
                 "TutorialSliceFood",
                 "Buttered Toast",
                 0,
                 {"PrefabHolder/#0"}},
            Game{"TapWhenItsDone",
                 "TapWhenItsDone",
                 "TutorialTapWhenItsDone",
                 "Fried Eggs",
                 1,
                 {"VersionPrefabHolder/#0", "PrefabHolder/#0"}},
            Game{"TouchAndHold",
                 "TouchAndHold",
                 "TutorialTouchAndHold",
                 "Pancakes",
                 0,
                 {"VersionPrefabHolder/#0", "PrefabHolder/#0"}},
            Game{"MixFood",
                 "MixFood",
                 "TutorialMixFood",
                 "Pancakes",
                 1,
                 {"GoalCircle", "PrefabHolder/#0"}},
            Game{"DragTheIngredients",
                 "DragTheIngredients",
                 "TutorialDragTheIngredients",
                 "Buttered Toast",
                 1,
                 {"VersionPrefabHolder/#0/Board"}},
            Game{"Kneading", "Kneading", "TutorialKneading", "Cheese Pizza", 0, {"Dough"}},
            Game{"DressTheBase",
                 "DressTheBase",
                 "TutorialDressTheBase",
                 "Cheese Pizza",
                 1,
                 {"Board"}}),
        testing::Values(Screen{"Phone", 1080, 1920}, Screen{"TallPhone", 1080, 2400})),
    [](const auto& test) {
      // Joins the two names, giving for example "SlicePhone" and "SliceTallPhone". GoogleTest
      // needs the results to be unique within the suite.
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
    });

}  // namespace
