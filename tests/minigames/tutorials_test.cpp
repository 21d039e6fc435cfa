/*
 * Runs seven tutorial types against a small scene built in code and checks when the popup opens,
 * what its exit does and how the phase timer is held meanwhile. Build creates the scene and starts
 * the timer; a test that plays a later visit must store the tutorial's preference key before
 * calling it. Time then advances by simulated frames, and the exit is pressed through pointer
 * input. The timer's state is static, so the tests read it through the class rather than through
 * the scene.
 */
#include "minigames/tutorials/tutorials.h"

#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
#include "engine_fixture.h"
#include "minigames/mini_game_timer.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/layout/canvas.h"
#include "platform/layout/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/screens/menu.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::MenuManager;
using bistro::MiniGameTimer;
using platform::ScreenObject;

constexpr float kLimit = 10;

// Anchors at opposite corners with no extra size stretch the child over its whole parent, so
// nested panels all cover the same area and the exit button fills the popup.
platform::ScreenObject& Panel(ScreenObject& parent, const std::string& name) {
  ScreenObject& panel = parent.CreateChild(name);
  platform::LayoutRectDef def;
  def.lowerLeftAnchor = {0, 0};
  def.upperRightAnchor = {1, 1};
  def.sizeBeyondAnchors = {0, 0};
  panel.Add<platform::LayoutRect>().Apply(def);
  return panel;
}

// A mini-game screen reduced to what a tutorial touches: "Canvas" with its screen manager, the
// phase timer, the tutorial's object and its closed popup with an exit button that closes it,
// as the authored scenes wire it.
class TutorialTest : public testing_support::EngineTest {
 protected:
  template <class T>
  void Build() {
    // Set before loading, as the scene builder below and PopUp both use this name.
    popUpName = std::string(T::kDescription.popUp);
    LoadScene("Kitchen", [this](platform::Scene& scene) {
      ScreenObject& canvas = scene.CreateRoot("Canvas");
      canvas.Add<platform::LayoutRect>();
      canvas.Add<platform::Canvas>();
      MenuManager& menus = canvas.Add<MenuManager>();
      canvas.CreateChild("Timer").Add<MiniGameTimer>();
      tutorialObject = &canvas.CreateChild("Tutorial");
      tutorialObject->Add<T>();
      ScreenObject& popUp = Panel(canvas, popUpName);
      popUp.Add<bistro::Menu>();
      popUp.SetActiveFlag(false);
      ScreenObject& exit = Panel(Panel(Panel(popUp, "AnimationHolder"), "Body"), "ButtonExit");
      exit.Add<platform::Image>();
      exit.Add<platform::Button>().onClick.AddCallback(
          [&menus, &popUp] { menus.ClosePopUpMenu(&popUp); });
      // Comes after the popup is built, so that the path reuses its panels instead of creating a
      // second set.
      if (!T::kDescription.versionPrefabHolder.empty()) Holder(canvas, T::kDescription);
    });
    MiniGameTimer::StartTimer(kLimit);  // as the game's manager does when it starts
  }

  // The appliance holder's chain of objects inside the popup.
  static void Holder(ScreenObject& canvas, const bistro::TutorialDescription& tutorial) {
    ScreenObject* at = &canvas;
    std::string_view rest = tutorial.versionPrefabHolder;
    // Each pass takes one name off the front: "A/B" gives A, then B, then nothing. The npos test
    // is needed because npos + 1 wraps to 0, which would leave the last name in place and loop
    // forever.
    while (!rest.empty()) {
      const std::size_t slash = rest.find('/');
      const std::string name(rest.substr(0, slash));
      at = at->FindChild(name) ? at->FindChild(name) : &at->CreateChild(name);
      rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    }
  }

  ScreenObject& PopUp() {
    return *engine.scenes().activeScene()->FindRoot("Canvas")->Find(popUpName);
  }

