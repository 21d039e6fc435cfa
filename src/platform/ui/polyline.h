#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace platform {

/// A line drawn through a list of points that code may edit at any time; the line is drawn
/// from the points as they are in each frame. Points are in the object's local space in canvas
/// units, the object's position (its pivot) being (0, 0). Takes no touches unless told to.
class Polyline : public ComponentOf<Polyline, Graphic> {
 public:
  Polyline() { catchesTouches = false; }

  std::vector<Vec2> points;
  /// In canvas units.
  float lineWidth = 10;

 protected:
  void Draw(DrawBackend& backend, const std::optional<Rect>& clip) const override;
};

}  // namespace platform
