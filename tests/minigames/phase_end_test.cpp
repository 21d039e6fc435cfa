#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/practice_run.h"
#include "cooking/quality_manager.h"
#include "data/dish.h"
#include "mini_game_test.h"
#include "minigames/drag_the_ingredients/dragable_item.h"
#include "minigames/drag_the_ingredients/mini_game_drag_the_ingredients_manager.h"
#include "minigames/goal_circle.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/mini_game_timer.h"
#include "minigames/scene_paths.h"
#include "object_at.h"
#include "platform/animation/animation_controller.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/log/debug_log.h"
#include "platform/ui/text.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::EndScreenManager;
using bistro::GlobalVariables;
using bistro::Quality;
using bistro::QualityManager;
using platform::PointerInput;
using platform::Vec2;

class PhaseEndTest;
/// Plays the phase to a grade through the pointer, as a player would.
using Play = void (*)(PhaseEndTest&);

// How a mini-game ends its phase, as the player and the log see it. Times are seconds from the
// grade that decides the phase (or the time-out).
struct Game {
  const char* name;
  const char* scene;
  const char* tutorialKey;
  // The catalogue dish and the phase of it that plays in the scene.
  const char* dish;
  int phase;
  const char* phaseName;

  // Passing: when the index moves on with the done line, when the next scene's load begins,
  // and the line and its time when the phase was the dish's last.
  double moveAfter;
  double loadAfter;
  const char* doneLog;
  const char* dishDoneLog;
  double dishDoneAfter;
  bool passClearsFailed;

  // Failing: when the end screen's load begins, whether the flag is set at once, the records
  // a Failed grade leaves, and those a time-out leaves (none: the game has no time-out).
  double failLoadAfter;
  bool failedAtOnce;
  std::size_t failedGradeRecords;
  std::optional<std::size_t> timeOutRecords;
  /// The toast keeps the deciding grade until the scene changes.
  bool toastStays;

  Play pass;
  Play fail;
};

void PrintTo(const Game& game, std::ostream* out) {
  *out << game.name;
}

