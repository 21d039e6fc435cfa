#pragma once

#include <string>

#include "engine_fixture.h"
#include "platform/draw/recording_draw_backend.h"
#include "platform/input/pointer_input.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/image.h"

namespace ui_test {

using platform::LayoutRectDef;
using platform::ScreenObject;
using platform::Vec2;
using platform::Vec3;

/// A fresh run that records what every frame draws, with helpers that build small UI trees and
/// drive the pointer through the input path.
class UiTest : public testing_support::EngineTest {
 protected:
  UiTest() { engine.AttachDrawBackend(drawn); }
  ~UiTest() override { engine.DetachDrawBackend(); }

  /// A root object with a canvas.
  static ScreenObject& AddCanvas(platform::Scene& scene, const std::string& name = "Canvas",
                                 int drawOrder = 0) {
    ScreenObject& canvas = scene.CreateRoot(name);
    canvas.Add<platform::Canvas>().drawOrder = drawOrder;
    return canvas;
  }

  /// A child with a layout rectangle.
  static ScreenObject& AddRect(ScreenObject& parent, const std::string& name,
                               const LayoutRectDef& def = {}) {
    ScreenObject& child = parent.CreateChild(name);
    child.Add<platform::LayoutRect>().Apply(def);
    return child;
  }

  /// A child with a layout rectangle and an image that catches touches.
  static ScreenObject& AddImage(ScreenObject& parent, const std::string& name,
                                const LayoutRectDef& def = {}) {
    ScreenObject& child = AddRect(parent, name, def);
    child.Add<platform::Image>();
    return child;
  }

  /// A box of `size` whose centre sits `at` canvas units from the parent's centre.
  static LayoutRectDef Box(Vec2 at, Vec2 size) {
    LayoutRectDef def;
    def.anchoredPosition = {at.x, at.y, 0};
    def.sizeBeyondAnchors = size;
    return def;
  }

  static platform::LayoutRect& RectOf(const ScreenObject& object) {
    return *platform::LayoutRect::Of(object);
  }

  void Down(Vec2 p, int id = platform::PointerInput::kMouse) { engine.input().PointerDown(id, p); }
  void Move(Vec2 p, int id = platform::PointerInput::kMouse) { engine.input().PointerMove(id, p); }
  void Up(Vec2 p, int id = platform::PointerInput::kMouse) { engine.input().PointerUp(id, p); }
  /// Press and release at one point, dispatched in the next frame.
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
    Frames(1);
  }
  /// Press at `from`, move to `to` in `steps` frames, release there.
  void DragAcross(Vec2 from, Vec2 to, int steps = 4) {
    Down(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    Up(to);
    Frames(1);
  }

  platform::RecordingDrawBackend drawn;
};

}  // namespace ui_test
