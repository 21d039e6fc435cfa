/*
 * Pins down the order in which the engine delivers the lifecycle steps of components. Small
 * component types append a tagged line to one shared list at each step, and the tests build a
 * scene, change it, run frames and compare the list. Loading a scene through the fixture already
 * runs its first frame, so tests concerned with later steps clear the list after the load. The
 * remaining tests cover how steps are found on differently declared types and what happens when
 * one throws.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/log/debug_log.h"

namespace {

using platform::Component;
using platform::ComponentOf;
using platform::ScreenObject;

// Shared by the recording components of this file, so the fixture empties it before each test.
std::vector<std::string> steps;

/// Records every step it is given, tagged with its name.
class Recorder : public ComponentOf<Recorder> {
 public:
  std::string tag = "r";

 protected:
  void OnCreate() override { steps.push_back(tag + ":create"); }
  void OnActivated() override { steps.push_back(tag + ":enable"); }
  void OnStart() override { steps.push_back(tag + ":start"); }
  void OnUpdate() override { steps.push_back(tag + ":update"); }
  void OnDeactivated() override { steps.push_back(tag + ":disable"); }
  void OnDestroy() override { steps.push_back(tag + ":destroy"); }
  void OnAppPause(bool paused) override { steps.push_back(tag + (paused ? ":pause" : ":resume")); }
};

/// Runs `act` in its first update.
class Actor : public ComponentOf<Actor> {
 public:
  std::function<void()> act;

 protected:
  void OnUpdate() override {
    // Taking the function out before calling it leaves `act` null, so later updates do nothing.
    if (auto once = std::exchange(act, nullptr)) once();
  }
};

class Failing : public ComponentOf<Failing> {
 protected:
  void OnUpdate() override { throw std::runtime_error("There is no 'TopLimit' object!"); }
};

// Steps declared in each way a component type may declare them; the walks must reach them all.
class UpdatesInItsBase : public Component {
 protected:
  void OnUpdate() override { steps.push_back("base:update"); }
};
// Declares no step itself; its update is only inherited from a base that is not a ComponentOf.
class FromAnUpdatingBase : public ComponentOf<FromAnUpdatingBase, UpdatesInItsBase> {};
// Private overrides cannot be named from outside the class, yet they must still be called.
class PrivateSteps : public ComponentOf<PrivateSteps> {
  void OnUpdate() override { steps.push_back("private:update"); }
  void OnFixedStep() override { steps.push_back("private:fixed"); }
};
class PublicFixedStep : public ComponentOf<PublicFixedStep> {
 public:
  void OnFixedStep() override { steps.push_back("public:fixed"); }
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { steps.clear(); }
};

TEST_F(LifecycleTest, SceneObjectsAreCreatedThenEnabledThenStartedBeforeTheirFirstUpdate) {
  LoadScene("S", [](platform::Scene& scene) {
    // The tag is set after Add but still appears in "a:create", because creation is delivered once
    // the build function has returned.
    scene.CreateRoot("A").Add<Recorder>().tag = "a";
    ScreenObject& hidden = scene.CreateRoot("B");
    hidden.Add<Recorder>().tag = "b";
    hidden.SetActiveFlag(false);
  });
  // The hidden object's component is created too, but gets no enable, start or update.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"a:create", "b:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, ActivationAndEnablingDeliverEnableAndDisableOnceEach) {
  ScreenObject* parent = nullptr;
  Recorder* recorder = nullptr;
  LoadScene("S", [&](platform::Scene& scene) {
    parent = &scene.CreateRoot("Parent");
    recorder = &parent->CreateChild("Child").Add<Recorder>();
  });
  steps.clear();
  parent->SetActiveFlag(false);
  recorder->SetEnabled(false);
  parent->SetActiveFlag(true);
  recorder->SetEnabled(true);
  // Hiding the parent gives the disable. Disabling the hidden component changes nothing, and
  // showing the parent gives nothing while the component is disabled. Only the last call makes it
  // active again and gives the enable.
  EXPECT_EQ(steps, (std::vector<std::string>{"r:disable", "r:enable"}));
}

TEST_F(LifecycleTest, ComponentAddedToALiveObjectStartsInTheNextFrame) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) { s.CreateRoot("A"); });
  steps.clear();
  scene.root(0).Add<Recorder>();
  // On a live object, create and enable run inside Add itself, while start waits for the next
  // frame.
  EXPECT_EQ(steps, (std::vector<std::string>{"r:create", "r:enable"}));
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, UpdatesGoInTreeOrderAsItStoodWhenTheFrameBegan) {
  LoadScene("S", [](platform::Scene& scene) {
    ScreenObject& a = scene.CreateRoot("A");
    a.Add<Recorder>().tag = "a";
    // Runs during the first frame, right after a's own recorder. B is still updated after A in
    // that frame, although it has already moved to the front.
    a.Add<Actor>().act = [&scene, &a] {
      // Mid-frame: B moves first and A gets a child with a recorder of its own.
      scene.root(1).MoveToChildIndex(0);
      a.CreateChild("C").Add<Recorder>().tag = "c";
    };
    scene.CreateRoot("B").Add<Recorder>().tag = "b";
  });
  // The second frame starts c first and then follows the new tree order: B, A, and C as A's child.
  Frames(1);
  // c is created and enabled as it is added, before its tag is set.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"a:create", "b:create", "a:enable", "b:enable", "a:start",
                                      "b:start", "a:update", "r:create", "r:enable", "b:update",
                                      "c:start", "b:update", "a:update", "c:update"}));
}

TEST_F(LifecycleTest, AComponentShownInASteadySceneStartsInTheNextFrame) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& hidden = s.CreateRoot("B");
    hidden.Add<Recorder>().tag = "b";
    hidden.SetActiveFlag(false);
  });
  // Leaves the loading frame well behind, so the scene has no starts pending when the object is
  // shown.
  Frames(2);
  steps.clear();
  ScreenObject& hidden = scene.root(0);
  hidden.SetActiveFlag(true);
  hidden.SetActiveFlag(false);
  hidden.SetActiveFlag(true);
  Frames(1);
  // Each change of the flag is delivered, but start comes once, in the frame that follows.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"b:enable", "b:disable", "b:enable", "b:start", "b:update"}));
}

TEST_F(LifecycleTest, UpdateAndFixedStepsReachEveryTypeThatHasThem) {
  LoadScene("S", [](platform::Scene& scene) {
    ScreenObject& object = scene.CreateRoot("A");
    object.Add<FromAnUpdatingBase>();
    object.Add<PrivateSteps>();
    object.Add<PublicFixedStep>();
  });
  steps.clear();
  // Long enough for one fixed step of 0.02 s.
  RunFor(0.02);
  // Looks only for the presence of each step, since the number of frames and their order do not
  // matter here.
  for (const char* step : {"base:update", "private:update", "private:fixed", "public:fixed"}) {
    EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
  }
}

TEST_F(LifecycleTest, AppPauseReachesEveryComponent) {
  LoadScene("S", [](platform::Scene& s) { s.CreateRoot("A").Add<Recorder>(); });
  steps.clear();
  // No frame is run between the calls, so both notices are delivered directly.
  engine.SetAppPaused(true);
  engine.SetAppPaused(false);
  EXPECT_EQ(steps, (std::vector<std::string>{"r:pause", "r:resume"}));
}

TEST_F(LifecycleTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
  // Must exist before the load, because the failing update runs in the frame that the load
  // includes.
  platform::ScopedLogCapture log;
  LoadScene("S", [](platform::Scene& s) {
    s.CreateRoot("A").Add<Failing>();
    s.CreateRoot("B").Add<Recorder>();
  });
  EXPECT_TRUE(log.Contains("There is no 'TopLimit' object!", platform::LogLevel::Error));
  // B comes after A in the tree, so its update as the last entry shows that the frame went on past
  // the exception.
  EXPECT_EQ(steps.back(), "r:update");
}

}  // namespace
