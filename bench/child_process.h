#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What to watch while a program runs.
struct Watch {
  /// A line of its standard output whose arrival is timed ("first frame shown"); empty: none.
  std::string mark;
  /// Its CPU time is sampled over this span of its run, in seconds from its start.
  double sampleFrom = 0;
  double sampleFor = 0;  // 0: not sampled
};

/// One run of a program, from its start to its exit.
struct ChildRun {
  double milliseconds = 0;       // the whole run
  double markMilliseconds = -1;  // until the mark's line arrived
  double peakMegabytes = 0;      // peak resident memory
  double cpuPerWallSecond = 0;   // over the sampled span: user and system time of all its threads
};

/// Runs the program (arguments[0], a path) to its end, its error output thrown away; nullopt
/// when it cannot start, fails, prints no mark when one is watched for, or ends before the
/// sampled span does.
std::optional<ChildRun> RunChild(const std::vector<std::string>& arguments,
                                 const Watch& watch = {});

double Median(std::vector<double> values);

/// The game binary the benchmarks run: $BISTRO when set (to measure another build), else the
/// one built beside them.
std::string GameBinary();

/// A progress file path of its own for this benchmark process, removed with its WAL files.
std::string FreshProgressFile(const std::string& name);

}  // namespace bench
