#pragma once

#include <string>
#include <vector>

#include "desktop/text_raster.h"
#include "platform/draw/recording_draw_backend.h"

namespace bistro {

/// Finds the texts of a frame that do not fit their places: each is set as the painter sets it,
/// at the size it is drawn (the larger-text setting's included), and measured against its box.
/// A text overflows when it is wider than its box, or taller than it by more than the room a
/// line keeps above and below its letters, or when its letters run into an icon (a small emoji
/// picture, such as the coin or the clapperboard beside a button's word).
class TextFit {
 public:
  explicit TextFit(FontFiles fonts) : raster_(std::move(fonts)) {}

  /// One line per text of the items that overflows: its object's name, the text, and the set
  /// size against the box's in pixels, or the icon it runs into. `screenWidth` in pixels tells
  /// icons from larger pictures.
  std::vector<std::string> Overflowing(
      const std::vector<platform::RecordingDrawBackend::Item>& items, float screenWidth);

 private:
  TextRaster raster_;
};

}  // namespace bistro
