#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

class Component;
class LayoutRect;
class ScreenObject;

/// The values a layout group or a canvas lays out by, as numbers, so the layout pass notices
/// code writing them.
using LayoutSettings = std::array<float, 12>;

/// Brings the layout of every loaded scene up to date: fits root canvases to the screen and the
/// main camera, realigns every layout rectangle to its parent, then fits and places the
/// children of every active layout group (sizes from the leaves up, places from the root
/// down). The engine runs it in the Layout stage of every frame, after the updates and routines
/// and before drawing, whether or not a draw backend is attached, so a headless run places
/// everything as the window does. Pointer input also runs it before dispatching, and a
/// script's tap point before measuring (see PointerInput); code may run it to read positions
/// a layout group has not placed yet.
///
/// Each top-level object's tree is laid out only when something it depends on changed since
/// its last layout, or that layout itself changed something: a rectangle, an active flag,
/// children or components (see ScreenObject::MarkLayoutChanged), a canvas's transform, the
/// settings of a layout group or canvas in it, the screen size or the main camera's view. Any
/// other tree would come out of the pass as it went in: no other transform is read (a layout
/// group keeps a child's move from its slot), so animated poses cost no layout.
class LayoutPass {
 public:
  /// Does nothing when no run exists.
  static void Run();

  /// Component use: from now on the pass compares the component's layoutSettings() every frame
  /// and lays its tree out again when they change. Layout groups and canvases call it as they
  /// are created; the watch ends with the component.
  template <class T>
  static void Watch(T& component) {
    WatchSettings(component,
                  [](const Component& c) { return static_cast<const T&>(c).layoutSettings(); });
  }

  LayoutPass() = delete;

 private:
  using SettingsReader = LayoutSettings (*)(const Component&);
  static void WatchSettings(Component& component, SettingsReader read);
  /// Marks the trees whose groups or canvases have new settings.
  static void NoticeNewSettings();
  /// True when the screen size or the main camera's view differs from the last pass.
  static bool ViewChanged();
  static void LayOut(ScreenObject& root);
  static void Align(ScreenObject& object, const LayoutRect* parent, Vec2 parentSize,
                    bool insideCanvas);
  static void Fit(ScreenObject& object);
  static void Place(ScreenObject& object);
};

}  // namespace platform