  void PressExit() {
    const platform::Vec2 at =
        platform::ScreenCenterOf(*PopUp().Find("AnimationHolder/Body/ButtonExit"));
    // Press and release land in the same frame, so one call costs a running timer a single frame.
    engine.input().PointerDown(platform::PointerInput::kMouse, at);
    engine.input().PointerUp(platform::PointerInput::kMouse, at);
    Frames(1);
  }

  std::string popUpName;
  ScreenObject* tutorialObject = nullptr;
};

template <class T>
class EveryTutorialTest : public TutorialTest {};

using AllTutorials = ::testing::Types<bistro::TutorialTapAtTheRightTime, bistro::TutorialSlice,
                                      bistro::TutorialtapWhenItsDone, bistro::TutorialTouchAndHold,
                                      bistro::TutorialMixFood, bistro::TutorialDragTheIngredients,
                                      bistro::TutorialKneadingTheDough>;
TYPED_TEST_SUITE(EveryTutorialTest, AllTutorials);

TYPED_TEST(EveryTutorialTest, TheFirstVisitSavesTheKeyAtOnceAndOpensThePopUpAfterItsDelay) {
  this->template Build<TypeParam>();
  const std::string key(TypeParam::kDescription.key);
  EXPECT_EQ(this->engine.preferences().GetString(key, ""), "CA");
  EXPECT_TRUE(TypeParam::Showing());
  // Stops two frames short of the delay, then runs three, which ends one frame past it: the popup
  // has to open within that window.
  this->RunFor(TypeParam::kDescription.popUpDelay - 2 * this->kFrame);
  EXPECT_FALSE(this->PopUp().activeFlag());
  this->RunFor(3 * this->kFrame);
  EXPECT_TRUE(this->PopUp().activeFlag());
  EXPECT_FALSE(TypeParam::done);
  EXPECT_EQ(TypeParam::Instance()->canvas.get(), this->PopUp().parent());
}

TYPED_TEST(EveryTutorialTest, ASecondVisitShowsNothingAndLeavesTheTimerRunning) {
  // Stored before Build, because the tutorial decides while the scene loads whether this is a
  // first visit.
  this->engine.preferences().SetString(std::string(TypeParam::kDescription.key), "CA");
  this->template Build<TypeParam>();
  EXPECT_FALSE(this->tutorialObject->activeFlag());
  EXPECT_TRUE(TypeParam::done);
  EXPECT_FALSE(TypeParam::Showing());
  this->RunFor(1.5);
  EXPECT_FALSE(this->PopUp().activeFlag());
  EXPECT_TRUE(MiniGameTimer::started);
  EXPECT_NEAR(MiniGameTimer::passedTime, 1.5f, 0.05f);
}

TYPED_TEST(EveryTutorialTest, TheFirstPressOfTheExitClosesThePopUpAndIsToldOnce) {
  this->template Build<TypeParam>();
  int closings = 0;
  TypeParam::closed->AddCallback([&closings] { ++closings; });
  this->RunFor(TypeParam::kDescription.popUpDelay + 0.1);
  this->PressExit();
  EXPECT_FALSE(TypeParam::Showing());
  this->PressExit();  // still on screen while it closes
  EXPECT_EQ(closings, 1);
  this->RunFor(MenuManager::kPopUpHideDelay + 0.1);
  EXPECT_FALSE(this->PopUp().activeFlag());
}

class HeldTimerTest : public TutorialTest {
 protected:
  // By half a second the timer is already held and the popup open, the state each test here starts
  // from.
  void SetUp() override {
    Build<bistro::TutorialSlice>();
    RunFor(0.5);
  }
};

TEST_F(HeldTimerTest, TheTimerStandsStillWhileThePopUpIsOpen) {
  ASSERT_TRUE(PopUp().activeFlag());
  const float held = MiniGameTimer::passedTime;
  EXPECT_NEAR(held, bistro::Tutorial::kHoldDelay, kFrame);
  RunFor(2);
  EXPECT_FALSE(MiniGameTimer::started);
  EXPECT_EQ(MiniGameTimer::passedTime, held);
}

