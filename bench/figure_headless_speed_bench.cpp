#include <benchmark/benchmark.h>

#include <chrono>

#include "scene_copies.h"

namespace {

constexpr int kFramesPerIteration = 600;  // ten seconds of game time

/// Figure 1: game seconds played per wall second by a headless run of the home screen, reached
/// through the splash screen as the game reaches it. The reference is real time (one game
/// second per wall second); the goal is a ratio of at least 2000.
void BM_Figure1_HeadlessHomeScreen(benchmark::State& state) {
  auto engine = bench::MakeContentEngine();
  engine->scenes().LoadScene("SplashScreen");
  while (engine->scenes().activeSceneName() != "HomeScene") engine->RunFrame(bench::kFrameStep);
  double gameSeconds = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerIteration; ++i) engine->RunFrame(bench::kFrameStep);
    gameSeconds += kFramesPerIteration * bench::kFrameStep;
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
  const double speed = gameSeconds / wall.count();
  state.counters["value"] = speed;
  state.counters["reference"] = 1.0;
  state.counters["ratio"] = speed;
  state.counters["goal"] = 2000;
}
BENCHMARK(BM_Figure1_HeadlessHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
