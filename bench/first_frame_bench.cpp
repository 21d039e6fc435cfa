#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr int kRuns = 11;
constexpr const char* kShown = "first frame shown";

// Medians over runs of the game and of the hello-window made in turns, so both see the same
// machine: the whole run, the time until the first frame was presented, and peak memory.
struct Medians {
  double milliseconds;
  double shownMilliseconds;
  double peakMegabytes;
};
struct Comparison {
  Medians game;
  Medians hello;
};

Medians MediansOf(const std::vector<bench::ChildRun>& runs) {
  std::vector<double> times, shown, peaks;
  for (const bench::ChildRun& run : runs) {
    times.push_back(run.milliseconds);
    shown.push_back(run.markMilliseconds);
    peaks.push_back(run.peakMegabytes);
  }
  return {bench::Median(times), bench::Median(shown), bench::Median(peaks)};
}

std::optional<Comparison> Compare() {
  const std::string prefs = bench::FreshProgressFile("first-frame");
  std::vector<bench::ChildRun> game, hello;
  for (int i = 0; i < kRuns; ++i) {
    bench::FreshProgressFile("first-frame");  // a new game each time
    const auto played =
        bench::RunChild({bench::GameBinary(), "--prefs", prefs, "--seconds", "0"}, {kShown});
    const auto shown = bench::RunChild({HELLO_WINDOW}, {kShown});
    if (!played || !shown) return std::nullopt;
    game.push_back(*played);
    hello.push_back(*shown);
  }
  bench::FreshProgressFile("first-frame");
  return Comparison{MediansOf(game), MediansOf(hello)};
}

void Report(benchmark::State& state, double value, double reference, double goal) {
  state.counters["value"] = value;
  state.counters["reference"] = reference;
  state.counters["ratio"] = value / reference;
  state.counters["goal"] = goal;
}

// The runs, made once for every figure below.
const std::optional<Comparison>& Measured() {
  static const std::optional<Comparison> comparison = Compare();
  return comparison;
}

// Runs `report` with the comparison, or says why there is none.
void WithComparison(benchmark::State& state, void (*report)(benchmark::State&, const Comparison&)) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display; run under xvfb-run -a (tools/bench.sh does)");
    return;
  }
  for (auto _ : state) Measured();
  if (!Measured()) {
    state.SkipWithError("the game or the hello-window did not run to its end");
    return;
  }
  report(state, *Measured());
}

/// Figure 4: a new game started in its window (`--seconds 0` over a fresh progress file: start,
/// first frame presented, quit; value) against the hello-window of bench/ (a window that
/// clears and presents one frame; reference), the medians of runs made in turns. FirstFrame is
/// each process from its start to its exit (ms), FirstPresent from its start to its first
/// presented frame (ms; each prints a line then, whose arrival is timed), PeakMemory the peak
/// resident memory (MB). Needs a display: tools/bench.sh runs the benchmarks under a virtual
/// one.
void BM_Figure4_FirstFrame(benchmark::State& state) {
  WithComparison(state, [](benchmark::State& s, const Comparison& c) {
    Report(s, c.game.milliseconds, c.hello.milliseconds, 2);
  });
}
BENCHMARK(BM_Figure4_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Figure4_FirstPresent(benchmark::State& state) {
  WithComparison(state, [](benchmark::State& s, const Comparison& c) {
    Report(s, c.game.shownMilliseconds, c.hello.shownMilliseconds, 1.5);
  });
}
BENCHMARK(BM_Figure4_FirstPresent)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Figure4_PeakMemory(benchmark::State& state) {
  WithComparison(state, [](benchmark::State& s, const Comparison& c) {
    Report(s, c.game.peakMegabytes, c.hello.peakMegabytes, 2);
  });
}
BENCHMARK(BM_Figure4_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
