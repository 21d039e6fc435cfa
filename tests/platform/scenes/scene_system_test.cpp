/*
 * Checks how scenes are loaded, replaced and searched. Asking for a load leaves the current scene
 * active; the registered builder runs in the next frame, which is why the tests call Frames(1)
 * before they look at the result. A load can be refused when asked for, fail while building or be
 * replaced by a later request, and the log or the async progress object then says why.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/log/debug_log.h"

namespace {

using platform::Ref;
using platform::ScreenObject;

// An empty component that gives FindComponent something to look for.
class Marker : public platform::ComponentOf<Marker> {};

class SceneSystemTest : public testing_support::EngineTest {
 protected:
  void Register(const std::string& name) {
    // The name is captured by value because the builder runs in a later frame, after Register has
    // returned. "First" builds a root called "FirstRoot" with a Marker on it.
    engine.scenes().Register(name, [name](platform::Scene& scene) {
      scene.CreateRoot(name + "Root").Add<Marker>();
      return platform::Status::Ok();
    });
  }
};

TEST_F(SceneSystemTest, ALoadReplacesTheSceneButKeepsSurvivors) {
  Register("First");
  Register("Second");
  engine.scenes().LoadScene("First");
  Frames(1);
  ScreenObject& keeper = engine.scenes().activeScene()->CreateRoot("Keeper");
  keeper.Add<Marker>();
  engine.scenes().MarkSurvivesLoads(keeper);
  // A Ref can be asked after the load whether its object still exists; a plain reference would
  // dangle by then.
  Ref<ScreenObject> firstRoot = engine.scenes().FindObject("FirstRoot");

  engine.scenes().LoadScene("Second");
  EXPECT_EQ(engine.scenes().activeSceneName(), "First");
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
  EXPECT_FALSE(firstRoot);
  EXPECT_NE(engine.scenes().FindObject("Keeper"), nullptr);
  EXPECT_NE(engine.scenes().FindObject("SecondRoot"), nullptr);
  // Keeper and SecondRoot both carry a Marker, so this also fixes the search order: the survivor
  // is found ahead of the new scene's objects.
  EXPECT_EQ(engine.scenes().FindComponent<Marker>()->object().name(), "Keeper");
}

TEST_F(SceneSystemTest, UnknownOrEmptyNamesAreRefusedAndTheSceneStays) {
  Register("First");
  engine.scenes().LoadScene("First");
  Frames(1);
  platform::ScopedLogCapture log;
  EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(engine.scenes().LoadScene(""));
  // Gives a wrongly queued load the chance to run, so the unchanged scene name means something.
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "First");
  EXPECT_TRUE(log.Contains("cannot load scene \"Nowhere\"", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("without a name", platform::LogLevel::Error));
}

TEST_F(SceneSystemTest, ASceneThatFailsToBuildLeavesTheCurrentOneRunning) {
  Register("First");
  engine.scenes().Register("Broken", [](platform::Scene&) {
    return platform::Status::Error("scenes/Broken.json: bad");
  });
  engine.scenes().LoadScene("First");
  Frames(1);
  platform::ScopedLogCapture log;
  auto progress = engine.scenes().LoadSceneAsync("Broken");
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "First");
  EXPECT_NE(engine.scenes().FindObject("FirstRoot"), nullptr);
  EXPECT_TRUE(log.Contains("scenes/Broken.json: bad", platform::LogLevel::Error));
  // A failed load does not count as done, so code waiting for a load has to watch failure as well.
  EXPECT_FALSE(progress->done);
  ASSERT_TRUE(progress->failure);
  EXPECT_NE(progress->failure->find("scenes/Broken.json: bad"), std::string::npos);
}

TEST_F(SceneSystemTest, AnAsyncLoadReplacedBeforeItsFrameReportsTheLoadThatTookItsPlace) {
  Register("First");
  Register("Second");
  auto progress = engine.scenes().LoadSceneAsync("First");
  // Asked for before any frame has run, so it replaces the pending load of "First", whose progress
  // then ends in a failure that names "Second".
  engine.scenes().LoadScene("Second");
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
  EXPECT_FALSE(progress->done);
  EXPECT_EQ(progress->failure, "the load of \"Second\" took its place");
}

TEST_F(SceneSystemTest, LoadedListenersHearEachLoadUntilTheyUnsubscribe) {
  Register("First");
  Register("Second");
  std::vector<std::string> heard;
  const auto id = engine.scenes().SubscribeSceneLoaded([&](const std::string& name) {
    // Looking up the root from inside the listener shows that it is called once the scene's
    // objects exist: "First:built" and not "First:empty".
    heard.push_back(name + ":" + (engine.scenes().FindObject(name + "Root") ? "built" : "empty"));
  });
  auto progress = engine.scenes().LoadSceneAsync("First");
  EXPECT_FALSE(progress->done);
  Frames(1);
  EXPECT_TRUE(progress->done);
  // Unsubscribed before the second load, so "Second" must be missing from the list.
  engine.scenes().UnsubscribeSceneLoaded(id);
  engine.scenes().LoadScene("Second");
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"First:built"}));
}

struct SkippedCase {
  std::string name;
  // Gets the first root, whose child holds the Marker, and must put that Marker out of use in one
  // particular way.
  std::function<void(ScreenObject& first)> makeNotActiveAndEnabled;
};

class FindComponentTest : public SceneSystemTest,
                          public testing::WithParamInterface<SkippedCase> {};

TEST_P(FindComponentTest, SkipsAComponentThatIsNotActiveAndEnabled) {
  // Two roots of the same shape: with nothing disabled both Markers qualify, so a search that
  // ignored the state could return the first.
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    s.CreateRoot("First").CreateChild("Child").Add<Marker>();
    s.CreateRoot("Second").CreateChild("Child").Add<Marker>();
  });
  GetParam().makeNotActiveAndEnabled(scene.root(0));
  Marker* found = engine.scenes().FindComponent<Marker>();
  ASSERT_NE(found, nullptr);
  // Both children are called "Child", so the parent's name tells which Marker was found.
  EXPECT_EQ(found->object().parent()->name(), "Second");
}

// The three ways act at different levels: on the component, on its object and on the object's
// parent. In the last one the child's own flag is left alone, so the search has to take the parent
// into account.
INSTANTIATE_TEST_SUITE_P(
    Ways, FindComponentTest,
    testing::Values(
        SkippedCase{"ComponentDisabled",
                    [](ScreenObject& first) { first.child(0).Find<Marker>()->SetEnabled(false); }},
        SkippedCase{"ObjectInactive",
                    [](ScreenObject& first) { first.child(0).SetActiveFlag(false); }},
        SkippedCase{"ParentInactive", [](ScreenObject& first) { first.SetActiveFlag(false); }}),
    [](const testing::TestParamInfo<SkippedCase>& test) { return test.param.name; });

}  // namespace
