/*
 * Checks that a scheduled task runs in a later frame at its own delay, and is dropped when the
 * scene holding its owner gives way to another. The tasks are lambdas that write to the test's
 * locals, which the test reads after stepping the engine.
 */
#include "common/timer.h"

#include <vector>

#include "engine_fixture.h"

namespace {

class Owner : public platform::ComponentOf<Owner> {};

class TimerTest : public testing_support::EngineTest {
 protected:
  Owner& SpawnOwner(const std::string& scene = "S") {
    platform::Scene& loaded =
        LoadScene(scene, [](platform::Scene& s) { s.CreateRoot("O").Add<Owner>(); });
    return *loaded.root(0).Find<Owner>();
  }
};

TEST_F(TimerTest, AZeroDelayRunsInTheNextFrameNotInTheSchedulingOne) {
  Owner& owner = SpawnOwner();
  std::vector<long> ranIn;
  bistro::Timer::Schedule(&owner, 0, [&] { ranIn.push_back(engine.clock().frameCount()); });
  EXPECT_TRUE(ranIn.empty());
  EXPECT_EQ(bistro::Timer::behaviour.get().get(), &owner);
  Frames(3);
  // Three frames pass but one entry is expected, so this also shows that the task runs once.
  EXPECT_EQ(ranIn, (std::vector<long>{2}));
}

TEST_F(TimerTest, PendingTasksRunAtTheirOwnTimes) {
  Owner& owner = SpawnOwner();
  std::vector<int> order;
  bistro::Timer::Schedule(&owner, 0.5f, [&] { order.push_back(2); });
  bistro::Timer::Schedule(&owner, 0.1f, [&] { order.push_back(1); });
  RunFor(0.3);
  EXPECT_EQ(order, (std::vector<int>{1}));
  RunFor(0.3);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, ATaskWhoseOwnerIsReplacedWithItsSceneNeverRuns) {
  Owner& owner = SpawnOwner("MiniGame");
  bool ran = false;
  bistro::Timer::Schedule(&owner, 3.8f, [&] { ran = true; });
  // The two runs add up to 5 s, well past the 3.8 s delay.
  RunFor(1.0);
  LoadScene("EndGameScreen");
  RunFor(4.0);
  EXPECT_FALSE(ran);
}

}  // namespace
