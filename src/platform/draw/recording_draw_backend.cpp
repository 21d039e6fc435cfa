/*
 * Answers questions about the items that the Draw calls append between one BeginFrame and the
 * next. Lookups are linear scans in draw order, so when several items share a name the one drawn
 * first wins.
 */
#include "platform/draw/recording_draw_backend.h"

namespace platform {
namespace {

const std::string& NameOf(const RecordingDrawBackend::Item& item) {
  return std::visit([](const auto& drawn) -> const std::string& { return drawn.name; }, item);
}

}  // namespace

void RecordingDrawBackend::BeginFrame(Vec2 screenSize) {
  // Pointers from the Find methods point into this list: they dangle once it is cleared, or once a
  // later Draw call makes the vector grow.
  items_.clear();
  screenSize_ = screenSize;
  ++frames_;
}

std::vector<std::string> RecordingDrawBackend::names() const {
  std::vector<std::string> names;
  for (const Item& item : items_) names.push_back(NameOf(item));
  return names;
}

template <class T>
const T* RecordingDrawBackend::Find(std::string_view name) const {
  for (const Item& item : items_) {
    // get_if gives null for another kind of item, so an image never hides a text of the same name.
    if (const T* drawn = std::get_if<T>(&item); drawn && drawn->name == name) return drawn;
  }
  return nullptr;
}

const ImageDraw* RecordingDrawBackend::FindImage(std::string_view name) const {
  return Find<ImageDraw>(name);
}
const TextDraw* RecordingDrawBackend::FindText(std::string_view name) const {
  return Find<TextDraw>(name);
}
const PolylineDraw* RecordingDrawBackend::FindPolyline(std::string_view name) const {
  return Find<PolylineDraw>(name);
}

int RecordingDrawBackend::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (NameOf(items_[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
