#include "platform/draw/frame_changes.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Longer unmatched middles are taken as changed whole rather than aligned item by item.
constexpr std::size_t kLongestAligned = 1024;
// Regions covering more than this share of the whole are drawn as the whole, in one pass.
constexpr double kMostOfTheWhole = 0.6;

// Marks the longest common run of before[from, toBefore) and now[from, toNow).
void AlignMiddle(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now,
                 std::size_t from, std::size_t toBefore, std::size_t toNow, const SameDrawing& same,
                 FrameChanges& changes) {
  const std::size_t rows = toBefore - from;
  const std::size_t columns = toNow - from;
  if (rows == 0 || columns == 0 || rows > kLongestAligned || columns > kLongestAligned) return;
  // common[i][j]: the longest common run of the tails from before[from + i] and now[from + j].
  std::vector<std::uint16_t> common((rows + 1) * (columns + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
    return common[i * (columns + 1) + j];
  };
  for (std::size_t i = rows; i-- > 0;) {
    for (std::size_t j = columns; j-- > 0;) {
      at(i, j) = same(before[from + i], now[from + j])
                     ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                     : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
    if (same(before[from + i], now[from + j]) && at(i, j) == at(i + 1, j + 1) + 1) {
      changes.keptBefore[from + i++] = true;
      changes.keptNow[from + j++] = true;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
}

void AddBoxes(const std::vector<bool>& kept, const std::vector<PixelBox>& boxes,
              const PixelBox& whole, std::vector<PixelBox>& regions) {
  for (std::size_t i = 0; i < kept.size() && i < boxes.size(); ++i) {
    if (kept[i]) continue;
    const PixelBox box = Intersect(boxes[i], whole);
    if (!box.empty()) regions.push_back(box);
  }
}

// Whether one region holding both draws fewer pixels than the two apart, which draw their
// overlap twice.
bool BetterJoined(const PixelBox& a, const PixelBox& b) {
  return a.Overlaps(b) && Union(a, b).area() <= a.area() + b.area();
}

// Joins regions while a join draws fewer pixels. Regions that still overlap are each drawn
// whole, the overlap drawn again the same.
void JoinOverlapping(std::vector<PixelBox>& regions) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < regions.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) {
        if (!BetterJoined(regions[i], regions[j])) continue;
        regions[i] = Union(regions[i], regions[j]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        break;
      }
    }
  }
}

}  // namespace

bool FrameChanges::none() const {
  return std::all_of(keptBefore.begin(), keptBefore.end(), [](bool kept) { return kept; }) &&
         std::all_of(keptNow.begin(), keptNow.end(), [](bool kept) { return kept; });
}

FrameChanges CompareFrames(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now,
                           const SameDrawing& same) {
  FrameChanges changes{std::vector<bool>(before.size()), std::vector<bool>(now.size())};
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && same(before[head], now[head])) {
    changes.keptBefore[head] = changes.keptNow[head] = true;
    ++head;
  }
  std::size_t endBefore = before.size();
  std::size_t endNow = now.size();
  while (endBefore > head && endNow > head && same(before[endBefore - 1], now[endNow - 1])) {
    changes.keptBefore[--endBefore] = changes.keptNow[--endNow] = true;
  }
  AlignMiddle(before, now, head, endBefore, endNow, same, changes);
  return changes;
}

std::vector<PixelBox> ChangedRegions(const FrameChanges& changes,
                                     const std::vector<PixelBox>& boxesBefore,
                                     const std::vector<PixelBox>& boxesNow, const PixelBox& whole) {
  std::vector<PixelBox> regions;
  AddBoxes(changes.keptBefore, boxesBefore, whole, regions);
  AddBoxes(changes.keptNow, boxesNow, whole, regions);
  JoinOverlapping(regions);
  long area = 0;
  for (const PixelBox& region : regions) area += region.area();
  if (static_cast<double>(area) > kMostOfTheWhole * static_cast<double>(whole.area())) {
    return {whole};
  }
  return regions;
}

}  // namespace platform