// A mini-game's real scene over the real content, on a later visit, cooking a copy of a
// catalogue phase, or practising it: followed by the empty scene "Next", or as the dish's last
// phase.
class PhaseEndTest : public minigame_testing::MiniGameTest,
                     public testing::WithParamInterface<Game> {
 public:
  enum class Phases { FollowedByNext, Last };
  enum class Playing { Cooking, Practice };

  void Open(Phases phases, Playing playing = Playing::Cooking) {
    phase = minigame_testing::CatalogueDish(game().dish).creationPhases.at(game().phase);
    bistro::DishCreationPhase next;
    next.sceneName = "Next";
    dish.creationPhases = {phase};
    if (phases == Phases::FollowedByNext) dish.creationPhases.push_back(next);
    if (playing == Playing::Practice) {
      bistro::practice_run::Begin(dish, 0);
    } else {
      GlobalVariables::dishInCreation = &dish;
      GlobalVariables::creationPhaseIndex = 0;
    }
    OpenMiniGame(game().scene, game().tutorialKey, false, 2);
  }

  /// Runs `play`, noting the time of the frame whose grade or time-out decided the phase: the
  /// last frame that added a record or changed the failure flag, or, in a practice, which
  /// records nothing, the last frame that showed a grade on the toast.
  void Decide(Play play) {
    deciding = true;
    play(*this);
    deciding = false;
    ASSERT_GE(decidedAt, 0) << "nothing decided the phase";
  }

  void Step() {
    if (!deciding) {
      Frames(1);
      return;
    }
    const auto before = std::pair(Records().size(), EndScreenManager::failed.get());
    Frames(1);
    const bool decided =
        bistro::practice_run::Active()
            ? ToastJustShowed()
            : std::pair(Records().size(), EndScreenManager::failed.get()) != before;
    if (decided) decidedAt = Now();
  }
  void Run(double seconds) { RunUntil(Now() + seconds); }
  void RunUntil(double time) {
    while (Now() + 1e-9 < time) Step();
  }
  /// Steps until `done`, for at most `seconds`.
  template <class Done>
  void StepUntil(Done done, double seconds) {
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() > end) throw std::runtime_error("the game never got there");
      Step();
    }
  }

  platform::ScreenObject& At(const std::string& path) {
    return testing_support::ObjectAt(engine.scenes().FindObject("Canvas"), path);
  }
  void Press(Vec2 at) {
    engine.input().PointerDown(PointerInput::kMouse, at);
    Step();
  }
  void Release(Vec2 at) {
    engine.input().PointerUp(PointerInput::kMouse, at);
    Step();
  }
  void Tap(const std::string& path) {
    const Vec2 at = platform::ScreenCenterOf(At(path));
    engine.input().PointerDown(PointerInput::kMouse, at);
    Release(at);
  }
  /// Presses at `from`, moves in a straight line to `to` over `seconds` and lets go there.
  void Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const int steps = std::max(1, static_cast<int>(seconds * 60));
    for (int step = 1; step <= steps; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(steps);
      engine.input().PointerMove(PointerInput::kMouse, from + (to - from) * share);
      Step();
    }
    Release(to);
  }
  void RunUntilArrowAt(float fraction) {
    StepUntil([&] { return bistro::GoalProgressBar::timePassed >= fraction * phase.timeLimit; },
              phase.timeLimit);
  }
  /// Stops the phase timer with that share of the limit left, so what follows takes no time.
  void HoldTimerWithShareLeft(float share) {
    bistro::MiniGameTimer::Pause();
    bistro::MiniGameTimer::passedTime = phase.timeLimit * (1 - share);
  }

  const std::vector<bistro::QualityOfPhase>& Records() const { return QualityManager::qualities; }
  double Now() { return engine.clock().time(); }
  std::string Scene() { return engine.scenes().activeSceneName(); }
  bool ToastShows(const std::string& grade = "") {
    platform::ScreenObject& background = At("Toast/ToastBg");
    return background.activeFlag() && (grade.empty() || background.FindChild(grade)->activeFlag());
  }
  /// The grade the toast shows, or "" while it is hidden.
  std::string ToastGrade() { return ShownGrade("Toast/ToastBg"); }
  std::string ToastReason() { return ReasonAt("Toast/ToastBg"); }
  /// The grade the practice panel shows, or "" while it is closed.
  std::string PanelGrade() {
    return At(kPanel).activeFlag() ? ShownGrade(kPanel + "/" + kPanelGrade) : "";
  }
  std::string PanelReason() { return ReasonAt(kPanel + "/" + kPanelGrade); }
  /// The times of the lines with exactly that text.
  std::vector<double> LogTimes(const char* text) const {
    std::vector<double> times;
    for (const platform::LogLine& line : log.lines()) {
      if (text && line.message == text) times.push_back(line.gameTime - decidedAt);
    }
    return times;
  }

  static const Game& game() { return GetParam(); }

  static inline const std::string kPanel = bistro::minigame_paths::kPracticePanel;
  static inline const std::string kPanelGrade = bistro::minigame_paths::kPracticeGrade;

  bistro::DishCreationPhase phase;
  double decidedAt = -1;

 private:
  /// The latest frame showed a grade on the toast: its picture has just begun its arrival.
  bool ToastJustShowed() {
    const std::string grade = ToastGrade();
    if (grade.empty()) return false;
    const auto* arrival = At("Toast/ToastBg/" + grade).Find<platform::AnimationController>();
    const platform::ClipDefinition* clip = arrival ? arrival->currentClip() : nullptr;
    return clip && arrival->stateName() == "Arriving" &&
           arrival->normalizedTime() * clip->length < 1.5f * kFrame;
  }
  /// The name of the grade shown on the card at `path` (a toast's "ToastBg"), or "".
  std::string ShownGrade(const std::string& path) {
    platform::ScreenObject& card = At(path);
    if (!card.activeFlag()) return "";
    for (const char* grade : {"Failed", "OK", "Good", "Great", "Perfect"}) {
      if (card.FindChild(grade)->activeFlag()) return grade;
    }
    return "";
  }
  std::string ReasonAt(const std::string& card) {
    return At(card + "/Reason").Find<platform::Text>()->text;
  }

  bistro::Dish dish;
  bool deciding = false;
  platform::ScopedLogCapture log;
};

constexpr double kTolerance = 0.05;
constexpr double kTransition = bistro::MenuManager::kTransitionTime;

// The scene's load begins `after` seconds after the decision: the transition covers the scene
// for its time, then `scene` loads.
void ExpectLoadAfter(PhaseEndTest& test, double after, const std::string& scene) {
  test.RunUntil(test.decidedAt + after + kTransition - 0.1);
  EXPECT_EQ(test.Scene(), test.game().scene);
  test.RunUntil(test.decidedAt + after + kTransition + 0.1);
  EXPECT_EQ(test.Scene(), scene);
}

