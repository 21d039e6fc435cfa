#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "child_process.h"
#include "runner/test_dish.h"
#include "scene_copies.h"
#include "script/script_runner.h"

namespace {

constexpr int kFramesPerIteration = 600;  // ten seconds of game time
constexpr double kGoal = 2000;

void ReportSpeed(benchmark::State& state, double gameSeconds, double wallSeconds) {
  const double speed = gameSeconds / wallSeconds;
  state.counters["value"] = speed;
  state.counters["reference"] = 1.0;
  state.counters["ratio"] = speed;
  state.counters["goal"] = kGoal;
}

/// Frames for a script, headless, at the fixed frame step; no pictures.
class BenchScriptHost : public bistro::ScriptHost {
 public:
  explicit BenchScriptHost(platform::Engine& engine) : engine_(engine) {}
  float RunFrame() override {
    engine_.RunFrame(bench::kFrameStep);
    return bench::kFrameStep;
  }
  float frameStep() const override { return bench::kFrameStep; }
  bool Screenshot(const std::string&, std::string& error) override {
    error = "no pictures in a benchmark";
    return false;
  }

 private:
  platform::Engine& engine_;
};

bistro::Script ReadScript(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = bistro::ParseScript(text.str());
  if (auto* script = std::get_if<bistro::Script>(&parsed)) return *script;
  throw std::runtime_error("the dish script " + file + " cannot be read");
}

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
  ReportSpeed(state, gameSeconds, wall.count());
}
BENCHMARK(BM_Figure1_HeadlessHomeScreen)->Unit(benchmark::kMillisecond);

// The dish's script played in this process: the game seconds it lasted and the wall time.
struct DishRun {
  double gameSeconds;
  std::chrono::duration<double> wall;
  std::optional<std::string> failure;
};
DishRun PlayDish(const bistro::Script& script) {
  auto engine = bench::MakeContentEngine();
  bistro::PrepareTestDish("TapAtTheRightTime", "Fried Eggs");
  bench::LoadAndWait(*engine, "TapAtTheRightTime");
  BenchScriptHost host(*engine);
  const double gameBegin = engine->clock().time();
  const auto begin = std::chrono::steady_clock::now();
  auto failure = bistro::ScriptRunner(host).Run(script);
  return {engine->clock().time() - gameBegin, std::chrono::steady_clock::now() - begin,
          std::move(failure)};
}

/// Figure 1, a whole dish: Fried Eggs cooked by the script of its test, from its first phase's
/// scene to the end screen, each iteration a new run with new progress, in this process with
/// the content loaded once (no start-up, progress in memory, no log).
void BM_Figure1_HeadlessDish(benchmark::State& state) {
  const bistro::Script script = ReadScript(COOK_SCRIPT);
  double gameSeconds = 0;
  std::chrono::duration<double> wall{0};
  for (auto _ : state) {
    const DishRun run = PlayDish(script);
    if (run.failure) state.SkipWithError(run.failure->c_str());
    wall += run.wall;
    gameSeconds += run.gameSeconds;
  }
  ReportSpeed(state, gameSeconds, wall.count());
}
BENCHMARK(BM_Figure1_HeadlessDish)->Unit(benchmark::kMillisecond);

/// Figure 1, the same dish as a player's machine runs it: the game started as a process for
/// each run (`--headless --scene TapAtTheRightTime --dish "Fried Eggs" --script ...` over a new
/// progress file), start-up, loading, saves, logging and exit included. The game seconds are
/// those of the script (the same in every run: a fixed frame step); the wall time is the
/// median of the runs, each from the process's start to its exit.
void BM_Figure1_DishProcess(benchmark::State& state) {
  constexpr int kRuns = 15;
  const DishRun played = PlayDish(ReadScript(COOK_SCRIPT));
  std::vector<double> seconds;
  for (auto _ : state) {
    for (int i = 0; i < kRuns; ++i) {
      const std::string prefs = bench::FreshProgressFile("dish");
      const auto run =
          bench::RunChild({bench::GameBinary(), "--headless", "--prefs", prefs, "--scene",
                           "TapAtTheRightTime", "--dish", "Fried Eggs", "--script", COOK_SCRIPT});
      if (!run) return state.SkipWithError("the dish's run failed");
      seconds.push_back(run->milliseconds / 1000);
    }
  }
  bench::FreshProgressFile("dish");
  ReportSpeed(state, played.gameSeconds, bench::Median(seconds));
  state.counters["goal"] = 1000;
}
BENCHMARK(BM_Figure1_DishProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
