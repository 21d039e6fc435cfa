/*
 * Checks how the menu manager leaves the home screen, with the covering transition or by a plain
 * load, and what happens when the scene is unknown, unnamed or fails to build. The fixture
 * registers a small restaurant scene and notes the game time of its load, and the tests compare
 * that time and the times of log lines with the manager's delays. Parameterized suites run the
 * same expectations over each form of a load. Later registrations under the same name let a test
 * swap in a scene that fails.
 */
#include <functional>
#include <optional>

#include "platform/animation/animation_controller.h"
#include "screen_test_support.h"

namespace {

using namespace screen_test;

constexpr const char* kRestaurant = "GroceriesAndRestaurant";
constexpr const char* kCellar = "Cellar";
// One frame at 60 frames a second, the unit for the timing tolerances below.
constexpr double kFrame = 1.0 / 60.0;

// The home screen with a stand-in restaurant scene, and the time of every load.
class SceneChangeTest : public HomeScreenTest {
 public:
  using HomeScreenTest::manager;
  using HomeScreenTest::Tap;

 protected:
  SceneChangeTest() {
    engine.scenes().Register(kRestaurant, [](platform::Scene& scene) {
      scene.CreateRoot("Kitchen");
      return platform::Status::Ok();
    });
    // Takes the time inside the notification, so the tests can measure the load itself and not the
    // moment they look for it.
    engine.scenes().SubscribeSceneLoaded([this](const std::string& name) {
      if (name == kRestaurant) restaurantLoadedAt = engine.clock().time();
    });
  }

  // Gives the game time of the first line containing the text, or nothing when no line does, so it
  // also tells whether something happened.
  std::optional<double> LoggedAt(std::string_view text) const {
    for (const platform::LogLine& line : log.lines()) {
      if (line.message.find(text) != std::string::npos) return line.gameTime;
    }
    return std::nullopt;
  }

  std::string StateOf(const std::string& path) {
    // The object must carry an animation controller; the result is dereferenced without a check.
    return At(path).Find<platform::AnimationController>()->stateName();
  }

  // Counts lines, so a text that occurs twice in one line counts once.
  int LinesWith(std::string_view text) const {
    int count = 0;
    for (const platform::LogLine& line : log.lines()) {
      if (line.message.find(text) != std::string::npos) ++count;
    }
    return count;
  }

  // A scene that is there but fails to build, as one with a broken content file does.
  void RegisterBroken(const std::string& name) {
    // The name is captured by value because the builder runs later, at each attempt to load the
    // scene. Counting the attempts shows whether a load was really tried again.
    engine.scenes().Register(name, [this, name](platform::Scene&) {
      ++brokenBuilds;
      return platform::Status::Error("scenes/" + name + ".json: broken");
    });
  }

