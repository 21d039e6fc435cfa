#pragma once

#include <string>
#include <vector>

#include "platform/content/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/game_event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace content_test {

enum class Mood { Calm, Busy };

/// A component with one field of every authored kind and an operation of every argument kind.
class Probe : public platform::ComponentOf<Probe> {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  platform::Color tint;
  platform::Vec3 offset;
  std::vector<int> steps;
  Mood mood = Mood::Calm;
  platform::Ref<platform::ScreenObject> target;
  platform::Ref<Probe> peer;
  platform::SpriteRef icon;
  platform::TemplateRef row;
  platform::GameEvent clicked;

  std::vector<std::string> calls;
  void Bump() { calls.push_back("Bump"); }
  void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
  void Say(std::string text) { calls.push_back("Say " + text); }
  void Point(platform::ScreenObject* at) { calls.push_back("Point " + (at ? at->name() : "")); }
};

/// A component that looks up "Needed/Part" below its object.
class Needy : public platform::ComponentOf<Needy> {};

}  // namespace content_test
