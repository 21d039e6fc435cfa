#pragma once

#include <cstddef>
#include <vector>

namespace bistro {

/// The bytes the program holds on the heap now (the sanitizer's count in sanitizer builds).
std::size_t LiveHeapBytes();

/// Tells memory that keeps growing from memory that settles, from samples taken at even
/// intervals. The first quarter of the samples is warm-up (caches filling); the rest falls into
/// four stretches, each judged by its lowest sample so a passing peak does not count. The heap
/// keeps growing when each stretch's low is above the one before by a quarter of `margin` or
/// more and the last is above the first by more than `margin` bytes.
class HeapWatch {
 public:
  explicit HeapWatch(std::size_t margin) : margin_(margin) {}

  void Sample(std::size_t bytes) { samples_.push_back(bytes); }
  bool KeepsGrowing() const;
  /// The lowest sample of the first and of the last stretch (both 0 with too few samples).
  std::size_t firstLow() const { return Low(0); }
  std::size_t lastLow() const { return Low(kStretches - 1); }

 private:
  static constexpr std::size_t kStretches = 4;
  std::size_t Low(std::size_t stretch) const;

  std::size_t margin_;
  std::vector<std::size_t> samples_;
};

}  // namespace bistro
