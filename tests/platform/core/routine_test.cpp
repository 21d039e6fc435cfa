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
    StopAllRoutines();
    co_await platform::NextFrame();
    log.push_back("still running");
  }

 private:
  std::string Stamp(const std::string& what) const {
    return what + "@" + std::to_string(platform::Engine::Current().clock().frameCount());
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  Waiter& SpawnWaiter() {
    platform::Scene& scene =
        LoadScene("S", [](platform::Scene& s) { s.CreateRoot("W").AddComponent<Waiter>(); });
    return *scene.root(0).GetComponent<Waiter>();
  }
};

TEST_F(RoutineTest, CodeUpToTheFirstWaitRunsAtOnceAndAZeroWaitEndsNextFrame) {
  Waiter& waiter = SpawnWaiter();
  waiter.StartRoutine(waiter.AfterSeconds(0));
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
  waiter.StartRoutine(waiter.AfterSeconds(0.1f));
  platform::Destroy(waiter.object());
  RunFor(0.5);
  EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Waiter& waiter = SpawnWaiter();
  waiter.StartRoutine(waiter.StoppingItself());
  Frames(3);
  EXPECT_TRUE(waiter.log.empty());
}

}  // namespace
