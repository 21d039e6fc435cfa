#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/math.h"
#include "platform/draw/draw_backend.h"

namespace bistro {

/// Turns shapes given in a rectangle's unit square ((0, 0) lower left) into SDL triangles:
/// placed on the rectangle, turned with it, in renderer pixels (y down) for a viewport of the
/// given height, with texture coordinates from the unit square.
class QuadGeometry {
 public:
  QuadGeometry(const platform::ScreenRect& rect, float viewportHeight)
      : rect_(rect), viewportHeight_(viewportHeight) {}

  /// A fan of triangles around the polygon's first point; fine for convex shapes and fills.
  std::vector<SDL_Vertex> Fan(const std::vector<platform::Vec2>& unitPolygon,
                              platform::Color color) const;
  /// A rectangle with corners rounded by `radius` pixels.
  std::vector<SDL_Vertex> RoundedRect(float radius, platform::Color color) const;

 private:
  SDL_Vertex Vertex(platform::Vec2 unit, SDL_Color color) const;

  platform::ScreenRect rect_;
  float viewportHeight_;
};

SDL_Color ToSdlColor(platform::Color color);

/// A part of the rectangle (its lower-left corner and size in the rectangle's unit square),
/// turned with it.
platform::ScreenRect PartOf(const platform::ScreenRect& rect, platform::Vec2 low,
                            platform::Vec2 size);

/// Whether the rectangle is turned by a whole number of turns, so its edges follow the pixels.
bool IsUnturned(const platform::ScreenRect& rect);

/// The pixels an unturned rectangle covers, in renderer pixels (y down): its edges cut to whole
/// pixels toward zero, as the software renderer places the corners of triangles.
SDL_Rect CoveredPixels(const platform::ScreenRect& rect, float viewportHeight);

/// A screen rectangle (y up, in the viewport) as an SDL rectangle (y down).
SDL_Rect ToSdlRect(const platform::Rect& rect, float viewportHeight);

}  // namespace bistro
