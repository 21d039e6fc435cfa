/*
 * Makes a clip's end run on into its start, by summing the overhang onto it, by crossfading the
 * overhang into it, or by moving the starting point of an existing loop.
 */
#include "loop.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace soundgen {
namespace {

std::size_t Wrap(std::ptrdiff_t index, std::size_t size) {
  const auto length = static_cast<std::ptrdiff_t>(size);
  // The remainder of a negative index is negative, hence the second step: for size 10, -1 becomes
  // -1 + 10 = 9.
  return static_cast<std::size_t>(((index % length) + length) % length);
}

}  // namespace

Samples FoldIntoLoop(const Samples& played, double loop_seconds) {
  Samples loop = Silence(loop_seconds);
  for (std::size_t i = 0; i < played.size(); ++i) loop[i % loop.size()] += played[i];
  return loop;
}

Samples CrossfadeIntoLoop(const Samples& played, double loop_seconds) {
  Samples loop(played.begin(),
               played.begin() + static_cast<std::ptrdiff_t>(SampleCount(loop_seconds)));
  const std::size_t overhang = played.size() - loop.size();
  // At i = 0 only the overhang sounds, and its first sample is the one that followed the loop's
  // last in `played`, so the joint is continuous. The overhang must not outlast the loop.
  for (std::size_t i = 0; i < overhang; ++i) {
    const double angle =
        0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(overhang);
    loop[i] =
        static_cast<float>(played[i] * std::sin(angle) + played[loop.size() + i] * std::cos(angle));
  }
  return loop;
}

Samples StartAtQuietCrossing(const Samples& loop, double search_seconds) {
  const auto reach = static_cast<std::ptrdiff_t>(SampleCount(search_seconds));
  std::size_t best = 0;
  float best_level = std::numeric_limits<float>::infinity();
  for (std::ptrdiff_t offset = -reach; offset <= reach; ++offset) {
    const float before = loop[Wrap(offset - 1, loop.size())];
    const float at = loop[Wrap(offset, loop.size())];
    const bool crosses = (before < 0.0f) != (at < 0.0f);
    // Across a sign change this sum equals the jump between the two samples, which becomes the
    // loop's joint. With no crossing in reach, the start stays at 0.
    const float level = std::abs(before) + std::abs(at);
    if (crosses && level < best_level) {
      best = Wrap(offset, loop.size());
      best_level = level;
    }
  }
  Samples rotated(loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
  rotated.insert(rotated.end(), loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best));
  return rotated;
}

}  // namespace soundgen
