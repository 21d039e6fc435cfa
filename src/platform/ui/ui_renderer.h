#pragma once

namespace platform {

class DrawBackend;

/// Draws the UI of the run.
class UiRenderer {
 public:
  /// Hands every visible element of the loaded scenes, as they are placed now, to the backend
  /// from the bottom to the top, between its BeginFrame and EndFrame. It does not lay out: the
  /// engine's Draw stage calls it right after the Layout stage, and a headless run calls it
  /// between frames to take a picture without changing what the game sees.
  static void DrawFrame(DrawBackend& backend);

  UiRenderer() = delete;
};

}  // namespace platform
