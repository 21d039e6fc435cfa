#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "runner/test_dish.h"
#include "scene_copies.h"

namespace {

/// A scene measured in steady play: frames after `settleFrames`, in batches of
/// `framesPerBatch` for one copy (fewer for more copies, the same frames in all).
struct HeavyScene {
  const char* name;
  int settleFrames;
  int framesPerBatch;
  /// A returning player's progress key, so the measured frames are of the game itself.
  const char* seenKey = nullptr;
};

// The heaviest menu scene, steady once its opening animations end, and the heaviest mini-game
// scene, cooking the first dish of the catalogue that plays in it (as `bistro --scene` does),
// measured within its phase's 14 s, before the timer runs out.
constexpr HeavyScene kHeaviestMenuScene{"HomeScene", 180, 2000};
constexpr HeavyScene kHeaviestMiniGameScene{"SliceFood", 30, 90, "TutorialSliceFood"};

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

void CopyCounts(benchmark::internal::Benchmark* runs) {
  runs->Arg(kCopiesWithGoal)->Arg(100)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

std::string CopiesName(const char* sceneName, int copies) {
  return std::string(sceneName) + "x" + std::to_string(copies);
}

std::unique_ptr<platform::Engine> MakeScalingEngine(const HeavyScene& scene, int copies) {
  const char* sceneName = scene.name;
  auto engine = bench::MakeContentEngine();
  bistro::PrepareTestDish(sceneName, "");
  if (scene.seenKey) engine->preferences().SetString(scene.seenKey, "CA");
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(sceneName, 1), sceneName, 1);
  bench::RegisterSceneCopies(engine->scenes(), CopiesName(sceneName, copies), sceneName, copies);
  return engine;
}

/// Figure 2, steady frames: logic and layout of one frame (no drawing) of a heavy scene
/// repeated N times (value, µs) against the scene once (reference, µs), both measured here.
void BM_Figure2_SteadyFrame(benchmark::State& state, const HeavyScene& scene) {
  const int copies = static_cast<int>(state.range(0));
  auto engine = MakeScalingEngine(scene, copies);
  const auto measure = [&](int count, int framesPerBatch) {
    bench::LoadAndWait(*engine, CopiesName(scene.name, count));
    for (int i = 0; i < scene.settleFrames; ++i) engine->RunFrame(bench::kFrameStep);
    return bench::MedianFrameMicros(*engine, framesPerBatch);
  };
  const double single = measure(1, scene.framesPerBatch);
  const double repeated = measure(copies, std::max(1, scene.framesPerBatch / copies));
  for (auto _ : state) engine->RunFrame(bench::kFrameStep);
  ReportScaling(state, single, repeated);
}
BENCHMARK_CAPTURE(BM_Figure2_SteadyFrame, Menu, kHeaviestMenuScene)
    ->Apply(CopyCounts)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Figure2_SteadyFrame, MiniGame, kHeaviestMiniGameScene)
    ->Apply(CopyCounts)
    ->Unit(benchmark::kMicrosecond);

/// Figure 2, loads: the frame that switches to a heavy scene repeated N times (value, µs)
/// against the frame that switches to it once (reference, µs), both measured here.
void BM_Figure2_SceneLoad(benchmark::State& state, const HeavyScene& scene) {
  const char* sceneName = scene.name;
  const int copies = static_cast<int>(state.range(0));
  auto engine = MakeScalingEngine(scene, copies);
  const double single = bench::MedianLoadMicros(*engine, CopiesName(sceneName, 1));
  const double repeated = bench::MedianLoadMicros(*engine, CopiesName(sceneName, copies));
  for (auto _ : state) {
    engine->scenes().LoadScene(CopiesName(sceneName, copies));
    engine->RunFrame(bench::kFrameStep);
  }
  ReportScaling(state, single, repeated);
}
BENCHMARK_CAPTURE(BM_Figure2_SceneLoad, Menu, kHeaviestMenuScene)
    ->Apply(CopyCounts)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Figure2_SceneLoad, MiniGame, kHeaviestMiniGameScene)
    ->Apply(CopyCounts)
    ->Unit(benchmark::kMillisecond);

}  // namespace
