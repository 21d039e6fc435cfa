#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/draw/drawn_item.h"

namespace platform {

/// A backend that keeps what the latest frame drew, for tests and headless checks.
/// Supports: images, texts, polylines, clips (all as data; nothing is rasterised).
class RecordingDrawBackend : public DrawBackend {
 public:
  using Item = DrawnItem;

  /// Makes room for `count` items a frame up front, so a frame that draws more than any before
  /// it up to that count takes no more memory.
  void Reserve(std::size_t count) { items_.reserve(count); }
  void BeginFrame(Vec2 screenSize) override;
  void DrawImage(const ImageDraw& image) override { items_.emplace_back(image); }
  void DrawText(const TextDraw& text) override { items_.emplace_back(text); }
  void DrawPolyline(const PolylineDraw& line) override { items_.emplace_back(line); }

  /// The latest frame's items, bottom first.
  const std::vector<Item>& items() const { return items_; }
  /// The element names of the latest frame, bottom first.
  std::vector<std::string> names() const;
  /// The element's item in the latest frame, or nullptr if it was not drawn.
  const ImageDraw* FindImage(std::string_view name) const;
  const TextDraw* FindText(std::string_view name) const;
  const PolylineDraw* FindPolyline(std::string_view name) const;
  /// Its position from the bottom in the latest frame, or −1.
  int IndexOf(std::string_view name) const;
  Vec2 screenSize() const { return screenSize_; }
  int frames() const { return frames_; }

 private:
  template <class T>
  const T* Find(std::string_view name) const;

  std::vector<Item> items_;
  Vec2 screenSize_;
  int frames_ = 0;
};

}  // namespace platform