void ExpectAt(const std::vector<double>& times, double after) {
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times.front(), after, kTolerance);
}

TEST_P(PhaseEndTest, APassMovesTheCookingOnAndLoadsTheNextPhase) {
  Open(Phases::FollowedByNext);
  EndScreenManager::failed = true;  // left from an earlier cooking
  Decide(game().pass);
  ASSERT_FALSE(Records().empty());
  EXPECT_NE(Records().back().quality, Quality::Failed);
  for (const auto& record : Records()) EXPECT_EQ(record.phaseName, game().phaseName);
  const std::size_t records = Records().size();

  if (game().moveAfter > 0) {
    RunUntil(decidedAt + game().moveAfter - kTolerance);
    EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
  }
  RunUntil(decidedAt + game().moveAfter + kTolerance);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  if (game().doneLog) ExpectAt(LogTimes(game().doneLog), game().moveAfter);
  RunUntil(decidedAt + game().loadAfter + kTolerance);
  EXPECT_EQ(ToastShows(), game().toastStays);
  ExpectLoadAfter(*this, game().loadAfter, "Next");
  EXPECT_TRUE(LogTimes(game().dishDoneLog).empty());
  EXPECT_EQ(EndScreenManager::failed, !game().passClearsFailed);
  EXPECT_EQ(Records().size(), records);
}

