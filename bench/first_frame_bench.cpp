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
  return Run{took.count(), usage.ru_maxrss / 1024.0};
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

/// Figure 4: the game started in its window (`--seconds 0`: start, first frame presented,
/// quit; value) against the hello-window of bench/ (a window that clears and presents one
/// frame; reference), medians of runs in turns, each from its start to its exit. Arg 0 reports
/// the time (ms), arg 1 the peak resident memory (MB). The goal is at most 2 times for both.
/// Needs a display: tools/bench.sh runs the benchmarks under a virtual one.
void BM_Figure4_FirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display; run under xvfb-run -a (tools/bench.sh does)");
    return;
  }
  const auto prefs = std::filesystem::temp_directory_path() /
                     ("bistro-first-frame-" + std::to_string(getpid()) + ".db");
  std::optional<Comparison> comparison;
  for (auto _ : state) comparison = Compare(prefs);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
  if (!comparison) {
    state.SkipWithError("the game or the hello-window did not run to its end");
    return;
  }
  if (state.range(0) == 0) {
    Report(state, comparison->game.milliseconds, comparison->hello.milliseconds);
  } else {
    Report(state, comparison->game.peakMegabytes, comparison->hello.peakMegabytes);
  }
}
BENCHMARK(BM_Figure4_FirstFrame)
    ->ArgName("memory")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
