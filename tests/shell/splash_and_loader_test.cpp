/*
 * Checks two components that wait and then load a scene: the splash with its fixed pause and the
 * loader with its authored time. Empty target scenes are registered first, and a subscription
 * records each load with its time.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "shell/scene_loader.h"
#include "shell/splash_scene.h"

namespace {

class SplashAndLoaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    for (const char* name : {"HomeScene", "Restaurant"}) {
      engine.scenes().Register(name, [](platform::Scene&) { return platform::Status::Ok(); });
    }
    engine.scenes().SubscribeSceneLoaded([this](const std::string& name) {
      // Cuts the time to five characters without rounding: at 60 frames a second, frame 121 is at
      // 2.016667 s and becomes "2.016".
      loads.push_back(name + "@" + std::to_string(engine.clock().time()).substr(0, 5));
    });
  }
  std::vector<std::string> loads;
};

TEST_F(SplashAndLoaderTest, TheSplashLoadsTheHomeSceneJustAfterTwoSeconds) {
  LoadScene("Splash",
            [](platform::Scene& s) { s.CreateRoot("Splash").Add<bistro::SplashScene>(); });
  RunFor(1.99);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Splash");
  RunFor(0.05);
  EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
  // The first entry is the splash scene itself.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1], "HomeScene@2.016");
}

TEST_F(SplashAndLoaderTest, TheLoaderWaitsItsAuthoredTimeThenLoadsItsScene) {
  LoadScene("Loading", [](platform::Scene& s) {
    auto& loader = s.CreateRoot("Loader").Add<bistro::SceneLoader>();
    loader.time = 0.5f;
    loader.sceneToLoad = "Restaurant";
  });
  // The two waits end at 0.45 s and 0.55 s, on either side of the authored 0.5 s.
  RunFor(0.45);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Loading");
  RunFor(0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Restaurant");
}

}  // namespace
