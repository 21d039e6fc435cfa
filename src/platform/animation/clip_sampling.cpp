/*
 * Maps state time to a time inside the clip, and reads a track's value there from the keys on
 * either side.
 */
#include "platform/animation/clip_sampling.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::array<float, 4> Lerp(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
  std::array<float, 4> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] + (b[i] - a[i]) * t;
  return out;
}

}  // namespace

float ClipTimeAt(const ClipDefinition& clip, float stateTime) {
  if (clip.length <= 0) return 0;
  // For length 2, state time 5 gives 1 and exactly 2 gives 0, the start of the next loop.
  if (clip.loop) return std::fmod(std::max(stateTime, 0.0f), clip.length);
  return std::clamp(stateTime, 0.0f, clip.length);
}

std::array<float, 4> SampleTrack(const ClipTrack& track, float clipTime) {
  const std::vector<ClipKey>& keys = track.keys;
  if (keys.empty()) return {};
  // The first key later than the time; the one before it holds or starts the segment.
  auto next = std::upper_bound(keys.begin(), keys.end(), clipTime,
                               [](float time, const ClipKey& key) { return time < key.time; });
  if (next == keys.begin()) return keys.front().value;
  auto previous = std::prev(next);
  if (next == keys.end() || track.property == TrackProperty::Active) return previous->value;
  // Above zero, because `next` is later than clipTime and `previous` is not. Keys at 1 and 3
  // sampled at 1.5 give a fraction of 0.25.
  const float span = next->time - previous->time;
  return Lerp(previous->value, next->value, (clipTime - previous->time) / span);
}

}  // namespace platform
