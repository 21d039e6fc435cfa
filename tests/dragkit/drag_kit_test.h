#pragma once

#include <string>
#include <vector>

#include "dragkit/item_drag.h"
#include "dragkit/target_condition_base.h"
#include "engine_fixture.h"
#include "json_scene.h"
#include "platform/content/json_file.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/scenes/scene.h"

namespace dragkit_testing {

using platform::Json;
using platform::Vec2;

/// A drop target of the board: a 200 × 200 box with a transparent image, at (x, y) canvas units
/// from the centre, and the components given (its condition, usually).
struct Target {
  std::string name;
  float x = 0;
  float y = 0;
  Json components = Json::array();
};

/// A board scene built from scene-file JSON, as content would author it: "Canvas" with
/// "TopLimit" 600 units above the centre, the targets, and "Item", a 100 × 100 draggable
/// picture 600 units below the centre whose ItemDrag takes `itemFields` and lists every target.
/// The item lies right under "Canvas", or on "Tray", a holder of its own at the same place.
/// The pointer helpers move the mouse through the input path and run frames enough for a fixed
/// step, so contacts follow each move.
class DragKitTest : public testing_support::EngineTest {
 protected:
  static constexpr float kTopLimitY = 600;

  enum class ItemParent { Canvas, Tray };

  void LoadBoard(Json itemFields, const std::vector<Target>& boardTargets, bool topLimit = true,
                 ItemParent itemParent = ItemParent::Canvas) {
    Json children = Json::array();
    if (topLimit) children.push_back(Box("TopLimit", 0, kTopLimitY, 10, Json::array()));
    Json paths = Json::array();
    for (const Target& target : boardTargets) {
      Json components = target.components;
      components.push_back(
          Json{{"type", "Image"}, {"color", Json::array({1, 1, 1, 0})}, {"catchesTouches", false}});
      components.push_back(Json{{"type", "BoxTrigger"}, {"size", Json::array({200, 200})}});
      children.push_back(Box(target.name, target.x, target.y, 200, components));
      paths.push_back("Canvas/" + target.name);
    }
    itemFields["type"] = "ItemDrag";
    itemFields["targets"] = paths;
    const bool onTray = itemParent == ItemParent::Tray;
    itemPath_ = onTray ? "Tray/Item" : "Item";
    Json itemBox = Box("Item", 0, onTray ? 0 : -600, 100,
                       Json::array({Json{{"type", "Image"}},
                                    Json{{"type", "BoxTrigger"}, {"size", Json::array({100, 100})}},
                                    Json{{"type", "TriggerBody"}}, itemFields}));
    if (onTray) {
      Json tray = Box("Tray", 0, -600, 100, Json::array());
      tray["children"] = Json::array({itemBox});
      children.push_back(tray);
    } else {
      children.push_back(itemBox);
    }
    const Json canvas = {{"name", "Canvas"},
                         {"components", Json::array({Json{{"type", "Canvas"}}})},
                         {"children", children}};
    const Json scene = {{"objects", Json::array({canvas})}};
    testing_support::RegisterJsonScene(engine.scenes(), "Board", scene);
    engine.scenes().LoadScene("Board");
    Frames(2);
  }

  platform::ScreenObject& At(const std::string& name) {
    return *engine.scenes().FindObject("Canvas")->Find(name);
  }
  bistro::ItemDrag& item() { return *At(itemPath_).Find<bistro::ItemDrag>(); }
  template <class Condition>
  Condition& ConditionOf(const std::string& target) {
    return *At(target).Find<Condition>();
  }
  Vec2 ScreenOf(const std::string& name) { return platform::ScreenCenterOf(At(name)); }

  /// Puts the mouse down on the item and drags it past the threshold, where it stays.
  void Grab() {
    const Vec2 at = ScreenOf(itemPath_);
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    Frames(1);
    MoveTo(at + Vec2{0, 20});
  }
  /// Moves the dragging mouse, then runs three frames: at least two fixed steps.
  void MoveTo(Vec2 screen) {
    engine.input().PointerMove(platform::PointerInput::kMouse, screen);
    pointer_ = screen;
    Frames(3);
  }
  void MoveOnto(const std::string& name) { MoveTo(ScreenOf(name)); }
  /// Moves the mouse back and forth by a few pixels every frame for `frames` frames.
  void Rub(int frames) {
    for (int i = 0; i < frames; ++i) {
      pointer_ = pointer_ + Vec2{i % 2 == 0 ? 4.0f : -4.0f, 0};
      engine.input().PointerMove(platform::PointerInput::kMouse, pointer_);
      Frames(1);
    }
  }
  void Release() {
    engine.input().PointerUp(platform::PointerInput::kMouse, pointer_);
    Frames(2);
  }
  /// A spot of the screen that touches no target.
  static Vec2 Away() { return {540, 200}; }

  static Json Box(const std::string& name, float x, float y, float size, Json components) {
    const Json rect = {{"position", Json::array({x, y})}, {"size", Json::array({size, size})}};
    return {{"name", name}, {"rect", rect}, {"components", components}};
  }

  Vec2 pointer_;
  std::string itemPath_ = "Item";
};

}  // namespace dragkit_testing
