/*
 * Builds engines over the game's content with preferences in memory, registers scenes made of
 * several copies of one scene file, and times their frames and loads. A scene has to be registered
 * under its name before LoadAndWait or MedianLoadMicros asks for it. Both timing functions share
 * MedianMicros and advance the engine by the same fixed step.
 */
#include "scene_copies.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_file.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/view/screen.h"

namespace bench {
namespace {

constexpr int kBatches = 7;

// Work returns how many units it did, and each batch's time is divided by that: 9000 µs for 90
// frames is a sample of 100 µs. The result is the fourth smallest of the seven samples.
template <class Work>
double MedianMicros(Work work) {
  std::vector<double> samples;
  for (int i = 0; i < kBatches; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    const int count = work();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - begin;
    samples.push_back(spent.count() / count);
  }
  std::nth_element(samples.begin(), samples.begin() + kBatches / 2, samples.end());
  return samples[kBatches / 2];
}

}  // namespace

std::unique_ptr<platform::Engine> MakeContentEngine() {
  auto engine =
      std::make_unique<platform::Engine>(std::make_unique<platform::MemoryPreferenceStore>());
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  platform::RegisterSceneFiles(engine->scenes());
  engine->screen().SetSize(540, 960);
  return engine;
}

void RegisterSceneCopies(platform::SceneSystem& scenes, const std::string& name,
                         const std::string& sceneName, int copies) {
  // The name and count are captured by value, so the builder does not depend on this call's
  // arguments. Errors gather over the copies, and one is enough to fail the scene.
  scenes.Register(name, [sceneName, copies](platform::Scene& scene) {
    platform::ContentErrors errors;
    for (int i = 0; i < copies; ++i) {
      // Each copy resolves its references inside itself, as in a scene of its own.
      platform::Scene copy(sceneName);
      platform::BuildSceneFromFile(copy, errors);
      while (copy.rootCount() > 0) scene.holder().Adopt(copy.holder().Detach(copy.root(0)));
    }
    return errors.empty() ? platform::Status::Ok() : platform::Status::Error(errors.ToString());
  });
}

void LoadAndWait(platform::Engine& engine, const std::string& name) {
  engine.scenes().LoadScene(name);
  while (engine.scenes().activeSceneName() != name) engine.RunFrame(kFrameStep);
}

// Times whatever scene is active, so load and settle it first.
double MedianFrameMicros(platform::Engine& engine, int framesPerBatch) {
  return MedianMicros([&] {
    for (int i = 0; i < framesPerBatch; ++i) engine.RunFrame(kFrameStep);
    return framesPerBatch;
  });
}

// Each sample is one load request plus the one frame run after it.
double MedianLoadMicros(platform::Engine& engine, const std::string& name) {
  return MedianMicros([&] {
    engine.scenes().LoadScene(name);
    engine.RunFrame(kFrameStep);
    return 1;
  });
}

}  // namespace bench