TEST_P(PhaseEndTest, APassOfTheDishsLastPhaseLoadsTheEndScreen) {
  Open(Phases::Last);
  Decide(game().pass);
  ExpectLoadAfter(*this, game().loadAfter, "EndGameScreen");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  if (game().doneLog) ExpectAt(LogTimes(game().doneLog), game().moveAfter);
  if (game().dishDoneLog) ExpectAt(LogTimes(game().dishDoneLog), game().dishDoneAfter);
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_P(PhaseEndTest, AFailedGradeEndsTheDishOnTheEndScreen) {
  Open(Phases::FollowedByNext);
  Decide(game().fail);
  EXPECT_TRUE(ToastShows("Failed"));
  ASSERT_EQ(Records().size(), game().failedGradeRecords);
  for (const auto& record : Records()) {
    EXPECT_EQ(record, (bistro::QualityOfPhase{Quality::Failed, game().phaseName, record.reason}));
  }
  EXPECT_EQ(EndScreenManager::failed, game().failedAtOnce);
  RunUntil(decidedAt + game().failLoadAfter - kTolerance);
  EXPECT_EQ(EndScreenManager::failed, game().failedAtOnce);
  RunUntil(decidedAt + game().failLoadAfter + kTolerance);
  EXPECT_TRUE(EndScreenManager::failed);
  EXPECT_EQ(ToastShows("Failed"), game().toastStays);
  ExpectLoadAfter(*this, game().failLoadAfter, "EndGameScreen");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
  EXPECT_TRUE(LogTimes(game().doneLog).empty());
}

using TimeOutTest = PhaseEndTest;

TEST_P(TimeOutTest, RunningOutOfTimeEndsTheDishOnTheEndScreen) {
  Open(Phases::FollowedByNext);
  Decide([](PhaseEndTest& test) {
    test.StepUntil([&] { return test.ToastShows("Failed"); }, test.phase.timeLimit + 2);
  });
  EXPECT_EQ(EndScreenManager::failed, game().failedAtOnce);
  ASSERT_EQ(Records().size(), *game().timeOutRecords);
  for (const auto& record : Records()) {
    EXPECT_EQ(record,
              (bistro::QualityOfPhase{Quality::Failed, game().phaseName, "ran out of time"}));
  }
  RunUntil(decidedAt + game().failLoadAfter - kTolerance);
  EXPECT_EQ(EndScreenManager::failed, game().failedAtOnce);
  ExpectLoadAfter(*this, game().failLoadAfter, "EndGameScreen");
  EXPECT_TRUE(EndScreenManager::failed);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

// A practice ends where the cooking would go on, on its panel with the phase's last grade and
// reason, and stays in the game's scene; it records nothing, stays on its phase and leaves the
// failure flag. Each expectation is at the time the cooking's load would begin.
void ExpectPanelAfter(PhaseEndTest& test, double after, const std::string& grade,
                      const std::string& reason) {
  test.RunUntil(test.decidedAt + after - kTolerance);
  EXPECT_EQ(test.PanelGrade(), "");
  test.RunUntil(test.decidedAt + after + kTolerance);
  EXPECT_EQ(test.PanelGrade(), grade);
  EXPECT_EQ(test.PanelReason(), reason);
  test.RunUntil(test.decidedAt + after + kTransition + 0.5);
  EXPECT_EQ(test.Scene(), test.game().scene);
  EXPECT_TRUE(test.Records().empty());
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

TEST_P(PhaseEndTest, APracticePassRecordsNothingAndEndsOnThePracticePanel) {
  Open(Phases::FollowedByNext, Playing::Practice);
  EndScreenManager::failed = true;  // left from an earlier cooking
  Decide(game().pass);
  const std::string grade = ToastGrade();
  ASSERT_NE(grade, "");
  EXPECT_NE(grade, "Failed");
  ExpectPanelAfter(*this, game().loadAfter, grade, ToastReason());
  EXPECT_TRUE(EndScreenManager::failed);
}

TEST_P(PhaseEndTest, APracticeFailureRecordsNothingAndEndsOnThePracticePanel) {
  Open(Phases::Last, Playing::Practice);
  Decide(game().fail);
  EXPECT_TRUE(ToastShows("Failed"));
  EXPECT_FALSE(EndScreenManager::failed);
  ExpectPanelAfter(*this, game().failLoadAfter, "Failed", ToastReason());
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_P(PhaseEndTest, AgainPlaysThePractisedPhaseOnceMore) {
  Open(Phases::FollowedByNext, Playing::Practice);
  Decide(game().fail);
  RunUntil(decidedAt + game().failLoadAfter + 0.5);  // the panel is open, its buttons shown
  Tap(kPanel + "/" + bistro::minigame_paths::kPracticeAgain);
  Run(kTransition + 0.1);
  EXPECT_EQ(Scene(), game().scene);
  EXPECT_EQ(PanelGrade(), "");
  EXPECT_FALSE(ToastShows());
  decidedAt = -1;
  Decide(game().pass);
  ExpectPanelAfter(*this, game().loadAfter, ToastGrade(), ToastReason());
}

TEST_P(TimeOutTest, APracticeTimeOutRecordsNothingAndEndsOnThePracticePanel) {
  Open(Phases::FollowedByNext, Playing::Practice);
  Decide([](PhaseEndTest& test) {
    test.StepUntil([&] { return test.ToastShows("Failed"); }, test.phase.timeLimit + 2);
  });
  EXPECT_FALSE(EndScreenManager::failed);
  ExpectPanelAfter(*this, game().failLoadAfter, "Failed", ToastReason());
  EXPECT_FALSE(EndScreenManager::failed);
}

// The players of each game.

void TapAtTheRightTime(PhaseEndTest& test, float fraction) {
  for (int turn = 0; turn < std::max(test.phase.ingredientAmount, 1); ++turn) {
    if (turn > 0) test.StepUntil([&] { return test.At("TapZone").activeFlag(); }, 4);
    test.RunUntilArrowAt(fraction);
    test.Tap("TapZone");
    if (test.ToastShows("Failed")) return;
  }
}

void TapWhenItsDone(PhaseEndTest& test, float fraction) {
  test.StepUntil([] { return bistro::GoalProgressBar::started.get(); }, 1);
  test.RunUntilArrowAt(fraction);
  test.Tap("TapZone");
}

void TouchAndHold(PhaseEndTest& test, float fraction) {
  const Vec2 zone = platform::ScreenCenterOf(test.At("TapZone"));
  test.Press(zone);
  test.RunUntilArrowAt(fraction);
  test.Release(zone);
}

// Taps when the knob is within `degrees` of the zone (or, with a negative number, farther than
// that), until the phase is decided.
void MixFood(PhaseEndTest& test, float degrees) {
  const auto inPlace = [degrees] {
    return degrees > 0 ? bistro::GoalCircle::difference <= degrees
                       : bistro::GoalCircle::difference >= -degrees;
  };
  for (int tap = 0; tap < 3 && test.At("TapZone").activeFlag(); ++tap) {
    test.StepUntil(inPlace, 2);
    test.Tap("TapZone");
  }
}

// Swipes along every line of the bread, each from its first end to its second.
void Slice(PhaseEndTest& test) {
  platform::ScreenObject& lines = test.At("PrefabHolder/#0/Lines");
  for (std::size_t i = 0; i < lines.childCount(); ++i) {
    test.Drag(platform::ScreenCenterOf(lines.child(i).child(0)),
              platform::ScreenCenterOf(lines.child(i).child(1)), 0.3);
  }
}

// Drags every ingredient of the template onto its spot.
void DragTheIngredients(PhaseEndTest& test) {
  std::vector<platform::Ref<platform::ScreenObject>> items;
  platform::ScreenObject& board = *bistro::MiniGameDragTheIngredientsManager::Instance()->prefab;
  for (std::size_t i = 0; i < board.childCount(); ++i) {
    if (board.child(i).Find<bistro::DragableItem>()) items.emplace_back(&board.child(i));
  }
  for (const auto& item : items) {
    const auto* spot = item->Find<bistro::DragableItem>()->endPos.get();
    test.Drag(platform::ScreenCenterOf(*item), platform::ScreenCenterOf(*spot), 0.3);
  }
}

// Holds a finger on the dough, the rolling pin under it, until it is kneaded through and its
// grade shows.
void Knead(PhaseEndTest& test) {
  const Vec2 dough = platform::ScreenCenterOf(test.At("Dough"));
  test.Press(dough);
  test.StepUntil([&] { return test.ToastShows(); }, 3);
  test.Release(dough);
}

// Rubs the sauce on, holds the herbs over the pizza, and pours the oil.
void DressTheBase(PhaseEndTest& test) {
  const auto drag = [&test](const std::string& tool, const std::string& target, double seconds) {
    test.Drag(platform::ScreenCenterOf(test.At("Tray/" + tool)),
              platform::ScreenCenterOf(test.At("Board/" + target)), seconds);
    test.Run(0.4);  // the tool flies home
  };
  drag("Ladle", "SauceLayer", 1.2);
  drag("Ladle", "SauceLayer", 1.2);
  drag("Shaker", "HerbsSpot", 2.2);
  drag("Bottle", "OilSpot", 1.6);
}

// The games graded by the time left finish with a tenth of it left, which is Failed.
template <Play finish>
void FinishLate(PhaseEndTest& test) {
  test.HoldTimerWithShareLeft(0.1f);
  finish(test);
}

const Game kGames[] = {
    {.name = "TapAtTheRightTime",
     .scene = "TapAtTheRightTime",
     .tutorialKey = "TutorialTapAtTheRightTime",
     .dish = "Fried Eggs",
     .phase = 0,
     .phaseName = "Tap at the right time",
     .moveAfter = 3.8,
     .loadAfter = 3.8,
     .doneLog = "*********MINIGAME TAP AT THE RIGHT TIME DONE*********",
     .dishDoneLog = nullptr,
     .dishDoneAfter = 0,
     .passClearsFailed = true,
     .failLoadAfter = 3.8,
     .failedAtOnce = true,
     .failedGradeRecords = 1,
     .timeOutRecords = std::nullopt,
     .toastStays = false,
     .pass = [](PhaseEndTest& test) { TapAtTheRightTime(test, 0.7f); },
     .fail = [](PhaseEndTest& test) { TapAtTheRightTime(test, 0.1f); }},
    {.name = "Slice",
     .scene = "SliceFood",
     .tutorialKey = "TutorialSliceFood",
     .dish = "Buttered Toast",
     .phase = 0,
     .phaseName = "Slice along the line",
     .moveAfter = 3.8,
     .loadAfter = 3.8,
     .doneLog = "MINI IGRA SECKANJE ZAVRSENA",
     .dishDoneLog = "JELO GOTOOVo",
     .dishDoneAfter = 3.8,
     .passClearsFailed = false,
     .failLoadAfter = 3.8,
     .failedAtOnce = false,
     .failedGradeRecords = 2,
     .timeOutRecords = 1,
     .toastStays = true,
     .pass = Slice,
     .fail = FinishLate<Slice>},
    {.name = "TapWhenItsDone",
     .scene = "TapWhenItsDone",
     .tutorialKey = "TutorialTapWhenItsDone",
     .dish = "Fried Eggs",
     .phase = 1,
     .phaseName = "Tap when it's done",
     .moveAfter = 1,
     .loadAfter = 4.8,
     .doneLog = "*********MINIGAME TAP WHEN ITS DONE DONE*********",
     .dishDoneLog = "JELO GOTOVO",
     .dishDoneAfter = 4.8,
     .passClearsFailed = false,
     .failLoadAfter = 3.8,
     .failedAtOnce = false,
     .failedGradeRecords = 1,
     .timeOutRecords = 1,
     .toastStays = true,
     .pass = [](PhaseEndTest& test) { TapWhenItsDone(test, 0.6f); },
     .fail = [](PhaseEndTest& test) { TapWhenItsDone(test, 0.05f); }},
    {.name = "TouchAndHold",
     .scene = "TouchAndHold",
     .tutorialKey = "TutorialTouchAndHold",
     .dish = "Pancakes",
     .phase = 0,
     .phaseName = "Touch and hold",
     .moveAfter = 4.5,
     .loadAfter = 4.5,
     .doneLog = "*********MINIGAME TOUCH AND HOLD DONE*********",
     .dishDoneLog = "JELO GOTOVO!",
     .dishDoneAfter = 4.5,
     .passClearsFailed = false,
     .failLoadAfter = 2.5,
     .failedAtOnce = false,
     .failedGradeRecords = 1,
     .timeOutRecords = std::nullopt,
     .toastStays = true,
     .pass = [](PhaseEndTest& test) { TouchAndHold(test, 0.6f); },
     .fail = [](PhaseEndTest& test) { TouchAndHold(test, 0.05f); }},
    {.name = "MixFood",
     .scene = "MixFood",
     .tutorialKey = "TutorialMixFood",
     .dish = "Pancakes",
     .phase = 1,
     .phaseName = "Mix food",
     .moveAfter = 0,
     .loadAfter = 3.8,
     .doneLog = "*********MINIGAME MIXFOOD DONE*********",
     .dishDoneLog = nullptr,
     .dishDoneAfter = 0,
     .passClearsFailed = false,
     .failLoadAfter = 1,
     .failedAtOnce = false,
     .failedGradeRecords = 2,
     .timeOutRecords = std::nullopt,
     .toastStays = true,
     .pass = [](PhaseEndTest& test) { MixFood(test, 3); },
     .fail = [](PhaseEndTest& test) { MixFood(test, -120); }},
    {.name = "DragTheIngredients",
     .scene = "DragTheIngredients",
     .tutorialKey = "TutorialDragTheIngredients",
     .dish = "Buttered Toast",
     .phase = 1,
     .phaseName = "Drag the ingredients",
     .moveAfter = 3.8,
     .loadAfter = 3.8,
     .doneLog = "*********MINIGAME DRAG THE INGREDIENTS DONE*********",
     .dishDoneLog = "Jelo gotovo!",
     .dishDoneAfter = 3.8,
     .passClearsFailed = false,
     .failLoadAfter = 3.8,
     .failedAtOnce = true,
     .failedGradeRecords = 1,
     .timeOutRecords = 0,
     .toastStays = true,
     .pass = DragTheIngredients,
     .fail = FinishLate<DragTheIngredients>},
    {.name = "Kneading",
     .scene = "Kneading",
     .tutorialKey = "TutorialKneading",
     .dish = "Cheese Pizza",
     .phase = 0,
     .phaseName = "Kneading the dough",
     .moveAfter = 0,
     .loadAfter = 3,
     .doneLog = nullptr,
     .dishDoneLog = "JELO GOTOVO",
     .dishDoneAfter = 0,
     .passClearsFailed = false,
     .failLoadAfter = 3,
     .failedAtOnce = false,
     .failedGradeRecords = 1,
     .timeOutRecords = 1,
     .toastStays = true,
     .pass = Knead,
     .fail = FinishLate<Knead>},
    {.name = "DressTheBase",
     .scene = "DressTheBase",
     .tutorialKey = "TutorialDressTheBase",
     .dish = "Cheese Pizza",
     .phase = 1,
     .phaseName = "Dress the base",
     .moveAfter = 3.8,
     .loadAfter = 3.8,
     .doneLog = "*********MINIGAME DRESS THE BASE DONE*********",
     .dishDoneLog = "JELO GOTOVO",
     .dishDoneAfter = 3.8,
     .passClearsFailed = false,
     .failLoadAfter = 3.8,
     .failedAtOnce = true,
     .failedGradeRecords = 1,
     .timeOutRecords = 1,
     .toastStays = true,
     .pass = DressTheBase,
     .fail = FinishLate<DressTheBase>},
};

std::vector<Game> GamesWithATimeOut() {
  std::vector<Game> games;
  for (const Game& game : kGames) {
    if (game.timeOutRecords) games.push_back(game);
  }
  return games;
}

std::string NameOf(const testing::TestParamInfo<Game>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PhaseEndTest, testing::ValuesIn(kGames), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryTimedGame, TimeOutTest, testing::ValuesIn(GamesWithATimeOut()),
                         NameOf);

}  // namespace
