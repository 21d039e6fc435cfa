#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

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

/// Figure 1, a whole dish: Fried Eggs cooked by the script of its test, from its first phase's
/// scene to the end screen, each iteration a new run with new progress.
void BM_Figure1_HeadlessDish(benchmark::State& state) {
  const bistro::Script script = ReadScript(COOK_SCRIPT);
  double gameSeconds = 0;
  std::chrono::duration<double> wall{0};
  for (auto _ : state) {
    auto engine = bench::MakeContentEngine();
    bistro::PrepareTestDish("TapAtTheRightTime", "Fried Eggs");
    bench::LoadAndWait(*engine, "TapAtTheRightTime");
    BenchScriptHost host(*engine);
    const double gameBegin = engine->clock().time();
    const auto begin = std::chrono::steady_clock::now();
    if (auto failure = bistro::ScriptRunner(host).Run(script))
      state.SkipWithError(failure->c_str());
    wall += std::chrono::steady_clock::now() - begin;
    gameSeconds += engine->clock().time() - gameBegin;
  }
  ReportSpeed(state, gameSeconds, wall.count());
}
BENCHMARK(BM_Figure1_HeadlessDish)->Unit(benchmark::kMillisecond);

}  // namespace
