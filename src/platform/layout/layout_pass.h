#pragma once

namespace platform {

class ScreenObject;

/// Brings the layout of every loaded scene up to date: fits root canvases to the screen and the
/// main camera, realigns every layout rectangle to its parent, then fits and places the
/// children of every active layout group (sizes from the leaves up, places from the root
/// down). The engine runs it in the Layout stage of every frame, after the updates and routines
/// and before drawing, whether or not a draw backend is attached, so a headless run places
/// everything as the window does. Pointer input also runs it before dispatching, and a
/// script's tap point before measuring (see PointerInput); code may run it to read positions
/// a layout group has not placed yet.
class LayoutPass {
 public:
  /// Does nothing when no run exists.
  static void Run();
  /// The same, for one tree only.
  static void RunOn(ScreenObject& root);

  LayoutPass() = delete;

 private:
  static void Align(ScreenObject& object, bool insideCanvas);
  static void Fit(ScreenObject& object);
  static void Place(ScreenObject& object);
};

}  // namespace platform
