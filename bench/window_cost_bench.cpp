#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr int kRuns = 3;
constexpr double kSampledSeconds = 8;

// A window of the game left on one screen by a script of bench/scripts, and the floor program
// clearing and presenting at the window's rate, run in turns: their CPU per wall second over
// the same span of each run, and their peak memory (medians).
struct Costs {
  double gameCpu;
  double floorCpu;
  double gamePeak;
  double floorPeak;
};

std::optional<Costs> Measure(const std::string& script, std::vector<std::string> extra,
                             double sampleFrom) {
  std::vector<double> gameCpu, floorCpu, gamePeak, floorPeak;
  const bench::Watch watch{"", sampleFrom, kSampledSeconds};
  for (int i = 0; i < kRuns; ++i) {
    const std::string prefs = bench::FreshProgressFile("window-cost");  // a new game each time
    std::vector<std::string> arguments = {bench::GameBinary(), "--prefs", prefs, "--script",
                                          BENCH_SCRIPTS "/" + script};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const auto game = bench::RunChild(arguments, watch);
    const auto floor =
        bench::RunChild({FLOOR_WINDOW, std::to_string(sampleFrom + kSampledSeconds + 1)}, watch);
    if (!game || !floor) return std::nullopt;
    gameCpu.push_back(game->cpuPerWallSecond);
    floorCpu.push_back(floor->cpuPerWallSecond);
    gamePeak.push_back(game->peakMegabytes);
    floorPeak.push_back(floor->peakMegabytes);
  }
  bench::FreshProgressFile("window-cost");
  return Costs{bench::Median(gameCpu), bench::Median(floorCpu), bench::Median(gamePeak),
               bench::Median(floorPeak)};
}

void Report(benchmark::State& state, double value, double reference, double goal) {
  state.counters["value"] = value;
  state.counters["reference"] = reference;
  state.counters["ratio"] = value / reference;
  state.counters["goal"] = goal;
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("needs a display; run under xvfb-run -a (tools/bench.sh does)");
  return false;
}

const std::optional<Costs>& StillScreen() {
  static const auto costs =
      Measure("still_screen.script", {"--scene", "GroceriesAndRestaurant"}, 4);
  return costs;
}

const std::optional<Costs>& IdleHome() {
  static const auto costs = Measure("idle_home.script", {}, 5);
  return costs;
}

void ReportCpu(benchmark::State& state, const std::optional<Costs>& (*measured)(), double goal) {
  if (!HasDisplay(state)) return;
  for (auto _ : state) measured();
  if (!measured()) return state.SkipWithError("the game or the floor did not run to its end");
  Report(state, measured()->gameCpu * 100, measured()->floorCpu * 100, goal);
}

/// Figure 5: the game's window on one screen, its CPU per wall second in % of a core (all its
/// threads: the renderer's too) sampled over 8 s (value), against the floor program of bench/
/// clearing and presenting an empty window at the same pace, a frame every 16 ms (reference),
/// medians of runs made in turns, each over a new game. StillScreen: a popup open and nothing
/// moving (a new player's first visit to the restaurant, its chef's welcome shown), sampled
/// from 4 s; goal at most 1.2 times the floor. IdleHome: the home screen with its idle motion
/// after today's gift, sampled from 5 s; goal at most 4 times. PeakMemory: the peak resident
/// memory of the idle home screen's runs against the floor's own (MB), goal at most 2 times.
void BM_Figure5_StillScreenCpu(benchmark::State& state) {
  ReportCpu(state, StillScreen, 1.2);
}
BENCHMARK(BM_Figure5_StillScreenCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Figure5_IdleHomeCpu(benchmark::State& state) {
  ReportCpu(state, IdleHome, 4);
}
BENCHMARK(BM_Figure5_IdleHomeCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Figure5_PeakMemory(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  for (auto _ : state) IdleHome();
  if (!IdleHome()) return state.SkipWithError("the game or the floor did not run to its end");
  Report(state, IdleHome()->gamePeak, IdleHome()->floorPeak, 2);
}
BENCHMARK(BM_Figure5_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
