#pragma once

#include "platform/draw/partial_draw_backend.h"

namespace bistro {

/// Draws the game's frames on the page's 2D canvas (page/canvas_drawing.js does the drawing):
/// sprites (the content's SVG and PNG files, emoji pictures) as browser images, plain and
/// rounded rectangles, colour and alpha, turned rectangles, horizontal, vertical and radial
/// fills, texts set by the canvas in Quicksand with emoji pictures among the letters,
/// polylines, clipping, redrawing regions of the canvas, which keeps its pixels between frames
/// (PartialDrawBackend; a text's region is the canvas's width, as the page measures its
/// letters). Not supported: text rotation beyond its rectangle's turn, outlines, shadows.
class CanvasPainter : public platform::PartialDrawBackend {
 public:
  void BeginFrame(platform::Vec2 screenSize) override;
  void DrawImage(const platform::ImageDraw& image) override;
  void DrawText(const platform::TextDraw& text) override;
  void DrawPolyline(const platform::PolylineDraw& line) override;
  void EndFrame() override;
  platform::PixelBox Extent(const platform::DrawnItem& item) override;
  bool DrawsSame(const platform::DrawnItem& a, const platform::DrawnItem& b) override;
  platform::PixelBox Whole(platform::Vec2 screenSize) override;
  void BeginRegion(platform::Vec2 screenSize, const platform::PixelBox& region) override;

 private:
  platform::Vec2 PlacedCentre(const platform::ImageDraw& image) const;

  platform::Vec2 screenSize_;
};

}  // namespace bistro
