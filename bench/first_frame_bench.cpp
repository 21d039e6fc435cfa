#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 11;

struct Run {
  double milliseconds = 0;
  double peakMegabytes = 0;
};

// Runs the program to its end with its output thrown away; nullopt when it fails.
std::optional<Run> RunToEnd(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto begin = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
  return Run{took.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

struct Comparison {
  Run game;   // medians
  Run hello;  // medians
};

// The game and the hello-window, run in turns so both see the same machine.
std::optional<Comparison> Compare(const std::filesystem::path& prefs) {
  std::vector<double> gameTimes, gamePeaks, helloTimes, helloPeaks;
  for (int i = 0; i < kRuns; ++i) {
    std::filesystem::remove(prefs);
    const auto game = RunToEnd({BISTRO_GAME, "--prefs", prefs.string(), "--seconds", "0"});
    const auto hello = RunToEnd({HELLO_WINDOW});
    if (!game || !hello) return std::nullopt;
    gameTimes.push_back(game->milliseconds);
    gamePeaks.push_back(game->peakMegabytes);
    helloTimes.push_back(hello->milliseconds);
    helloPeaks.push_back(hello->peakMegabytes);
  }
  return Comparison{{Median(gameTimes), Median(gamePeaks)},
                    {Median(helloTimes), Median(helloPeaks)}};
}

void Report(benchmark::State& state, double value, double reference) {
  state.counters["value"] = value;
  state.counters["reference"] = reference;
  state.counters["ratio"] = value / reference;
  state.counters["goal"] = 2;
}

// The runs, made once for both figures.
const std::optional<Comparison>& Measured() {
  static const std::optional<Comparison> comparison = [] {
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("bistro-first-frame-" + std::to_string(getpid()) + ".db");
    auto compared = Compare(prefs);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(prefs.string() + suffix);
    }
    return compared;
  }();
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

/// Figure 4: the game started in its window (`--seconds 0`: start, first frame presented,
/// quit; value) against the hello-window of bench/ (a window that clears and presents one
/// frame; reference), the medians of runs made in turns, each from its start to its exit:
/// the time in ms here, the peak resident memory in MB below. The goal is at most 2 times for
/// both. Needs a display: tools/bench.sh runs the benchmarks under a virtual one.
void BM_Figure4_FirstFrame(benchmark::State& state) {
  WithComparison(state, [](benchmark::State& s, const Comparison& c) {
    Report(s, c.game.milliseconds, c.hello.milliseconds);
  });
}
BENCHMARK(BM_Figure4_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Figure4_PeakMemory(benchmark::State& state) {
  WithComparison(state, [](benchmark::State& s, const Comparison& c) {
    Report(s, c.game.peakMegabytes, c.hello.peakMegabytes);
  });
}
BENCHMARK(BM_Figure4_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
