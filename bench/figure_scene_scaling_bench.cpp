#include <benchmark/benchmark.h>

#include <string>

#include "scene_copies.h"

namespace {

constexpr const char* kHeaviestScene = "HomeScene";
constexpr int kSettleFrames = 180;  // the opening animations end
constexpr int kFramesMeasured = 2000;

/// The scene repeated 10 times may cost at most 11 times one copy; other counts are shown
/// for how the cost grows, without a goal.
constexpr int kCopiesWithGoal = 10;
constexpr double kGoalAtTenCopies = 11;
/// Each figure is the median of a few whole runs, reference and value measured anew in each,
/// so one slow spell of a shared machine does not decide the ratio.
constexpr int kRepetitions = 5;

void ReportScaling(benchmark::State& state, double single, double repeated) {
  state.counters["value"] = repeated;
  state.counters["reference"] = single;
  state.counters["ratio"] = repeated / single;
  if (state.range(0) == kCopiesWithGoal) state.counters["goal"] = kGoalAtTenCopies;
}

std::string CopiesName(int copies) {
  return std::string(kHeaviestScene) + "x" + std::to_string(copies);
}

/// Figure 2, steady frames: logic and layout of one frame (no drawing) of the heaviest scene
/// repeated N times (value, µs) against the scene once (reference, µs), both measured here.
void BM_Figure2_SteadyFrame(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  auto engine = bench::MakeContentEngine();
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(1), kHeaviestScene, 1);
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(copies), kHeaviestScene, copies);
  bench::LoadAndWait(*engine, CopiesName(1));
  for (int i = 0; i < kSettleFrames; ++i) engine->RunFrame(bench::kFrameStep);
  const double single = bench::MedianFrameMicros(*engine, kFramesMeasured);
  bench::LoadAndWait(*engine, CopiesName(copies));
  for (int i = 0; i < kSettleFrames; ++i) engine->RunFrame(bench::kFrameStep);
  const double repeated = bench::MedianFrameMicros(*engine, kFramesMeasured / copies);
  for (auto _ : state) engine->RunFrame(bench::kFrameStep);
  ReportScaling(state, single, repeated);
}
BENCHMARK(BM_Figure2_SteadyFrame)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

/// Figure 2, loads: the frame that switches to the heaviest scene repeated N times (value, µs)
/// against the frame that switches to it once (reference, µs), both measured here.
void BM_Figure2_SceneLoad(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  auto engine = bench::MakeContentEngine();
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(1), kHeaviestScene, 1);
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(copies), kHeaviestScene, copies);
  const double single = bench::MedianLoadMicros(*engine, CopiesName(1));
  const double repeated = bench::MedianLoadMicros(*engine, CopiesName(copies));
  for (auto _ : state) {
    engine->scenes().LoadScene(CopiesName(copies));
    engine->RunFrame(bench::kFrameStep);
  }
  ReportScaling(state, single, repeated);
}
BENCHMARK(BM_Figure2_SceneLoad)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
