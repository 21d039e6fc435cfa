#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/view/camera.h"

namespace platform {

class CameraList;
class Component;
class LayoutRect;
class SceneSystem;
class ScreenObject;

/// The values a layout group or a canvas lays out by, as numbers, so the layout pass notices
/// code writing them.
using LayoutSettings = std::array<float, 12>;

/// Brings the layout of every loaded scene of a run up to date: fits root canvases to the main
/// camera's view on the screen, realigns every layout rectangle to its parent, then fits and places
/// the children of every active layout group (sizes from the leaves up, places from the root down).
/// The engine runs it in the Layout stage of every frame, after the updates and routines and before
/// drawing, whether or not a draw backend is attached, so a headless run places everything as the
/// window does. Pointer input also runs it before dispatching, and a script's tap point before
/// measuring (see PointerInput); code may run it to read positions a layout group has not placed
/// yet.
///
/// Each top-level object's tree is laid out only when something it depends on changed since
/// its last layout, or that layout itself changed something: a rectangle, an active flag,
/// children or components (see ScreenObject::MarkLayoutChanged), a canvas's transform, the
/// settings of a layout group or canvas in it, the screen size or the main camera's view. Any
/// other tree would come out of the pass as it went in: no other transform is read (a layout
/// group keeps a child's move from its slot), so animated poses cost no layout.
///
/// The run owns its pass (GameRun::layout()), which lays out the run's scenes by its cameras.
class LayoutPass {
 public:
  LayoutPass(const SceneSystem& scenes, const CameraList& cameras)
      : scenes_(scenes), cameras_(cameras) {}

  void Run();

  /// Component use: from now on the pass compares the component's layoutSettings() every frame
  /// and lays its tree out again when they change. Layout groups and canvases call it as they
  /// are created; the watch ends with the component.
  template <class T>
  void Watch(T& component) {
    WatchSettings(component,
                  [](const Component& c) { return static_cast<const T&>(c).layoutSettings(); });
  }

 private:
  using SettingsReader = LayoutSettings (*)(const Component&);
  struct WatchedSettings {
    Ref<Component> component;
    SettingsReader read;
    LayoutSettings last;
  };

  void WatchSettings(Component& component, SettingsReader read);
  /// Marks the trees whose groups or canvases have new settings.
  void NoticeNewSettings();
  void LayOut(ScreenObject& root);
  void Align(ScreenObject& object, const LayoutRect* parent, Vec2 parentSize, bool insideCanvas);
  static void Fit(ScreenObject& object);
  static void Place(ScreenObject& object);

  const SceneSystem& scenes_;
  const CameraList& cameras_;
  std::vector<WatchedSettings> watched_;
  /// What the latest pass fitted root canvases to; none before the first pass.
  std::optional<CameraView> view_;
};

}  // namespace platform
