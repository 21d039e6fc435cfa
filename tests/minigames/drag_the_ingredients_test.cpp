#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/drag_the_ingredients/dragable_item.h"
#include "minigames/drag_the_ingredients/mini_game_drag_the_ingredients_manager.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_table.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "recorded_grades.h"
#include "recording_feel.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::EndScreenManager;
using bistro::GlobalVariables;
using bistro::MiniGameTimer;
using bistro::Quality;
using bistro::QualityManager;
using Manager = bistro::MiniGameDragTheIngredientsManager;
using platform::Vec2;

constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::DragTheIngredients);

constexpr float kLimit = 10;
// The catalogue's toast: the butter melts into its spot's spread, the strawberry and the banana
// keep their pictures on theirs.
constexpr const char* kToast = "templates/minigames/drag_the_ingredients/toast_toppings.json";
constexpr const char* kItems[] = {"Butter", "Strawberry", "Banana"};
constexpr const char* kTutorialKey = "TutorialDragTheIngredients";

// The real scene over the real content, with the sound and ads managers of the first scene, a
// dish whose phase tops the catalogue's toast, and a phase scene "Next" after it.
class DragTheIngredientsTest : public minigame_testing::MiniGameTest {
 protected:
  void Start(bool firstVisit = false, const char* board = kToast) {
    bistro::DishCreationPhase phase;
    phase.sceneName = "DragTheIngredients";
    phase.timeLimit = kLimit;
    phase.gameVersionPrefab.path = board;
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase, next};
    GlobalVariables::dishInCreation = &dish;

    OpenMiniGame("DragTheIngredients", kTutorialKey, firstVisit, 2);
  }

  Manager& manager() { return *Manager::Instance(); }
  platform::ScreenObject& Toast() {
    return *engine.scenes().FindObject("Canvas")->Find("Toast/ToastBg");
  }
  platform::ScreenObject& Template() { return *manager().prefab; }
  platform::ScreenObject* Item(const std::string& name) { return Template().Find("Start" + name); }
  platform::ScreenObject& Spot(const std::string& name) { return *Template().Find("Spot" + name); }

  /// Presses on the item, moves the finger to the point over a third of a second and lets go.
  void DragTo(platform::ScreenObject& item, Vec2 to) {
    const Vec2 from = platform::ScreenCenterOf(item);
    engine.input().PointerDown(platform::PointerInput::kMouse, from);
    Frames(1);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
      const float share = static_cast<float>(step) / kSteps;
      engine.input().PointerMove(platform::PointerInput::kMouse, from + (to - from) * share);
      Frames(1);
    }
    engine.input().PointerUp(platform::PointerInput::kMouse, to);
    Frames(2);
  }
  void DragOntoItsSpot(const std::string& name) {
    DragTo(*Item(name), platform::ScreenCenterOf(Spot(name)));
  }
  void PlaceAll() {
    for (const char* name : kItems) DragOntoItsSpot(name);
  }
  /// Holds the timer at that share of the limit, so the drags that follow take no time.
  void HoldTimerWithShareLeft(float share) {
    MiniGameTimer::Pause();
    MiniGameTimer::passedTime = kLimit * (1 - share);
  }

  bool ToastShows(Quality grade) {
    return Toast().activeFlag() && Toast().child(static_cast<std::size_t>(grade) - 1).activeFlag();
  }
  std::vector<Quality> Grades() const {
    return minigame_testing::RecordedGrades("Drag the ingredients");
  }
  void RunUntilLoaded() { RunFor(kRules.failPause + bistro::MenuManager::kTransitionTime + 0.1); }

  bistro::Dish dish;
};

TEST_F(DragTheIngredientsTest, EachItemSettlesOnItsSpotAndTheLastLandingEndsThePhase) {
  Start();
  EXPECT_EQ(manager().ingredientsToDrag, 3);
  DragOntoItsSpot("Butter");
  platform::ScreenObject* butter = Spot("Butter").FindChild("StartButter");
  ASSERT_NE(butter, nullptr);
  EXPECT_FALSE(butter->Find<platform::Image>()->enabled());
  EXPECT_TRUE(Spot("Butter").Find<platform::Image>()->enabled());
  EXPECT_FALSE(butter->Find<bistro::DragableItem>()->enabled());
  EXPECT_EQ(butter->transform().localPosition(), (platform::Vec3{0, 0, 0}));

  DragOntoItsSpot("Strawberry");
  platform::ScreenObject* strawberry = Spot("Strawberry").FindChild("StartStrawberry");
  ASSERT_NE(strawberry, nullptr);
  EXPECT_TRUE(strawberry->Find<platform::Image>()->enabled());
  EXPECT_EQ(manager().ingredientsToDrag, 1);
  EXPECT_TRUE(Grades().empty());
  EXPECT_TRUE(MiniGameTimer::started);

  DragOntoItsSpot("Banana");
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_TRUE(ToastShows(Quality::Perfect));
  EXPECT_FALSE(MiniGameTimer::started);
  RunFor(kRules.closePause - 0.1);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
  RunUntilLoaded();
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_FALSE(EndScreenManager::failed);
}

// On a device that vibrates, each landing is felt, and the grade after the last; a drop that
// does not land is not.
TEST_F(DragTheIngredientsTest, EachLandingAndTheGradeArePulsesTheHandFeels) {
  testing_support::RecordingFeel device;
  Start();
  DragTo(*Item("Butter"), platform::ScreenCenterOf(Spot("Strawberry")));
  EXPECT_TRUE(device.pulses.empty());
  PlaceAll();
  using platform::FeelMoment;
  EXPECT_EQ(device.pulses, (std::vector{FeelMoment::Landing, FeelMoment::Landing,
                                        FeelMoment::Landing, FeelMoment::Grade}));
}

