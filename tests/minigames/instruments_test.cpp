/*
 * Exercises the widgets that the mini-games share: the countdown timer, the bar with a moving
 * arrow, the circle with a turning knob and the grade toast. Each fixture builds a bare scene
 * holding one widget and wires its parts by hand, except the last, which loads the toast from its
 * template. The tests then start the widget, mostly through static calls, step frames to let time
 * pass, and read the result from the widget or from what stopping it returns. Because some of that
 * state is static, tests set the values they depend on before starting.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "json_scene.h"
#include "minigames/goal_circle.h"
#include "minigames/goal_progress_bar.h"
#include "minigames/mini_game_timer.h"
#include "minigames/toast.h"
#include "platform/content/content_error.h"
#include "platform/content/scene_file.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using bistro::GoalCircle;
using bistro::GoalProgressBar;
using bistro::MiniGameTimer;
using bistro::Toast;
using Json = nlohmann::json;

class MiniGameTimerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Timer", [this](platform::Scene& scene) {
      platform::ScreenObject& bar = scene.CreateRoot("Timer");
      bar.Add<platform::LayoutRect>();
      timer = &bar.Add<MiniGameTimer>();
      platform::ScreenObject& fill = bar.CreateChild("Progress");
      fill.Add<platform::LayoutRect>();
      // The timer draws its fill and band colour on this image, which has to be assigned here
      // because the scene is built in code.
      timer->progress = &fill.Add<platform::Image>();
    });
    timer->timeOut->AddCallback([this] { ++timeOuts; });
  }

  MiniGameTimer* timer = nullptr;
  int timeOuts = 0;
};

TEST_F(MiniGameTimerTest, RaisesTheTimeOutOnceOnTheFirstFrameAtTheLimit) {
  MiniGameTimer::StartTimer(0.5f);
  // Summed float frames can end a hair below 0.5, so anything within 1e-4 counts as the limit, and
  // the time-out must have been raised by then.
  while (MiniGameTimer::passedTime < 0.5f - 1e-4f) {
    EXPECT_EQ(timeOuts, 0);
    Frames(1);
  }
  EXPECT_EQ(timeOuts, 1);
  RunFor(1);
  EXPECT_EQ(timeOuts, 1);
  // StopTimer returns the time left, which is zero or negative once the limit is reached.
  EXPECT_LE(MiniGameTimer::StopTimer(), 0);
}

// Handing back 1 s when 0.05 s have passed puts the passed time at -0.95 s. The bar cannot go
// below empty, but the time left is 10 + 0.95 s, less the one frame that runs in between.
TEST_F(MiniGameTimerTest, TimeHandedBackShowsAnEmptyBarAndCountsBeyondTheLimit) {
  MiniGameTimer::StartTimer(10);
  EXPECT_FLOAT_EQ(MiniGameTimer::StopTimer(), 10);
  MiniGameTimer::passedTime = 0.05f;
  MiniGameTimer::UnPauseAndAddTime(1);
  Frames(1);
  EXPECT_EQ(timer->progress->fillAmount(), 0);
  EXPECT_EQ(timer->progress->color, timer->colorPerfect);
  EXPECT_NEAR(MiniGameTimer::StopTimer(), 10.95f - kFrame, 1e-4f);
}

// The fill grows with the time passed, so the best band comes first. A boundary belongs to the
// band it opens: 0.19 is still Perfect, 0.2 is already Great.
TEST_F(MiniGameTimerTest, EachBandStartsAtItsBoundary) {
  const struct {
    float fill;
    platform::Color MiniGameTimer::*band;
  } cases[] = {{0.0f, &MiniGameTimer::colorPerfect}, {0.19f, &MiniGameTimer::colorPerfect},
               {0.2f, &MiniGameTimer::colorGreat},   {0.4f, &MiniGameTimer::colorOk},
               {0.6f, &MiniGameTimer::colorBad},     {0.8f, &MiniGameTimer::colorFailed},
               {1.0f, &MiniGameTimer::colorFailed}};
  for (const auto& c : cases) EXPECT_EQ(timer->BandColor(c.fill), timer->*c.band) << c.fill;
}

class GoalProgressBarTest : public testing_support::EngineTest {
 protected:
  void Build(bool twoway) {
    LoadScene("Bar", [this, twoway](platform::Scene& scene) {
      platform::ScreenObject& strip = scene.CreateRoot("Strip");
      platform::LayoutRectDef wide;
      // With the strip 800 wide and the borders at -400 and 400, a goal fraction maps to a
      // position by 800 * goal - 400.
      wide.sizeBeyondAnchors = {800, 60};
      strip.Add<platform::LayoutRect>().Apply(wide);
      bar = &strip.Add<GoalProgressBar>();
      bar->twoway = twoway;
      bar->leftBorder = &Marker(strip, "Left", -400);
      bar->rightBorder = &Marker(strip, "Right", 400);
      bar->arrow = &Marker(strip, "Arrow", 0);
      bar->zone = &Marker(strip.CreateChild("ZoneHolder"), "Zone", 0);
    });
    bar->timeOut->AddCallback([this] { ++timeOuts; });
  }

  // Creates a child placed `x` units from its anchor, standing in for a border, the arrow or the
  // zone.
  static platform::ScreenObject& Marker(platform::ScreenObject& parent, const char* name, float x) {
    platform::ScreenObject& marker = parent.CreateChild(name);
    platform::LayoutRectDef def;
    def.anchoredPosition = {x, 0, 0};
    marker.Add<platform::LayoutRect>().Apply(def);
    return marker;
  }

  GoalProgressBar* bar = nullptr;
  int timeOuts = 0;
};

// A pass of 1 s is left running for 2 s. The arrow stops at the border, yet the value Stop returns
// goes on above 1, so callers can't take it as a fraction within 0 to 1.
TEST_F(GoalProgressBarTest, AOneWayPassTimesOutOnceAndStandsAtTheRightBorder) {
  Build(false);
  GoalProgressBar::StartArrowBarMoving(1);
  RunFor(2);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FLOAT_EQ(bar->arrow->transform().position().x, bar->rightBorder->transform().position().x);
  EXPECT_GT(GoalProgressBar::Stop(), 1);
}

// With a pass of 1 s, the arrow has turned at 1 s and is half-way down at 1.5 s, hence `ascend`
// false with `a` near 0.5.
TEST_F(GoalProgressBarTest, ATwoWayArrowTurnsAtBothEndsWithoutATimeOut) {
  Build(true);
  GoalProgressBar::StartArrowBarMoving(1);
  RunFor(1.5);
  EXPECT_FALSE(bar->ascend);
  EXPECT_NEAR(bar->a, 0.5f, 0.05f);
  RunFor(1);  // back at the left end after 2 s, half-way up again after 2.5 s
  EXPECT_TRUE(bar->ascend);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_NEAR(GoalProgressBar::Stop(), 0.5f, 0.05f);
}

// Past the goal means along the arrow's travel: on the way back a fraction above the goal is
// still to come.
TEST_F(GoalProgressBarTest, HowFarPastTheGoalFollowsTheArrowsTravel) {
  Build(true);
  const struct {
    double seconds;
    // At 1.3 s the arrow is back down at 0.7 and has 0.2 to go to the goal, so the result is -0.2.
    // At 1.7 s it is at 0.3, 0.2 beyond the goal.
    float past;  // the goal at 0.5, a pass of 1 s
  } cases[] = {{0, -0.5f}, {0.3, -0.2f}, {0.7, 0.2f}, {1.3, -0.2f}, {1.7, 0.2f}};
  for (const auto& c : cases) {
    GoalProgressBar::StartArrowBarMoving(1);
    // The 1.3 s case leaves the arrow descending, so the direction is set anew to make each case
    // begin on the way up.
    bar->ascend = true;
    RunFor(c.seconds);
    const float fraction = GoalProgressBar::Stop();
    // PastGoal is given only the fraction and the goal; the direction comes from the bar, which
    // must still hold the one it had when stopped.
    EXPECT_NEAR(GoalProgressBar::PastGoal(fraction, 0.5f), c.past, 0.05f) << c.seconds;
  }
}

// A goal of 0.25, for example, puts the zone at 800 * 0.25 - 400 = -200.
TEST_F(GoalProgressBarTest, TheGoalPlacesTheZoneAlongTheStrip) {
  Build(false);
  for (float goal : {0.0f, 0.25f, 1.0f}) {
    bar->SetGoalValue(goal);
    EXPECT_FLOAT_EQ(platform::LayoutRect::Of(*bar->zone)->anchoredPosition().x, 800 * goal - 400)
        << goal;
  }
}

class GoalCircleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Circle", [this](platform::Scene& scene) {
      platform::ScreenObject& root = scene.CreateRoot("Circle");
      circle = &root.Add<GoalCircle>();
      circle->zone = &root.CreateChild("Zone");
      circle->knob = &root.CreateChild("Knob");
    });
  }

  GoalCircle* circle = nullptr;
};

// The knob ends at 350 and the zone lies at 10. The plain difference is 340, but the way across
// zero is only 20, and that is what StopMoving must return.
TEST_F(GoalCircleTest, MeasuresTheShorterWayRound) {
  // The circle is stopped first so that the zone and the knob are placed while nothing turns;
  // StartMoving then sets off from these angles.
  GoalCircle::StopMoving();
  GoalCircle::rot = platform::Vec3{0, 0, 10};
  GoalCircle::changeZone = true;
  circle->knob->transform().SetLocalRotationDegrees({0, 0, 350.5f});
  GoalCircle::StartMoving(360, 0);  // a degree a second: at 350 after half a second
  Frames(30);
  EXPECT_NEAR(GoalCircle::StopMoving(), 20, 0.01f);
}

// The knob 20° short of the zone has not reached it yet in one sense of turning, and has
// passed it in the other; the measurement keeps the sense it was taken in.
TEST_F(GoalCircleTest, TellsWhetherTheKnobHadPassedTheZoneInItsSenseOfTurning) {
  const struct {
    int direction;
    float knob;
    bool past;
  } cases[] = {{0, 350.5f, true}, {-1, 349.5f, false}, {0, 30.5f, false}, {-1, 29.5f, true}};
  for (const auto& c : cases) {
    GoalCircle::StopMoving();
    GoalCircle::rot = platform::Vec3{0, 0, 10};
    GoalCircle::changeZone = true;
    circle->knob->transform().SetLocalRotationDegrees({0, 0, c.knob});
    GoalCircle::StartMoving(360, c.direction);  // half a degree in 30 frames
    Frames(30);
    // ChangeDirection takes the measurement as well as turning the knob round, so `knobPastZone`
    // must reflect the direction before the turn.
    GoalCircle::ChangeDirection();
    EXPECT_NEAR(GoalCircle::difference, 20, 0.01f) << c.knob;
    EXPECT_EQ(GoalCircle::knobPastZone, c.past) << c.direction << " " << c.knob;
  }
}

TEST_F(GoalCircleTest, TurnsDownwardFirstAndChangesDirectionBackAndForth) {
  const float before = circle->knob->transform().localRotationDegrees().z;
  Frames(1);
  // Wrapped allows for a frame that crosses zero: from 0 to 357 the raw difference is -357, the
  // same turn as 3.
  EXPECT_NEAR(GoalCircle::Wrapped(before - circle->knobdegrees), 3, 0.01f);
  EXPECT_EQ(GoalCircle::direction, 0);
  GoalCircle::ChangeDirection();
  EXPECT_EQ(GoalCircle::direction, -1);
  GoalCircle::ChangeDirection();
  EXPECT_EQ(GoalCircle::direction, 0);
}

class ToastTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Toast", [this](platform::Scene& scene) {
      platform::ScreenObject& root = scene.CreateRoot("Toast");
      root.Add<Toast>();
      background = &root.CreateChild("ToastBg");
      // The order matters: grade n shows child n - 1, so Show(5) lights "Perfect" at index 4.
      for (const char* grade : {"Failed", "OK", "Good", "Great", "Perfect"}) {
        background->CreateChild(grade);
      }
    });
    // Reset hides the background and ends any stay, so each test begins with a hidden toast.
    Toast::Instance()->Reset();
  }

  platform::ScreenObject* background = nullptr;
};

TEST_F(ToastTest, ShowsTheGradesPictureAloneForThreeSeconds) {
  Toast::Instance()->Show(5);
  EXPECT_TRUE(background->activeFlag());
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(background->child(i).activeFlag(), i == 4) << i;
  RunFor(3.1);
  EXPECT_FALSE(background->activeFlag());
}

// Two stirs graded 1 s apart: the first show's hide leaves the second grade up for its own
// three seconds.
TEST_F(ToastTest, ALaterShowKeepsItsGradeForItsOwnTime) {
  Toast::Instance()->Show(5);
  RunFor(1);
  Toast::Instance()->Show(4);
  RunFor(2.5);
  EXPECT_TRUE(background->activeFlag());
  EXPECT_TRUE(background->child(3).activeFlag());
  RunFor(0.6);
  EXPECT_FALSE(background->activeFlag());
}

// Stay is called after Show and holds the toast already up beyond its three seconds; Reset is what
// takes it down.
TEST_F(ToastTest, AToastToldToStayIsNotHiddenUntilReset) {
  Toast::Instance()->Show(2);
  Toast::Stay();
  RunFor(3.1);
  EXPECT_TRUE(background->activeFlag());
  EXPECT_TRUE(background->child(1).activeFlag());
  Toast::Instance()->Reset();
  EXPECT_FALSE(background->activeFlag());
}

// The game's own grade toast: a grade pops in with its flourish (growing from small, turning
// a little) every time it shows, the second time as the first.
class AuthoredToastTest : public testing_support::EngineTest {
 protected:
  AuthoredToastTest() {
    // The extra pair of braces makes "objects" an array of one entry, since nlohmann turns a list
    // of string-led pairs into an object.
    const Json scene = {{"objects",
                         {{{"include", "templates/minigames/toast.json"},
                           {"set", {{".", {{"Toast", Json::object()}}}}}}}}};
    testing_support::RegisterJsonScene(engine.scenes(), "Authored", scene);
    engine.scenes().LoadScene("Authored");
    Frames(1);
  }
};

// The reason under the grade stays through a show without one and goes with the reset.
TEST_F(AuthoredToastTest, SaysTheReasonUnderTheGradeUntilReset) {
  // Looks the text up anew at each call, so every check reads what the toast says at that moment.
  const auto reason = [] {
    return Toast::Instance()->object().Find("ToastBg/Reason")->Find<platform::Text>()->text;
  };
  Toast::Instance()->Show({bistro::Quality::Great, "0.12 s early"});
  EXPECT_TRUE(Toast::Instance()->object().Find("ToastBg/Reason")->activeInTree());
  EXPECT_TRUE(Toast::Instance()->object().Find("ToastBg/Great")->activeFlag());
  EXPECT_EQ(reason(), "0.12 s early");
  // A show by number carries no reason and must leave the earlier text standing.
  Toast::Instance()->Show(1);
  EXPECT_EQ(reason(), "0.12 s early");
  Toast::Instance()->Reset();
  EXPECT_EQ(reason(), "");
}

TEST_F(AuthoredToastTest, AGradeArrivesWithItsFlourishEachTimeItShows) {
  for (int show = 1; show <= 2; ++show) {
    Toast::Instance()->Show(4);
    // Three frames in, the flourish is still under way, so the badge is smaller than full size and
    // turned.
    Frames(3);
    const platform::Transform& badge =
        Toast::Instance()->object().Find("ToastBg/Great/Badge")->transform();
    EXPECT_LT(badge.localScale().x, 1) << show;
    EXPECT_NE(badge.localRotationDegrees().z, 0) << show;
    // Waits until the toast has hidden again, so the second round checks that the flourish
    // restarts from small instead of staying at its end state.
    RunFor(Toast::kShowSeconds + 0.1);
  }
}

}  // namespace
