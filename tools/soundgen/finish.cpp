/*
 * Turns a rendered clip into its final form: centred on zero, ended as its Ending asks, then
 * scaled. Centring comes first so that the loop search looks for crossings of the clip's true
 * middle and one-shot padding stays at zero. Scaling comes last because the earlier steps can
 * change peak and RMS.
 */
#include "finish.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "loop.h"

namespace soundgen {
namespace {

constexpr double kFadeInSeconds = 0.002;
constexpr double kLongestFadeOutSeconds = 0.05;
constexpr double kLoopSearchSeconds = 0.01;

void RemoveOffset(Samples& clip) {
  const double mean =
      std::accumulate(clip.begin(), clip.end(), 0.0) / static_cast<double>(clip.size());
  for (float& sample : clip) sample = static_cast<float>(sample - mean);
}

/// Raised-cosine gain that is 0 at `from_edge` 0 and 1 from `fade_samples` on.
float FadeGain(std::size_t from_edge, std::size_t fade_samples) {
  if (from_edge >= fade_samples) return 1.0f;
  return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) /
                                                 static_cast<double>(fade_samples)));
}

void FadeEdges(Samples& clip) {
  const std::size_t fade_in = SampleCount(kFadeInSeconds);
  // A 0.2 s clip fades out over a fifth of its length, 0.04 s; a 1 s clip is held to 0.05 s.
  const std::size_t fade_out =
      SampleCount(std::min(kLongestFadeOutSeconds, 0.2 * SecondsAt(clip.size())));
  for (std::size_t i = 0; i < clip.size(); ++i) {
    clip[i] *= FadeGain(i, fade_in) * FadeGain(clip.size() - 1 - i, fade_out);
  }
}

double Amplitude(double db) {
  return std::pow(10.0, db / 20.0);
}

void SetLevel(Samples& clip, Level level) {
  // The smaller gain wins, so neither target is exceeded: if the peak allows 2 and the RMS asks
  // for 3, the clip is scaled by 2.
  const double gain =
      std::min(Amplitude(level.peak_db) / Peak(clip), Amplitude(level.rms_db) / Rms(clip));
  for (float& sample : clip) sample = static_cast<float>(sample * gain);
}

}  // namespace

Samples Finish(Samples clip, double seconds, Ending ending, Level level) {
  RemoveOffset(clip);
  if (ending == Ending::kLoop) {
    clip = StartAtQuietCrossing(clip, kLoopSearchSeconds);
  } else {
    clip.resize(SampleCount(seconds), 0.0f);
    FadeEdges(clip);
  }
  SetLevel(clip, level);
  return clip;
}

}  // namespace soundgen
