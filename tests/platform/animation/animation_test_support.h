/*
 * Builds small animations in code and a scene to play them in. Track and Clip make the parts of a
 * controller definition, and LoadAnimated puts a controller with that definition on a parent
 * object whose child carries a Swatch. Tests then run time forward and read the result from the
 * objects. LoadAnimated must come first, since body() and swatch() go through the pointer it sets.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/animation/animated_property.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/screen_object.h"

namespace animation_test {

using platform::AnimationController;
using platform::ClipDefinition;
using platform::ClipKey;
using platform::ClipTrack;
using platform::ControllerDefinition;
using platform::ScreenObject;
using platform::TrackProperty;

/// Stands in for a UI graphic: a colour and a fill amount that clips may drive.
class Swatch : public platform::ComponentOf<Swatch>,
               public platform::ColorAnimationTarget,
               public platform::FillAnimationTarget {
 public:
  platform::Color color;
  float fill = 1;

  platform::Color animatedColor() const override { return color; }
  void SetAnimatedColor(platform::Color c) override { color = c; }
  void SetAnimatedFill(float amount) override { fill = amount; }
};

inline ClipTrack Track(std::string path, TrackProperty property, std::vector<ClipKey> keys) {
  return {std::move(path), property, std::move(keys)};
}

inline std::shared_ptr<const ClipDefinition> Clip(std::string name, float length,
                                                  std::vector<ClipTrack> tracks,
                                                  bool loop = false) {
  // Filled in while mutable, then moved into a shared const clip. A test that needs events copies
  // the clip and adds them to the copy.
  ClipDefinition clip;
  clip.name = std::move(name);
  clip.length = length;
  clip.loop = loop;
  clip.tracks = std::move(tracks);
  return std::make_shared<const ClipDefinition>(std::move(clip));
}

/// A fresh run with a scene holding one animated object, "Dish", and its child "Body".
class AnimationTest : public testing_support::EngineTest {
 protected:
  // The returned controller belongs to the loaded scene, so the reference must not be used once
  // that scene is gone.
  AnimationController& LoadAnimated(std::shared_ptr<const ControllerDefinition> definition) {
    platform::Scene& scene = LoadScene("Kitchen", [definition](platform::Scene& s) {
      ScreenObject& animated = s.CreateRoot("Dish");
      animated.CreateChild("Body").Add<Swatch>();
      animated.Add<AnimationController>().definition = definition;
    });
    dish = scene.FindRoot("Dish");
    return *dish->Find<AnimationController>();
  }

  ScreenObject& body() const { return *dish->Find("Body"); }
  Swatch& swatch() const { return *body().Find<Swatch>(); }

  // Not owned: the scene owns the object. Null until LoadAnimated has run.
  ScreenObject* dish = nullptr;
};

}  // namespace animation_test