// A drop away from the item's own spot, on the table or on another item's spot, puts it back.
TEST_F(DragTheIngredientsTest, AnItemLetGoBeforeItsSpotGoesBackWhereItsDragBegan) {
  Start();
  const platform::Vec3 home = Item("Butter")->transform().position();
  const struct {
    const char* where;
    Vec2 point;
  } drops[] = {{"on the table", {60, 60}},
               {"on another spot", platform::ScreenCenterOf(Spot("Strawberry"))}};
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.where);
    DragTo(*Item("Butter"), drop.point);
    ASSERT_NE(Item("Butter"), nullptr);
    EXPECT_EQ(Item("Butter")->transform().position(), home);
    EXPECT_EQ(manager().ingredientsToDrag, 3);
  }
  DragOntoItsSpot("Butter");
  EXPECT_EQ(Item("Butter"), nullptr);
  EXPECT_EQ(manager().ingredientsToDrag, 2);
}

TEST_F(DragTheIngredientsTest, TheLastLandingIsGradedByTheShareOfTimeLeft) {
  const struct {
    float share;
    Quality grade;
  } cases[] = {{0.81f, Quality::Perfect},
               {0.79f, Quality::Great},
               {0.41f, Quality::Good},
               {0.40f, Quality::OK},
               {0.19f, Quality::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.share);
    Start();
    HoldTimerWithShareLeft(c.share);
    PlaceAll();
    EXPECT_EQ(Grades(), std::vector{c.grade});
    EXPECT_EQ(EndScreenManager::failed, c.grade == Quality::Failed);
    RunUntilLoaded();
    EXPECT_EQ(engine.scenes().activeSceneName(),
              c.grade == Quality::Failed ? "EndGameScreen" : "Next");
    EXPECT_EQ(GlobalVariables::creationPhaseIndex, c.grade == Quality::Failed ? 0 : 1);
    QualityManager::qualities->clear();
    EndScreenManager::failed = false;
    GlobalVariables::creationPhaseIndex = 0;
  }
}

// The player may drag on after the time-out: completing the task then records a Failed grade,
// while the end screen still loads when the time-out's pause ends.
TEST_F(DragTheIngredientsTest, ACompletionAfterTheTimeOutIsRecordedFailedAndMovesNothingOn) {
  Start();
  RunFor(kLimit);
  RunFor(1);
  PlaceAll();
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  EXPECT_TRUE(ToastShows(Quality::Failed));
  manager().IngredientDragged();
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
  RunFor(kRules.failPause - 1 - 0.5);  // the time-out's pause is not restarted
  RunFor(bistro::MenuManager::kTransitionTime + 0.7);
  EXPECT_EQ(engine.scenes().activeSceneName(), "EndGameScreen");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
  EXPECT_EQ(Grades(), std::vector{Quality::Failed});
}

// More landings than "Start" children, or a time-out after the grade, decide nothing again.
TEST_F(DragTheIngredientsTest, AGradedPhaseIsDecidedOnce) {
  Start();
  PlaceAll();
  manager().IngredientDragged();
  manager().IngredientDragged();
  MiniGameTimer::timeOut->Invoke();
  EXPECT_EQ(manager().ingredientsToDrag, -2);
  EXPECT_EQ(Grades(), std::vector{Quality::Perfect});
  EXPECT_FALSE(EndScreenManager::failed);
  RunUntilLoaded();
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
}

// Each spot shows the player which item belongs on it: a faint picture of the item, or, where
// the items look alike, the number the item carries.
class DragSpotsTest : public DragTheIngredientsTest,
                      public testing::WithParamInterface<const char*> {
 protected:
  static std::string SpriteOf(const platform::ScreenObject* object) {
    const auto* image = object ? object->Find<platform::Image>() : nullptr;
    return image ? image->sprite : "";
  }
  static std::string TextOf(const platform::ScreenObject* object) {
    const auto* text = object ? object->Find<platform::Text>() : nullptr;
    return text ? text->text : "";
  }
};

TEST_P(DragSpotsTest, EverySpotShowsWhichItemBelongsOnIt) {
  Start(false, GetParam());
  int items = 0;
  for (std::size_t i = 0; i < Template().childCount(); ++i) {
    platform::ScreenObject& item = Template().child(i);
    const auto* dragable = item.Find<bistro::DragableItem>();
    if (!dragable || !dragable->endPos) continue;
    ++items;
    std::string hintName = dragable->endPos->name();
    hintName.replace(0, 4, "Hint");  // Spot<Name> is shown by Hint<Name>
    const platform::ScreenObject* hint = Template().Find(hintName);
    ASSERT_NE(hint, nullptr) << item.name();
    const std::string number = TextOf(item.Find("Badge/Number"));
    if (number.empty()) {
      EXPECT_EQ(SpriteOf(hint->Find("Picture")), SpriteOf(&item)) << item.name();
    } else {
      EXPECT_EQ(TextOf(hint->Find("Number")), number) << item.name();
    }
  }
  EXPECT_GT(items, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoard, DragSpotsTest,
    testing::Values("templates/minigames/drag_the_ingredients/toast_toppings.json",
                    "templates/minigames/drag_the_ingredients/salad_bowl.json",
                    "templates/minigames/drag_the_ingredients/pizza_toppings.json",
                    "templates/minigames/drag_the_ingredients/cake_decorating.json",
                    "templates/minigames/drag_the_ingredients/cookie_tray.json"));

}  // namespace
