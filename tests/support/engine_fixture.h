#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"

namespace testing_support {

/// A fresh run of the engine per test, with a memory store and the headless frame step.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest() : engine(std::make_unique<platform::MemoryPreferenceStore>()) {}

  /// Registers a scene built by `build` and loads it in the next frame, which this runs.
  platform::Scene& LoadScene(const std::string& name,
                             std::function<void(platform::Scene&)> build = {}) {
    engine.scenes().Register(name, [build](platform::Scene& scene) {
      if (build) build(scene);
      return platform::Status::Ok();
    });
    engine.scenes().LoadScene(name);
    Frames(1);
    return *engine.scenes().activeScene();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
  }

  /// Runs frames until `seconds` of game time have passed.
  void RunFor(double seconds) {
    const double end = engine.clock().time() + seconds;
    while (engine.clock().time() + 1e-9 < end) engine.RunFrame(kFrame);
  }

  platform::Engine engine;
};

}  // namespace testing_support
