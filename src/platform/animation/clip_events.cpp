/*
 * Finds the clip events that a span of state time passes, and holds the process-wide default
 * handler. EventsPassed splits the span into passes through the clip, CollectPass gathers the hits
 * of each pass with their state times, and a sort puts them in playback order.
 */
#include "platform/animation/clip_events.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

ClipEventHandler& DefaultHandler() {
  static ClipEventHandler handler;
  return handler;
}

using TimedEvent = std::pair<float, const ClipEvent*>;

/// Adds the events of one pass through the clip, begun at state time `passStart`.
void CollectPass(const ClipDefinition& clip, float passStart, float from, float to,
                 std::vector<TimedEvent>& out) {
  for (const ClipEvent& event : clip.events) {
    const float passedAt = passStart + std::clamp(event.time, 0.0f, std::max(clip.length, 0.0f));
    // The end is excluded so that adjoining steps never repeat an event: with steps 0 to 0.5 and
    // 0.5 to 1, an event at 0.5 belongs to the second.
    if (passedAt >= from && passedAt < to) out.emplace_back(passedAt, &event);
  }
}

}  // namespace

void SetDefaultClipEventHandler(ClipEventHandler handler) {
  DefaultHandler() = std::move(handler);
}

const ClipEventHandler& DefaultClipEventHandler() {
  return DefaultHandler();
}

std::vector<const ClipEvent*> EventsPassed(const ClipDefinition& clip, float from, float to) {
  std::vector<TimedEvent> passed;
  if (to <= from) return {};
  if (!clip.loop || clip.length <= 0) {
    CollectPass(clip, 0, from, to, passed);
  } else {
    // Begins at the pass containing `from`: for length 2 and a span of 3.5 to 4.5, passes start at
    // 2 and 4.
    for (float pass = std::floor(from / clip.length) * clip.length; pass < to;
         pass += clip.length) {
      CollectPass(clip, pass, from, to, passed);
    }
  }
  // Stable, so events at the same time keep their order in the clip.
  std::stable_sort(passed.begin(), passed.end(),
                   [](const TimedEvent& a, const TimedEvent& b) { return a.first < b.first; });
  std::vector<const ClipEvent*> events;
  for (const auto& [time, event] : passed) events.push_back(event);
  return events;
}

}  // namespace platform
