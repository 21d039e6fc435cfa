#pragma once

#include "platform/draw/draw_backend.h"

namespace bistro {

/// Draws the game's frames on the page's 2D canvas (page/canvas_drawing.js does the drawing):
/// sprites (the content's SVG and PNG files, emoji pictures) as browser images, plain and
/// rounded rectangles, colour and alpha, turned rectangles, horizontal, vertical and radial
/// fills, texts set by the canvas in Quicksand with emoji pictures among the letters,
/// polylines, clipping. Not supported: text rotation beyond its rectangle's turn, outlines,
/// shadows.
class CanvasPainter : public platform::DrawBackend {
 public:
  void BeginFrame(platform::Vec2 screenSize) override;
  void DrawImage(const platform::ImageDraw& image) override;
  void DrawText(const platform::TextDraw& text) override;
  void DrawPolyline(const platform::PolylineDraw& line) override;
  void EndFrame() override;
};

}  // namespace bistro
