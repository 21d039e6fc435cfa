/*
 * Checks the slicing mini-game at two levels: the swipe arithmetic on plain points, then a small
 * scene driven by mouse input. SliceGameTest writes a board template, publishes a dish through
 * GlobalVariables and builds the scene in code, so Start has to run before the helpers that read
 * the board. A swipe goes from world points through the camera to the pointer, and the press area
 * passes it to the manager. The tests then read line flags, piece positions, the toast and the
 * recorded grades. The clock and the grade list are static, so a test that grades in several
 * rounds clears the list in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content_fixture.h"
#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "data/ingredient.h"
#include "engine_fixture.h"
#include "minigames/mini_game_timer.h"
#include "minigames/phase_table.h"
#include "minigames/slice/mini_game_slice_manager.h"
#include "minigames/slice/slice_line.h"
#include "minigames/slice/slice_swipe.h"
#include "minigames/toast.h"
#include "platform/input/pointer_input.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/press_area.h"
#include "platform/view/camera.h"
#include "platform/view/screen.h"
#include "recorded_grades.h"
#include "recording_feel.h"

namespace {

using bistro::MiniGameSliceManager;
using bistro::MiniGameTimer;
using bistro::Quality;
using bistro::QualityManager;
using platform::Vec3;

// The same table row supplies the pauses the tests wait for, so a changed pause needs no edit
// here.
constexpr const bistro::PhaseRules& kRules = bistro::RulesOf(bistro::MiniGame::Slice);

// The nearer end wins and a tie goes to the first: (0, 0.3) is equally far from both ends and
// gives 1, while 0.01 to the right gives 2.
TEST(SliceSwipeTest, APressMidwayStartsAtTheFirstEnd) {
  const Vec3 point1{-1, 0, 0};
  const Vec3 point2{1, 0, 0};
  EXPECT_EQ(bistro::StartPointIndex({0, 0.3f, 0}, point1, point2), 1);
  EXPECT_EQ(bistro::StartPointIndex({0.01f, 0, 0}, point1, point2), 2);
  EXPECT_EQ(bistro::StartPointIndex({-0.01f, 0, 0}, point1, point2), 1);
}

// The threshold is one whole degree and the angle is not wrapped: 359.5 counts as rotated although
// it is only half a degree short of a full turn.
TEST(SliceSwipeTest, AWholeDegreeOfTurnMakesALineRotated) {
  EXPECT_FALSE(bistro::IsRotated(0));
  EXPECT_FALSE(bistro::IsRotated(0.6f));
  EXPECT_TRUE(bistro::IsRotated(1));
  EXPECT_TRUE(bistro::IsRotated(90));
  EXPECT_TRUE(bistro::IsRotated(359.5f));
}

// The plain error is the distance from the swipe's start to the line's start plus the distance
// from its end to the line's end. A swipe that starts near the line and runs 0.6 along it gets a
// flat 0.5 instead. Running only 0.45 along, or lying 0.25 off the level, keeps the plain sum, as
// does a horizontal swipe on a rotated line.
TEST(SliceSwipeTest, ASwipeAlongTheLineFromItsStartIsForgiven) {
  // An unrotated line from (-2, 0) to (2, 0), and a rotated one from (0, -2) to (0, 2).
  const Vec3 left{-2, 0, 0};
  const Vec3 right{2, 0, 0};
  const Vec3 bottom{0, -2, 0};
  const Vec3 top{0, 2, 0};
  const struct {
    const char* swipe;
    bistro::SwipeAcross across;
    float error;
  } cases[] = {
      {"end to end", {left, right, left, right, false}, 0},
      {"small error kept", {{-2, 0.1f, 0}, {2, -0.2f, 0}, left, right, false}, 0.3f},
      {"0.6 along from the level", {{-2, 0.15f, 0}, {-1.4f, 0.15f, 0}, left, right, false}, 0.5f},
      {"too short",
       {{-2, 0.15f, 0}, {-1.55f, 0.15f, 0}, left, right, false},
       0.15f + std::hypot(3.55f, 0.15f)},
      {"above the level",
       {{-2, 0.25f, 0}, {-1.4f, 0.25f, 0}, left, right, false},
       0.25f + std::hypot(3.4f, 0.25f)},
      {"across a rotated line",
       {{-2, 0.15f, 0}, {-1.4f, 0.15f, 0}, bottom, top, true},
       std::hypot(2.0f, 2.15f) + std::hypot(1.4f, 1.85f)},
      {"0.6 up a rotated line", {{0.1f, -2, 0}, {0.1f, -1.4f, 0}, bottom, top, true}, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(bistro::SwipeError(c.across, 1), c.error, 1e-3f) << c.swipe;
  }
}

// Three lines one above the other across a board of three pieces; each line's ends are its
// children "A" (left) and "B" (right), 600 canvas units apart.
std::string BoardTemplate(float lineDegrees) {
  // Line i sits at -300 + 200 * i and piece i at -400 + 200 * i, so each line is 100 units above
  // the piece of its own index. The lines start inactive, so a line found active was switched on
  // by the game.
  std::string lines;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) lines += ",";
    lines += R"({ "name": "Line)" + std::to_string(i) + R"(", "active": false,
      "transform": { "rotation": [0, 0, )" +
             std::to_string(lineDegrees) + R"(] },
      "rect": { "position": [0, )" +
             std::to_string(-300 + 200 * i) + R"(], "size": [600, 8] },
      "children": [{ "name": "A", "rect": { "position": [-300, 0], "size": [10, 10] } },
                   { "name": "B", "rect": { "position": [300, 0], "size": [10, 10] } }] })";
  }
  std::string parts;
  for (int i = 0; i < 3; ++i) {
    // JSON allows no trailing comma, so the separator goes before every entry but the first.
    if (i > 0) parts += ",";
    parts += R"({ "name": "Piece)" + std::to_string(i) + R"(", "rect": { "position": [0, )" +
             std::to_string(-400 + 200 * i) + "] } }";
  }
  return R"({ "name": "Board", "rect": { "size": [800, 800] }, "children": [
    { "name": "Parts", "children": [)" +
         parts + R"(] },
    { "name": "Lines", "children": [)" +
         lines + "] } ] }";
}

/// The slicing scene without the screen manager: "Canvas" with the manager, "PrefabHolder",
/// the timer, the toast and a swipe area over everything, and a dish of one slicing phase of
/// 10 s whose ingredient slices as the board above.
class SliceGameTest : public testing_support::ContentFolderFixture,
                      public testing_support::EngineTest {
 protected:
  static constexpr float kTimeLimit = 10;

  // Can be called again within a test: it loads a new scene and resets the phase index, but leaves
  // the recorded grades alone.
  void Start(float lineDegrees = 0) {
    // One file per board: the content folder reads each file once.
    const std::string board = "templates/board" + std::to_string(lineDegrees) + ".json";
    Write(board, BoardTemplate(lineDegrees));
    ingredient.prefabSlice.path = board;
    bistro::DishCreationPhase slicing;
    slicing.sceneName = "SliceFood";
    slicing.timeLimit = kTimeLimit;
    slicing.ingredient = &ingredient;
    // A second phase gives the passed step somewhere to go; the index moving from 0 to 1 is what
    // the tests read.
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {slicing, next};
    bistro::GlobalVariables::dishInCreation = &dish;
    bistro::GlobalVariables::creationPhaseIndex = 0;
    LoadScene("SliceFood", [this](platform::Scene& scene) { Build(scene); });
    Frames(1);
  }

  // Refreshes manager and background on every load, so a pointer or reference taken from an
  // earlier scene must not be kept across Start.
  void Build(platform::Scene& scene) {
    platform::ScreenObject& canvas = scene.CreateRoot("Canvas");
    canvas.Add<platform::Canvas>();
    manager = &canvas.Add<MiniGameSliceManager>();
    Rect(canvas.CreateChild("PrefabHolder"));
    canvas.CreateChild("Timer").Add<MiniGameTimer>();
    platform::ScreenObject& toast = canvas.CreateChild("Toast");
    toast.Add<bistro::Toast>();
    background = &toast.CreateChild("ToastBg");
    // The order matters: ToastShows finds a picture by its position among these children.
    for (const char* grade : {"Failed", "OK", "Good", "Great", "Perfect"}) {
      background->CreateChild(grade);
    }
    platform::ScreenObject& area = canvas.CreateChild("SwipeArea");
    Rect(area).SetAnchorsAndFill({0, 0}, {1, 1});
    area.Add<platform::Image>().color = {1, 1, 1, 0};
    auto& press = area.Add<platform::PressArea>();
    // The press area's callbacks are wired to the manager here, so the tests exercise real pointer
    // events and not direct calls.
    press.onPress.AddCallback([this] { manager->MouseDown(); });
    press.onRelease.AddCallback([this] { manager->MouseUp(); });
    platform::ScreenObject& trail = area.CreateChild("Trail");
    Rect(trail);
    area.Add<bistro::SliceLine>().lineRenderer = &trail.Add<platform::Polyline>();
    // Two points are needed from the start, since the trail test reads both ends by index.
    trail.Find<platform::Polyline>()->points = {{0, 0}, {0, 0}};
  }

  static platform::LayoutRect& Rect(platform::ScreenObject& object) {
    return object.Add<platform::LayoutRect>();
  }

  // Looked up on each call, so it follows the newest scene; it dereferences the manager's pointer
  // and is valid only after Start.
  platform::ScreenObject& Board() const { return *manager->ingredientPrefabInstantiate; }
  platform::ScreenObject& Line(int i) const { return Board().Find("Lines")->child(i); }
  // Gives canvas units relative to the anchor, whereas End gives world units; the two must not be
  // mixed.
  Vec3 Piece(int i) const {
    return platform::LayoutRect::Of(Board().Find("Parts")->child(i))->anchoredPosition();
  }
  Vec3 End(int line, const char* end) const {
    return Line(line).FindChild(end)->transform().position();
  }

  /// Presses at one world point, drags to the other and releases there.
  void Swipe(Vec3 from, Vec3 to) {
    const platform::CameraView camera = engine.cameras().Main();
    const platform::Vec2 a = camera.WorldToScreen(from).xy();
    const platform::Vec2 b = camera.WorldToScreen(to).xy();
    // Press, move and release each get a frame of their own, so one swipe costs three frames of
    // game time.
    engine.input().PointerDown(platform::PointerInput::kMouse, a);
    Frames(1);
    engine.input().PointerMove(platform::PointerInput::kMouse, b);
    Frames(1);
    engine.input().PointerUp(platform::PointerInput::kMouse, b);
    Frames(1);
  }
  // Runs exactly from end to end, which is a swipe with an error of 0.
  void Cut(int line) { Swipe(End(line, "A"), End(line, "B")); }

  /// Stops the clock at `passed` seconds and cuts every line.
  void FinishAt(float passed) {
    // The clock has to stand still first: three cuts take nine frames, about 0.15 s, which would
    // carry 1.9 s past the 2 s mark where the grade changes.
    MiniGameTimer::Pause();
    MiniGameTimer::passedTime = passed;
    for (int line = 0; line < 3; ++line) Cut(line);
  }

  // Also checks, through RecordedGrades, that each record carries the slicing phase's name.
  std::vector<Quality> Grades() const {
    return minigame_testing::RecordedGrades("Slice along the line");
  }

  bool ToastShows(Quality grade) const {
    // Grade values start at 1 for Failed, the first child, hence the minus one.
    return background->activeFlag() &&
           background->child(static_cast<std::size_t>(grade) - 1).activeFlag();
  }

  // The phase and GlobalVariables hold pointers to these two, so they are members and not locals
  // of Start.
  bistro::Ingredient ingredient;
  bistro::Dish dish;
  MiniGameSliceManager* manager = nullptr;
  platform::ScreenObject* background = nullptr;
};

TEST_F(SliceGameTest, EachCutMovesThePiecesUpToItsLineAndOffersTheNext) {
  Start();
  const Vec3 before[] = {Piece(0), Piece(1), Piece(2)};
  // Drops add up, in steps of 30 units: a cut on line i moves pieces 0 to i. After the third cut
  // piece 0 is 90 lower, piece 1 is 60 lower and piece 2 is 30 lower.
  const float expectedDrops[3][3] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 1}};
  for (int line = 0; line < 3; ++line) {
    EXPECT_TRUE(Line(line).activeFlag()) << line;
    Cut(line);
    EXPECT_FALSE(Line(line).activeFlag()) << line;
    for (int piece = 0; piece < 3; ++piece) {
      EXPECT_FLOAT_EQ(Piece(piece).y, before[piece].y - 30.0f * expectedDrops[line][piece])
          << "line " << line << ", piece " << piece;
      EXPECT_FLOAT_EQ(Piece(piece).x, before[piece].x);
    }
    // The last line has no successor; finishing it ends the game with a single grade instead.
    if (line < 2) {
      EXPECT_TRUE(Line(line + 1).activeFlag()) << line;
    }
  }
  EXPECT_TRUE(manager->gameDone);
  EXPECT_EQ(Grades().size(), 1u);
}

// On a device that vibrates, each cut is felt, and the grade after the last.
TEST_F(SliceGameTest, EachCutAndTheGradeArePulsesTheHandFeels) {
  // Created before Start so that it is in place for the first cut. The expected list also fixes
  // the order: the last cut's pulse comes before the grade's.
  testing_support::RecordingFeel device;
  Start();
  for (int line = 0; line < 3; ++line) Cut(line);
  using platform::FeelMoment;
  EXPECT_EQ(device.pulses,
            (std::vector{FeelMoment::Cut, FeelMoment::Cut, FeelMoment::Cut, FeelMoment::Grade}));
}

TEST_F(SliceGameTest, TheTrailRunsFromWhereTheDragBeganToTheFingerUntilItLifts) {
  // Half a pixel per canvas unit up, more across: both offsets go by the height's ratio.
  engine.screen().SetSize(600, 960);
  Start();
  auto* trail = manager->canvas->Find("SwipeArea/Trail")->Find<platform::Polyline>();
  const int mouse = platform::PointerInput::kMouse;
  engine.input().PointerDown(mouse, {100, 300});
  Frames(1);
  engine.input().PointerMove(mouse, {120, 300});  // past the drag threshold: it begins
  Frames(1);
  engine.input().PointerMove(mouse, {220, 350});
  Frames(1);
  // The trail's origin is where the drag was recognised, (120, 300), not where the button went
  // down, (100, 300).
  const Vec3 begun = engine.cameras().Main().ScreenToWorld({120, 300, 0});
  EXPECT_NEAR(trail->object().transform().position().x, begun.x, 1e-4f);
  EXPECT_NEAR(trail->object().transform().position().y, begun.y, 1e-4f);
  // From (120, 300) to (220, 350) is 100 by 50 pixels; at half a pixel per unit that makes 200 by
  // 100. Point 0 follows the finger and point 1 stays at the origin.
  EXPECT_EQ(trail->points[0], (platform::Vec2{200, 100}));
  EXPECT_EQ(trail->points[1], (platform::Vec2{0, 0}));
  engine.input().PointerUp(mouse, {220, 350});
  Frames(1);
  // Lifting the finger collapses the trail to zero length.
  EXPECT_EQ(trail->points[0], (platform::Vec2{0, 0}));
}

TEST_F(SliceGameTest, ALineTurnedLessThanADegreeCutsAsUnrotated) {
  const struct {
    float degrees;
    // How far piece 0 moves shows which branch ran: 30 down for an unrotated line at 0.6 degrees,
    // 10 to the left for a rotated one at 359.5.
    Vec3 shift;
  } cases[] = {{0.6f, {0, -30, 0}}, {359.5f, {-10, 0, 0}}};
  for (const auto& c : cases) {
    Start(c.degrees);
    // Read after Start, because each round has a newly built board.
    const Vec3 before = Piece(0);
    Cut(0);
    EXPECT_FALSE(Line(0).activeFlag()) << c.degrees;
    EXPECT_NEAR(Piece(0).x, before.x + c.shift.x, 1e-3f) << c.degrees;
    EXPECT_NEAR(Piece(0).y, before.y + c.shift.y, 1e-3f) << c.degrees;
  }
}

TEST_F(SliceGameTest, ASwipeFarFromTheLineIsRefused) {
  Start();
  const Vec3 below{0, -1, 0};
  // Parallel to the line but a whole world unit away at both ends. Refusal leaves the same line on
  // offer, does not show the next and records nothing.
  Swipe(End(0, "A") - below, End(0, "B") - below);
  EXPECT_TRUE(Line(0).activeFlag());
  EXPECT_FALSE(Line(1).activeFlag());
  EXPECT_TRUE(Grades().empty());
}

TEST_F(SliceGameTest, TheLastCutGradesByTheTimeLeftAndPassesTheStepOnce) {
  // The two cases sit on either side of the boundary: with 10 s allowed, 1.9 s used is still
  // Perfect and exactly 2 s is already Great.
  const struct {
    float passed;
    Quality grade;
    const char* log;
  } cases[] = {{1.9f, Quality::Perfect, "KVALITET Perfect"},
               {2.0f, Quality::Great, "KVALITET Great"}};
  for (const auto& c : cases) {
    platform::ScopedLogCapture log;
    // Records outlive the scene, so without this the second round would find two grades.
    QualityManager::qualities->clear();
    Start();
    FinishAt(c.passed);
    EXPECT_EQ(Grades(), std::vector<Quality>{c.grade}) << c.passed;
    EXPECT_TRUE(log.Contains(c.log)) << c.passed;
    EXPECT_TRUE(ToastShows(c.grade)) << c.passed;
  }
  // Time handed back after the grade runs out again: the phase stays passed, once.
  MiniGameTimer::UnPauseAndAddTime(0);
  Cut(2);
  // The last round stopped the clock at 2 of 10 s, so this wait outlasts both the remaining 8 s
  // and the pause before the phase closes.
  RunFor(kRules.closePause + kTimeLimit);
  EXPECT_EQ(Grades(), std::vector<Quality>{Quality::Great});
  EXPECT_EQ(bistro::GlobalVariables::creationPhaseIndex, 1);
  EXPECT_FALSE(bistro::EndScreenManager::failed);
}

TEST_F(SliceGameTest, RunningOutOfTimeFailsOnceAndRefusesLaterCuts) {
  Start();
  RunFor(kTimeLimit);
  EXPECT_EQ(Grades(), std::vector<Quality>{Quality::Failed});
  // Failing sets gameDone just as finishing does, and the cut that follows must neither hide the
  // line nor move a piece.
  EXPECT_TRUE(manager->gameDone);
  const Vec3 before = Piece(0);
  Cut(0);
  EXPECT_TRUE(Line(0).activeFlag());
  EXPECT_EQ(Piece(0), before);
  // The timer started again (a tutorial handing time back) runs out a second time.
  MiniGameTimer::UnPauseAndAddTime(0);
  RunFor(kRules.failPause);
  // The second time-out adds no second Failed record; the end screen's flag is checked only once
  // the fail pause has run.
  EXPECT_EQ(Grades(), std::vector<Quality>{Quality::Failed});
  EXPECT_TRUE(bistro::EndScreenManager::failed);
}

}  // namespace
