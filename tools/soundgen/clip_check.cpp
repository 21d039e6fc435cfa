/*
 * Checks one written WAV clip against its recipe and gathers measurements and complaints in a
 * ClipReport. CheckClip reads and decodes the file and stops early when there is nothing to
 * measure; otherwise it compares the bytes with a new render and hands the samples to Measure.
 * Measure fills in the levels before testing them against the limits, then leaves the two ends to
 * MeasureEdges, which judges one-shots and loops differently. Problems accumulate, so one clip can
 * carry several.
 */
#include "clip_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "wav.h"

namespace soundgen {
namespace {

constexpr double kFullScale = 32767.0;
constexpr double kQuietWindowSeconds = 0.01;
/// A loop's joint is clean when it jumps no further than this quantile of the clip's own
/// sample-to-sample steps.
constexpr double kUsualStepQuantile = 0.99;

/// Level relative to full scale; silence is minus infinity.
double Decibels(double level) {
  return 20.0 * std::log10(level / kFullScale);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty vector here, not an error.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

double Rms(const std::vector<std::int16_t>& pcm, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  // The divisor is at least 1, so an empty range gives 0 instead of dividing by zero.
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(end - begin, 1)));
}

double Peak(const std::vector<std::int16_t>& pcm) {
  // Kept as int because -32768 has the magnitude 32768, which int16_t cannot hold.
  int peak = 0;
  for (std::int16_t sample : pcm) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

double LongestQuietSeconds(const std::vector<std::int16_t>& pcm) {
  const std::size_t window = SampleCount(kQuietWindowSeconds);
  std::size_t run = 0;
  std::size_t longest = 0;
  for (std::size_t begin = 0; begin < pcm.size(); begin += window) {
    const bool quiet = Decibels(Rms(pcm, begin, std::min(begin + window, pcm.size()))) < kQuietDb;
    // A quiet window counts in full even when the clip ends inside it, so the result is capped at
    // the clip's length below.
    run = quiet ? run + window : 0;
    longest = std::max(longest, run);
  }
  return SecondsAt(std::min(longest, pcm.size()));
}

double UsualStep(const std::vector<std::int16_t>& pcm) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < pcm.size(); ++i) steps.push_back(std::abs(pcm[i] - pcm[i - 1]));
  // Index of the quantile in sorted order: 101 steps give 0.99 * 100 = 99, the second largest, so
  // a single extreme jump does not set the limit.
  const auto quantile =
      steps.begin() +
      static_cast<std::ptrdiff_t>(kUsualStepQuantile * static_cast<double>(steps.size() - 1));
  std::nth_element(steps.begin(), quantile, steps.end());
  return *quantile;
}

void MeasureEdges(const std::vector<std::int16_t>& pcm, Ending ending, ClipReport& report) {
  const int first = pcm.front();
  const int last = pcm.back();
  if (ending == Ending::kOneShot) {
    report.edge_db = Decibels(std::max(std::abs(first), std::abs(last)));
    if (report.edge_db > kLoudestOneShotEdgeDb) report.problems.push_back("clicks at an edge");
    return;
  }
  // On repeat the first sample follows the last, so this jump is one more step of the waveform and
  // can be compared with the steps inside the clip.
  report.edge_db = Decibels(std::abs(last - first));
  report.usual_step_db = Decibels(UsualStep(pcm));
  if (report.edge_db > report.usual_step_db) report.problems.push_back("clicks at the loop joint");
}

void Measure(const std::vector<std::int16_t>& pcm, const Recipe& recipe, ClipReport& report) {
  report.seconds = SecondsAt(pcm.size());
  report.peak_db = Decibels(Peak(pcm));
  report.rms_db = Decibels(Rms(pcm, 0, pcm.size()));
  report.longest_quiet_seconds = LongestQuietSeconds(pcm);
  if (pcm.size() != SampleCount(recipe.seconds)) report.problems.push_back("wrong length");
  if (report.peak_db > kHighestPeakDb) report.problems.push_back("peak too high");
  if (report.rms_db < kLowestRmsDb) report.problems.push_back("too quiet");
  if (report.longest_quiet_seconds > kLongestQuietShare * report.seconds) {
    report.problems.push_back("long silence");
  }
  MeasureEdges(pcm, recipe.ending, report);
}

}  // namespace

ClipReport CheckClip(const Recipe& recipe, const std::filesystem::path& folder) {
  ClipReport report;
  const std::vector<std::uint8_t> bytes = ReadBytes(folder / (std::string(recipe.name) + ".wav"));
  const DecodedWav wav = DecodeWav(bytes);
  if (!wav.error.empty()) {
    report.problems.push_back(wav.error);
    return report;
  }
  if (wav.pcm.empty()) {
    report.problems.push_back("no samples");
    return report;
  }
  // A mismatch does not end the check: the stored samples are still measured.
  if (bytes != RenderWav(recipe)) report.problems.push_back("differs from a fresh render");
  Measure(wav.pcm, recipe, report);
  return report;
}

}  // namespace soundgen
