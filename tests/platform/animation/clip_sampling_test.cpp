/*
 * Checks how a track's keys become a value at a given time, and how elapsed time becomes a time
 * within a clip. Both are called directly, without an engine or a scene.
 */
#include "platform/animation/clip_sampling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ClipTrack;
using platform::TrackProperty;

struct SampleCase {
  std::string name;
  TrackProperty property;
  float time;
  float expected;
};

class ClipSamplingTest : public testing::TestWithParam<SampleCase> {};

TEST_P(ClipSamplingTest, ATrackGivesTheValueOfItsKeysAtATime) {
  const SampleCase& c = GetParam();
  // The value rises from 0 at 1 s to 1 at 2 s and falls back to 0 at 3 s. At 1.25 s it is a
  // quarter of the way up, 0.25. An Active track does not blend: at 2.9 s it still gives 1, where
  // blending would give 0.1.
  const ClipTrack track{"", c.property, {{1, {0}}, {2, {1}}, {3, {0}}}};
  EXPECT_FLOAT_EQ(platform::SampleTrack(track, c.time)[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClipSamplingTest,
    testing::Values(SampleCase{"BeforeTheFirstKey", TrackProperty::Alpha, 0, 0},
                    SampleCase{"BetweenKeys", TrackProperty::Alpha, 1.25f, 0.25f},
                    SampleCase{"OnAKey", TrackProperty::Alpha, 2, 1},
                    SampleCase{"AfterTheLastKey", TrackProperty::Alpha, 9, 0},
                    SampleCase{"ActiveHoldsUntilTheNextKey", TrackProperty::Active, 2.9f, 1}),
    [](const auto& test) { return test.param.name; });

TEST(ClipTimeTest, ALoopingClipWrapsAndAnotherHoldsItsEnd) {
  platform::ClipDefinition clip;
  clip.length = 2;
  // Time 5 is past the length of 2, so it stops at 2; when looping, two whole rounds are taken off
  // and 1 is left.
  EXPECT_FLOAT_EQ(platform::ClipTimeAt(clip, 5), 2);
  clip.loop = true;
  EXPECT_FLOAT_EQ(platform::ClipTimeAt(clip, 5), 1);
}

}  // namespace