  // Empty until the restaurant has loaded.
  std::optional<double> restaurantLoadedAt;
  int brokenBuilds = 0;
};

// Every way to leave with the transition: the home screen's play button and each form.
struct TransitionLoad {
  const char* name;
  // Gets the fixture as an argument because the table is built outside any test; this is why the
  // fixture makes manager and Tap public.
  std::function<void(SceneChangeTest&)> start;
  bool asksForInterstitial;
};

class TransitionLoadTest : public SceneChangeTest,
                           public ::testing::WithParamInterface<TransitionLoad> {};

TEST_P(TransitionLoadTest, LoadsAfterTheTransitionAndAsksForTheInterstitialOnlyWhenTold) {
  // Taken before the start, because the play button's tap already runs a frame of its own.
  const double startedAt = engine.clock().time();
  GetParam().start(*this);
  Frames(1);
  EXPECT_TRUE(Active("Transition"));
  EXPECT_EQ(StateOf("Transition"), "Covering");
  // With the frame above, this ends two frames before the transition time, or one frame before it
  // for the play button, whose tap ran a frame more. The scene must not have loaded yet.
  RunFor(MenuManager::kTransitionTime - 3 * kFrame);
  EXPECT_FALSE(restaurantLoadedAt);
  // Ends one frame past the transition time, or two for the play button, which is why the
  // tolerance below is 2.5 frames.
  RunFor(3 * kFrame);
  ASSERT_TRUE(restaurantLoadedAt);
  EXPECT_NEAR(*restaurantLoadedAt - startedAt, MenuManager::kTransitionTime, 2.5 * kFrame);
  // The ad's opening is read from the log: the line must be there exactly when the form asks for
  // an interstitial.
  const std::optional<double> interstitialAt = LoggedAt("HandleAdOpened");
  ASSERT_EQ(interstitialAt.has_value(), GetParam().asksForInterstitial);
  if (interstitialAt) {
    EXPECT_NEAR(*interstitialAt - startedAt, MenuManager::kTimeBeforeInterstitial, 1.5 * kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TransitionLoadTest,
    ::testing::Values(
        TransitionLoad{"play_button", [](SceneChangeTest& test) { test.Tap("PlayButton"); }, false},
        TransitionLoad{"plain",
                       [](SceneChangeTest& test) {
                         test.manager().LoadSceneWithComingTransition(kRestaurant);
                       },
                       false},
        TransitionLoad{"routine",
                       [](SceneChangeTest& test) {
                         MenuManager& m = test.manager();
                         // The forms ending in C return a routine that does its work when the
                         // manager runs it, so the test has to start it.
                         m.StartRoutine(m.LoadSceneWithComingTransitionC(kRestaurant));
                       },
                       false},
        TransitionLoad{"with_interstitial",
                       [](SceneChangeTest& test) {
                         test.manager().LoadSceneWithComingTransitionAndInterstitial(kRestaurant);
                       },
                       true},
        TransitionLoad{"with_interstitial_routine",
                       [](SceneChangeTest& test) {
                         MenuManager& m = test.manager();
                         m.StartRoutine(
                             m.LoadSceneWithComingTransitionAndInterstitialC(kRestaurant));
                       },
                       true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SceneChangeTest, ATransitionLoadOfAnUnknownSceneIsTheSceneSystemsFailureAndUncovers) {
  manager().LoadSceneWithComingTransition("Attic");
  RunFor(MenuManager::kTransitionTime + 3 * kFrame);
  // The error comes from the scene system; the manager's own "Can't load scene" message belongs to
  // the plain loads and must not appear here.
  EXPECT_TRUE(log.Contains("cannot load scene \"Attic\"", platform::LogLevel::Error));
  EXPECT_FALSE(log.Contains("Can't load scene"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
  EXPECT_FALSE(Active("Transition"));
  // Showing the cover again proves that taking it away left it usable.
  manager().ShowTransition();
  Frames(1);
  EXPECT_EQ(StateOf("Transition"), "Covering");
}

using TransitionForm = void (MenuManager::*)(const std::string&);

class FailedTransitionLoadTest : public SceneChangeTest,
                                 public ::testing::WithParamInterface<TransitionForm> {};

TEST_P(FailedTransitionLoadTest, ASceneThatFailsToBuildTakesTheCoverAwayAndIsLogged) {
  // Registered before the load is asked for, so the scene is known and the failure comes from
  // building it.
  RegisterBroken(kCellar);
  (manager().*GetParam())(kCellar);
  // Under way from the call itself, before any frame has run.
  EXPECT_TRUE(manager().TransitionLoadUnderWay());
  RunFor(MenuManager::kTransitionTime + 3 * kFrame);
  EXPECT_EQ(brokenBuilds, 1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
  EXPECT_FALSE(Active("Transition"));
  EXPECT_FALSE(manager().TransitionLoadUnderWay());
  EXPECT_TRUE(log.Contains(
      "Transition taken away: scene \"Cellar\" failed to load: scenes/Cellar.json: broken"));
  // A failed load must release the guard against second loads, or the play button would stay dead.
  Tap("PlayButton");
  EXPECT_TRUE(Active("Transition"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FailedTransitionLoadTest,
    ::testing::Values(&MenuManager::LoadSceneWithComingTransition,
                      &MenuManager::LoadSceneWithComingTransitionAndInterstitial),
    [](const auto& test) { return test.index == 0 ? "plain" : "with_interstitial"; });

// Play pressed again while the cover slides in, or any other transition load asked for then,
// must not load (or ask for an interstitial) a second time.
TEST_F(SceneChangeTest, TransitionLoadsAskedForWhileOneIsUnderWayAreIgnored) {
  // A restaurant that fails to build counts its attempts and leaves the home screen active, so
  // that play can be pressed again at the end.
  RegisterBroken(kRestaurant);
  Tap("PlayButton");
  Tap("PlayButton");
  MenuManager& m = manager();
  // Asks for a different scene, with an interstitial, and must still be refused because of the
  // load already running.
  m.StartRoutine(m.LoadSceneWithComingTransitionAndInterstitialC(kCellar));
  RunFor(MenuManager::kTransitionTime + 3 * kFrame);
  EXPECT_EQ(brokenBuilds, 1);
  // One line for the second tap and one for the routine; both name the restaurant, the load that
  // holds the guard, and not the scene refused.
  EXPECT_EQ(LinesWith("the load of GroceriesAndRestaurant is under way"), 2);
  EXPECT_FALSE(LoggedAt("HandleAdOpened"));
  EXPECT_FALSE(Active("Transition"));

  // Once the first load has failed, a new press is accepted and makes the second build.
  Tap("PlayButton");
  RunFor(MenuManager::kTransitionTime + 3 * kFrame);
  EXPECT_EQ(brokenBuilds, 2);
}

struct PlainLoad {
  const char* name;
  void (MenuManager::*load)(const std::string&);
};

class PlainLoadTest : public SceneChangeTest, public ::testing::WithParamInterface<PlainLoad> {
 protected:
  // Calls the member function that the parameter points to, so each test below runs for both the
  // immediate and the async load.
  void Load(const std::string& scene) { (manager().*GetParam().load)(scene); }
};

TEST_P(PlainLoadTest, AnEmptyNameIsLoggedAndTheSceneStays) {
  Load("");
  Frames(2);
  EXPECT_TRUE(log.Contains("Can't load scene: Level name to set"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
}

TEST_P(PlainLoadTest, ASceneLoadsInTheNextFrame) {
  Load(kRestaurant);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), kRestaurant);
}

TEST_P(PlainLoadTest, AnUnknownSceneIsLoggedWithTheSceneSystemsReasonAndTheSceneStays) {
  Load("Attic");
  Frames(2);
  // Unlike a transition load, a plain load reports the failure itself, with the scene system's
  // reason appended.
  EXPECT_TRUE(log.Contains("Can't load scene: cannot load scene \"Attic\": no scene of that name"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
}

INSTANTIATE_TEST_SUITE_P(Forms, PlainLoadTest,
                         ::testing::Values(PlainLoad{"at_once", &MenuManager::LoadScene},
                                           PlainLoad{"async", &MenuManager::LoadSceneAsync}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SceneChangeTest, TheLoadingOverlayArrives) {
  manager().StartLoading();
  EXPECT_TRUE(Active("LoadingMenu"));
  EXPECT_EQ(StateOf("LoadingMenu/AnimationHolder"), "Arriving");
}

TEST_F(SceneChangeTest, TheBlackTransitionShowsWithoutChangingWhetherItIsActive) {
  // Set by the test in both directions, because BlackTransition must leave the flag as it finds
  // it. The covering state is read after the object is active and a frame has run.
  At("TransitionBlack").SetActiveFlag(false);
  manager().BlackTransition();
  EXPECT_FALSE(At("TransitionBlack").activeFlag());
  At("TransitionBlack").SetActiveFlag(true);
  Frames(1);
  EXPECT_EQ(StateOf("TransitionBlack"), "Covering");
}

}  // namespace