TEST_F(HeldTimerTest, TheExitGivesOneSecondBackOnce) {
  const float held = MiniGameTimer::passedTime;
  PressExit();
  EXPECT_TRUE(MiniGameTimer::started);
  PressExit();  // a second press while the popup closes
  RunFor(MenuManager::kPopUpHideDelay + 0.1);
  PressExit();  // the exit is gone by now; nothing reaches the tutorial
  // The time held, less the second given back, plus a frame for each of the three presses and the
  // closing wait. Held is at most about half a second, so the count goes on from below zero: 0.4
  // held would resume at -0.6. Giving the second back twice would put the result a full second
  // off.
  const float counted = held - 1 + 3 * kFrame + MenuManager::kPopUpHideDelay + 0.1f;
  EXPECT_NEAR(MiniGameTimer::StopTimer(), kLimit - counted, kFrame / 2);
}

TEST_F(HeldTimerTest, AnExitAfterTheGameStoppedTheTimerLeavesItStopped) {
  const float left = MiniGameTimer::StopTimer();  // the game finished behind the popup
  PressExit();
  RunFor(1);
  EXPECT_FALSE(MiniGameTimer::started);
  // The time left must be unchanged, so the exit may neither give the second back nor let the
  // timer run on.
  EXPECT_EQ(MiniGameTimer::limitTime - MiniGameTimer::passedTime, left);
}

TEST_F(HeldTimerTest, AnExitAfterTheGameRestartedTheTimerGivesNothingBack) {
  MiniGameTimer::StartTimer(kLimit);
  PressExit();
  // Just the frame of the press is gone from the fresh limit; a second given back would leave
  // kLimit + 1 - kFrame.
  EXPECT_NEAR(MiniGameTimer::StopTimer(), kLimit - kFrame, 1e-4f);
}

class VersionCopyTest : public TutorialTest {
 protected:
  VersionCopyTest() {
    // Canvases sit on the root and on a child, so a copy stripped only at the top would be caught.
    content.Write("templates/oven.json", R"({
      "name": "Oven", "components": [{ "type": "Canvas" }],
      "children": [{ "name": "Door", "components": [{ "type": "Canvas" }] }]
    })");
  }
  testing_support::ContentFolderFixture content;
  const platform::TemplateRef oven{"templates/oven.json"};
};

TEST_F(VersionCopyTest, TheFirstVisitPutsACopyWithoutCanvasesIntoThePopUp) {
  Build<bistro::TutorialTouchAndHold>();
  bistro::TutorialTouchAndHold::Instance()->InstantiateVersionPrefab(oven);
  Frames(1);
  ScreenObject* holder =
      PopUp().Find("AnimationHolder/Body/ContentHolder/Background/VersionPrefabHolder");
  // Fatal on failure, since the lines below reach into child 0.
  ASSERT_EQ(holder->childCount(), 1u);
  EXPECT_EQ(platform::Canvas::Of(holder->child(0)), nullptr);
  EXPECT_EQ(platform::Canvas::Of(*holder->child(0).FindChild("Door")), nullptr);
}

TEST_F(VersionCopyTest, ALaterVisitMakesNoCopy) {
  engine.preferences().SetString("TutorialTapWhenItsDone", "CA");
  Build<bistro::TutorialtapWhenItsDone>();
  bistro::TutorialtapWhenItsDone::Instance()->InstantiateVersionPrefab(oven);
  // This tutorial has a holder in its popup too, so a count of 0 shows that the copy was refused,
  // not that there was nowhere to put it.
  EXPECT_EQ(PopUp()
                .Find("AnimationHolder/Body/ContentHolder/Background/VersionPrefabHolder")
                ->childCount(),
            0u);
}

}  // namespace
