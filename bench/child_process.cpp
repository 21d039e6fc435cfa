/*
 * Starts a program with posix_spawn, follows it while it runs and turns its exit into one
 * ChildRun. RunChild makes a pipe when there is a mark to look for, spawns the child and hands the
 * read end to a Watcher, which times the mark and samples CPU time from /proc. Only after the
 * watcher is done does RunChild reap the child, which yields the exit status and peak memory. The
 * file also holds the median, binary choice and progress file helpers for the benchmarks.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// User and system time of the process and all its threads so far, in seconds.
std::optional<double> CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name field is in parentheses and may itself hold spaces or parentheses, so fields are
  // counted from the last ')'.
  const auto nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(nameEnd + 2));
  std::vector<std::string> values(std::istream_iterator<std::string>(fields), {});
  if (values.size() < 13) return std::nullopt;  // state is the first; utime, stime the 12th, 13th
  // Both fields are in clock ticks: at 100 ticks a second, 250 user and 50 system ticks give 3.0
  // seconds.
  return (std::stod(values[11]) + std::stod(values[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Spawn(const std::vector<std::string>& arguments, int outputTo) {
  // argv needs writable char pointers; they point into these copies, which must live until
  // posix_spawn returns.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputTo >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputTo, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // argv[0] is taken as a path, with no search through PATH. The call returns an error number,
  // zero meaning success.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// Reads what the child prints until its output closes, noting when the mark's line arrives,
// and samples its CPU time at the span's two ends.
class Watcher {
 public:
  Watcher(pid_t child, int output, const Watch& watch, Clock::time_point start)
      : child_(child), output_(output), watch_(watch), start_(start) {}

  void Run(ChildRun& run) {
    // Without a mark output_ starts at -1, so the loop runs only for the samples; with no span
    // either, it is skipped and wait4 does the waiting.
    while (output_ >= 0 || (sampling() && !last_)) {
      Sample();
      // At least 1 ms, because a negative timeout would make poll block without limit. With
      // sampleFrom 2, at 1.25 s the wait is 750 ms.
      const int wait = sampling() && !last_ ? std::max(1, MillisecondsToNextSample()) : 100;
      if (output_ < 0) {
        usleep(static_cast<useconds_t>(wait) * 1000);
        continue;
      }
      pollfd readable{output_, POLLIN, 0};
      // poll also reports a closed pipe, so Read gets to see the end of the output.
      if (poll(&readable, 1, wait) > 0) Read(run);
    }
    // A ratio of CPU to wall time: 0.5 CPU seconds over a 10 second span give 0.05. Several busy
    // threads can push it above 1.
    if (first_ && last_) run.cpuPerWallSecond = (*last_ - *first_) / watch_.sampleFor;
  }
  bool sampled() const { return !sampling() || (first_ && last_); }

 private:
  bool sampling() const { return watch_.sampleFor > 0; }
  int MillisecondsToNextSample() const {
    const double next = first_ ? watch_.sampleFrom + watch_.sampleFor : watch_.sampleFrom;
    return static_cast<int>((next - SecondsSince(start_)) * 1000);
  }
  void Sample() {
    if (!sampling() || broken_) return;
    const double at = SecondsSince(start_);
    if (!first_ && at >= watch_.sampleFrom) first_ = Taken();
    if (first_ && !last_ && at >= watch_.sampleFrom + watch_.sampleFor) last_ = Taken();
  }
  std::optional<double> Taken() {
    const auto cpu = CpuSeconds(child_);
    broken_ = !cpu;
    return cpu;
  }
  void Read(ChildRun& run) {
    char chunk[4096];
    const ssize_t got = read(output_, chunk, sizeof chunk);
    if (got <= 0) {
      close(output_);
      output_ = -1;
      return;
    }
    // Text is kept across reads, so a mark split between two chunks is still found.
    text_.append(chunk, static_cast<std::size_t>(got));
    if (run.markMilliseconds < 0 && text_.find(watch_.mark) != std::string::npos) {
      run.markMilliseconds = SecondsSince(start_) * 1000;
    }
  }

  pid_t child_;
  int output_;
  // A reference: the Watch must outlive the watcher, as RunChild's parameter does.
  const Watch& watch_;
  Clock::time_point start_;
  std::string text_;
  std::optional<double> first_;
  std::optional<double> last_;
  bool broken_ = false;
};

}  // namespace

std::optional<ChildRun> RunChild(const std::vector<std::string>& arguments, const Watch& watch) {
  int pipeEnds[2] = {-1, -1};
  if (!watch.mark.empty() && pipe(pipeEnds) != 0) return std::nullopt;
  // Taken before the spawn, so creating the process counts in the times.
  const auto start = Clock::now();
  const pid_t child = Spawn(arguments, pipeEnds[1]);
  // The parent must drop its write end, or the pipe would never report its end and Run would not
  // return.
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (child < 0) {
    if (pipeEnds[0] >= 0) close(pipeEnds[0]);
    return std::nullopt;
  }
  ChildRun run;
  Watcher watcher(child, pipeEnds[0], watch, start);
  watcher.Run(run);
  int status = 0;
  rusage usage{};
  // wait4 gives the resource usage of this one child along with its status.
  const bool ended =
      wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.milliseconds = SecondsSince(start) * 1000;
  // Linux reports ru_maxrss in kilobytes: 51200 becomes 50.
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const bool marked = watch.mark.empty() || run.markMilliseconds >= 0;
  if (!ended || !marked || !watcher.sampled()) return std::nullopt;
  return run;
}

// Takes a copy because nth_element reorders it, and needs at least one value. An even count gives
// the upper middle: 4, 1, 3, 2 yields 3.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// An empty BISTRO counts as unset.
std::string GameBinary() {
  const char* other = std::getenv("BISTRO");
  return other && *other ? other : BISTRO_GAME;
}

// The same name gives the same path throughout a process, so a repeated call clears what the last
// run left there. Files that don't exist are no error.
std::string FreshProgressFile(const std::string& name) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("bistro-" + name + "-" + std::to_string(getpid()) + ".db");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}

}  // namespace bench
