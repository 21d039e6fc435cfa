#pragma once

#include <vector>

#include "platform/draw/partial_draw_backend.h"

namespace platform {

/// Draws frames through a PartialDrawBackend, redrawing only what changed: a frame that looks
/// like the one before draws nothing, one where a few elements changed redraws the regions
/// they covered and cover now, and the first frame, a frame of another screen size or one
/// after RedrawAll draws everything. Attach it to the engine in the painter's place.
/// Supports: images, texts, polylines, clips; the painter keeps the rest of its target.
class PartialRedraw : public DrawBackend {
 public:
  /// The painter must outlive this.
  explicit PartialRedraw(PartialDrawBackend& painter) : painter_(painter) {}

  void BeginFrame(Vec2 screenSize) override;
  void DrawImage(const ImageDraw& image) override { now_.emplace_back(image); }
  void DrawText(const TextDraw& text) override { now_.emplace_back(text); }
  void DrawPolyline(const PolylineDraw& line) override { now_.emplace_back(line); }
  void EndFrame() override;

  /// The next frame draws everything: the painter's target was lost, resized or cleared.
  void RedrawAll() { drawnBefore_ = false; }
  /// Whether the latest frame changed any pixel of the target (so it needs showing).
  bool changed() const { return changed_; }
  /// The regions the latest frame drew, in the painter's pixels.
  const std::vector<PixelBox>& regions() const { return regions_; }

 private:
  void DrawWhole();
  void DrawRegions(const std::vector<PixelBox>& boxesNow);

  PartialDrawBackend& painter_;
  Vec2 screenSize_;
  std::vector<DrawnItem> now_;
  std::vector<DrawnItem> before_;
  std::vector<PixelBox> boxesBefore_;
  std::vector<PixelBox> regions_;
  Vec2 sizeBefore_;
  bool drawnBefore_ = false;
  bool changed_ = false;
};

}  // namespace platform
