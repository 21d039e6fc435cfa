/*
 * Counts fixed steps over whole frames to check how frames, game time and time scale relate.
 */
#include "engine_fixture.h"

namespace {

int fixedSteps = 0;

class FixedCounter : public platform::ComponentOf<FixedCounter> {
 protected:
  void OnFixedStep() override { ++fixedSteps; }
};

class GameClockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    fixedSteps = 0;
    LoadScene("S", [](platform::Scene& s) { s.CreateRoot("C").Add<FixedCounter>(); });
    // Drops any fixed steps that ran while the scene loaded.
    fixedSteps = 0;
  }
};

TEST_F(GameClockTest, FiftyFixedStepsRunInOneSecondOfGameTime) {
  const double start = engine.clock().time();
  Frames(60);
  EXPECT_NEAR(engine.clock().time() - start, 1.0, 1e-6);
  // 60 frames cover one second, so with 50 steps each fixed step stands for 0.02 seconds of game
  // time.
  EXPECT_EQ(fixedSteps, 50);
  EXPECT_LE(engine.clock().fixedTime(), engine.clock().time() + 1e-9);
}

TEST_F(GameClockTest, TimeScaleSlowsGameTimeAndZeroStopsIt) {
  engine.clock().SetTimeScale(0.5f);
  Frames(60);
  // At half speed, 60 frames make half a second of game time, hence 25 steps.
  EXPECT_EQ(fixedSteps, 25);
  engine.clock().SetTimeScale(0);
  const double frozen = engine.clock().time();
  Frames(60);
  EXPECT_EQ(engine.clock().time(), frozen);
  EXPECT_EQ(engine.clock().frameStep(), 0.0f);
}

}  // namespace
