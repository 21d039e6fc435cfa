/*
 * Times engine frames over a generated scene in which every item has a component that changes its
 * transform on each update, with preferences kept in memory.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/prefs/memory_preference_store.h"

namespace {

class Spinner : public platform::ComponentOf<Spinner> {
 protected:
  void OnUpdate() override {
    auto& t = object().transform();
    t.SetLocalRotationDegrees(t.localRotationDegrees() + platform::Vec3{0, 0, 1});
  }
};

/// One frame of a scene the size of a busy restaurant screen: a few hundred objects.
void BM_FrameOfABusyScene(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::MemoryPreferenceStore>());
  engine.scenes().Register("Busy", [&](platform::Scene& scene) {
    for (int row = 0; row < state.range(0); ++row) {
      auto& holder = scene.CreateRoot("Row");
      for (int i = 0; i < 10; ++i) holder.CreateChild("Item").Add<Spinner>();
    }
    return platform::Status::Ok();
  });
  engine.scenes().LoadScene("Busy");
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
// The argument is the number of rows, each a holder with ten spinners: 10 makes 110 objects and 50
// makes 550.
BENCHMARK(BM_FrameOfABusyScene)->Arg(10)->Arg(50);

}  // namespace
