#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/draw/image_fill.h"
#include "platform/layout/rect.h"

namespace platform {

/// A rectangle on the screen in pixels (origin bottom left, y up): its centre, its size and
/// its turn in degrees, counter-clockwise about the centre.
struct ScreenRect {
  Vec2 center;
  Vec2 size;
  float rotation = 0;
};

/// An image element: a sprite (a content path such as "sprites/plate.svg", an emoji
/// "emoji:🍅", or empty for a plain rectangle) stretched over `rect`, multiplied by `color`.
struct ImageDraw {
  std::string name;  // the element's object, for logs and tests
  ScreenRect rect;
  std::optional<Rect> clip;  // draw only inside this screen rectangle
  std::string sprite;
  Color color;              // the pressed or disabled look of a button is already in it
  bool keepAspect = false;  // fit the sprite inside rect, keeping its proportions
  ImageFill fill;           // see FillPolygon for the shape to draw
  float cornerRadius = 0;   // plain rectangles only: rounded corners, in pixels
};

/// A text element. The backend measures and sets it; nothing in the platform measures text.
struct TextDraw {
  std::string name;
  ScreenRect rect;
  std::optional<Rect> clip;
  std::string text;     // UTF-8
  std::string font;     // a font name or content path; empty for the game's font
  float pixelSize = 0;  // font size on the screen
  Color color;
  Vec2 alignment;    // x 0 left … 1 right, y 0 bottom … 1 top, inside rect
  bool wrap = true;  // break lines at the width of rect
};

/// A line through points, each in screen pixels.
struct PolylineDraw {
  std::string name;
  std::optional<Rect> clip;
  std::vector<Vec2> points;
  float pixelWidth = 1;
  Color color;
};

/// What a frontend implements to show the UI. In the Draw stage of every frame while it is
/// attached to the engine (or once, for a headless picture), the platform calls BeginFrame,
/// then one Draw call per visible element from the bottom to the top, then EndFrame. The
/// items are valid only during the call.
class DrawBackend {
 public:
  virtual ~DrawBackend() = default;
  virtual void BeginFrame(Vec2 /*screenSize*/) {}
  virtual void DrawImage(const ImageDraw& image) = 0;
  virtual void DrawText(const TextDraw& text) = 0;
  virtual void DrawPolyline(const PolylineDraw& line) = 0;
  virtual void EndFrame() {}
};

}  // namespace platform
