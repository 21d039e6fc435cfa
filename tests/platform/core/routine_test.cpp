/*
 * Checks when routines resume after each kind of wait, and that they end when stopped or when
 * their component is destroyed. One component logs every step with the frame count, so the
 * expected logs fix both the frame and the order within it. A second component measures waits for
 * a fixed step in elapsed fixed time instead, because several frames may pass between steps and
 * the frame count would not show how many steps a wait lasted.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using platform::Routine;

/// Runs one routine of each wait kind and records the frame each step ran in.
class Waiter : public platform::ComponentOf<Waiter> {
 public:
  std::vector<std::string> log;

  Routine AfterSeconds(float seconds) {
    log.push_back(Stamp("begin"));
    co_await platform::WaitSeconds(seconds);
    log.push_back(Stamp("seconds"));
  }
  Routine AfterNextFrame() {
    co_await platform::NextFrame();
    log.push_back(Stamp("next-frame"));
  }
  Routine AtEndOfFrame() {
    co_await platform::EndOfFrame();
    log.push_back(Stamp("end-of-frame"));
  }
  Routine AtFixedSteps(int count) {
    for (int i = 0; i < count; ++i) co_await platform::NextFixedStep();
    log.push_back(Stamp("fixed"));
  }
  Routine StoppingItself() {
    // Called from inside the routine it stops, so the code still runs on to the wait below and the
    // log line after it must not be reached.
    StopAllRoutines();
    co_await platform::NextFrame();
    log.push_back("still running");
  }

 private:
  std::string Stamp(const std::string& what) const {
    // Gives, for example, "begin@1" for a step that ran while the frame count was 1.
    return what + "@" + std::to_string(platform::Engine::Current().clock().frameCount());
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  Waiter& SpawnWaiter() {
    platform::Scene& scene =
        LoadScene("S", [](platform::Scene& s) { s.CreateRoot("W").Add<Waiter>(); });
    return *scene.root(0).Find<Waiter>();
  }
};

TEST_F(RoutineTest, CodeUpToTheFirstWaitRunsAtOnceAndAZeroWaitEndsNextFrame) {
  Waiter& waiter = SpawnWaiter();
  waiter.StartRoutine(waiter.AfterSeconds(0));
  // No frame has run since the start, so "begin" can only come from StartRoutine itself. The zero
  // wait then takes one frame instead of ending at once.
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin@1"}));
  Frames(1);
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin@1", "seconds@2"}));
}

TEST_F(RoutineTest, EachWaitKindResumesAtItsPlace) {
  Waiter& waiter = SpawnWaiter();
  waiter.StartRoutine(waiter.AtEndOfFrame());
  waiter.StartRoutine(waiter.AfterNextFrame());
  waiter.StartRoutine(waiter.AfterSeconds(0.5f));
  // The first frame has no step, so frame 13 is 0.2 s in: the tenth fixed step of 0.02 s.
  waiter.StartRoutine(waiter.AtFixedSteps(10));
  Frames(40);
  // The order within a frame counts as well: the end-of-frame routine was started first, yet in
  // frame 2 it logs after the next-frame one. The wait of 0.5 s takes 30 frames of 1/60 s, from
  // frame 1 to frame 31.
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin@1", "next-frame@2", "end-of-frame@2",
                                                  "fixed@13", "seconds@31"}));
}

TEST_F(RoutineTest, ARoutineEndsWithItsComponentOrWhenStopped) {
  Waiter& waiter = SpawnWaiter();
  platform::Ref<Waiter> ref = &waiter;
  const platform::RoutineId stopped = waiter.StartRoutine(waiter.AfterSeconds(0.1f));
  waiter.StopRoutine(stopped);
  EXPECT_FALSE(waiter.IsRoutineRunning(stopped));
  waiter.StartRoutine(waiter.StoppingItself());
  // Started after StoppingItself, which stops every routine the component has at that moment, so
  // that this one is still waiting when the object is destroyed.
  waiter.StartRoutine(waiter.AfterSeconds(0.1f));
  platform::Destroy(waiter.object());
  // Runs well past the 0.1 s waits, so a routine that outlived its component would have tried to
  // resume by now.
  RunFor(0.5);
  EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Waiter& waiter = SpawnWaiter();
  waiter.StartRoutine(waiter.StoppingItself());
  Frames(3);
  EXPECT_TRUE(waiter.log.empty());
}

/// Waits for the next fixed step, `waits` times in a row, beginning the first wait in its
/// fixed step callback or in its update; records how many fixed steps each wait lasted.
class FixedStepWaiter : public platform::ComponentOf<FixedStepWaiter> {
 public:
  bool beginInFixedStep = false;
  int waits = 1;
  std::vector<long> stepsWaited;

 protected:
  // Exactly one of the two callbacks starts the routine, chosen by the flag, which must be set
  // before the first callback runs.
  void OnFixedStep() override {
    if (beginInFixedStep) BeginOnce();
  }
  void OnUpdate() override {
    if (!beginInFixedStep) BeginOnce();
  }

 private:
  void BeginOnce() {
    // The callbacks come again and again; without this guard each of them would start a further
    // routine and add extra entries.
    if (begun_) return;
    begun_ = true;
    StartRoutine(WaitFixedSteps());
  }
  Routine WaitFixedSteps() {
    const platform::GameClock& clock = platform::Engine::Current().clock();
    for (int i = 0; i < waits; ++i) {
      const double before = clock.fixedTime();
      co_await platform::NextFixedStep();
      // Rounded because the difference of two floating-point times divided by the step length may
      // come out slightly off a whole number.
      stepsWaited.push_back(std::lround((clock.fixedTime() - before) / clock.kFixedStep));
    }
  }
  bool begun_ = false;
};

struct FixedWaitCase {
  std::string name;
  bool beginInFixedStep;
  int waits;
};

class NextFixedStepTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<FixedWaitCase> {};

TEST_P(NextFixedStepTest, ResumesInTheFixedStepAfterTheOneItBeganIn) {
  platform::Scene& scene = LoadScene("S", [this](platform::Scene& s) {
    FixedStepWaiter& waiter = s.CreateRoot("W").Add<FixedStepWaiter>();
    waiter.beginInFixedStep = GetParam().beginInFixedStep;
    waiter.waits = GetParam().waits;
  });
  Frames(10);
  // Expects one entry of 1 per wait, such as {1, 1, 1} for three. A 0 would mean a wait that ended
  // in the very step it began in, and a missing entry one that did not end within the ten frames.
  EXPECT_EQ(scene.root(0).Find<FixedStepWaiter>()->stepsWaited,
            std::vector<long>(GetParam().waits, 1));
}

// In the second case the later waits begin while a fixed step is resuming the routine, so that
// same step must not resume it again.
INSTANTIATE_TEST_SUITE_P(
    WaitsBegun, NextFixedStepTest,
    testing::Values(FixedWaitCase{"InAFixedStepCallback", true, 1},
                    FixedWaitCase{"AgainByTheRoutineAFixedStepResumed", true, 3},
                    FixedWaitCase{"InAnUpdate", false, 1}),
    [](const testing::TestParamInfo<FixedWaitCase>& test) { return test.param.name; });

}  // namespace
