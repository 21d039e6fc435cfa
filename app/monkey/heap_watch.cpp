#include "monkey/heap_watch.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define BISTRO_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BISTRO_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef BISTRO_HEAP_FROM_SANITIZER
// The sanitizer's runtime has it; not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace bistro {

std::size_t LiveHeapBytes() {
#ifdef BISTRO_HEAP_FROM_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

std::size_t HeapWatch::Low(std::size_t stretch) const {
  const std::size_t warmUp = samples_.size() / 4;
  const std::size_t length = (samples_.size() - warmUp) / kStretches;
  if (length == 0) return 0;
  const auto begin = samples_.begin() + static_cast<std::ptrdiff_t>(warmUp + stretch * length);
  return *std::min_element(begin, begin + static_cast<std::ptrdiff_t>(length));
}

bool HeapWatch::KeepsGrowing() const {
  // Each stretch must add its share of the margin: a few kilobytes more now and then, on top
  // of a step that stays (a screen showing more than any before it), is no growth.
  for (std::size_t stretch = 1; stretch < kStretches; ++stretch) {
    if (Low(stretch) < Low(stretch - 1) + margin_ / kStretches) return false;
  }
  return lastLow() > firstLow() + margin_;
}

}  // namespace bistro
