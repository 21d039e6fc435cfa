/*
 * Checks the tutorial popups that mini-games show on a first visit, using dishes from the
 * catalogue. Each parameter names a scene, the dish and phase to cook there and what the popup
 * should picture; Open publishes the dish and phase, loads the scene as never visited and waits
 * for the popup. One test then inspects the copies inside the popup's picture, the other follows
 * the scene's title as the popup opens and closes. Both have to call Open first, because the scene
 * is loaded there and not in a SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/global_variables.h"
#include "mini_game_test.h"
#include "minigames/drag_the_ingredients/dragable_item.h"
#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_collider.h"
#include "platform/ui/button.h"
#include "shell/screens/menu.h"

namespace {

// These paths start at the popup's own object, not at the canvas, and are shared by all the popups
// in the parameter list.
constexpr const char* kBody = "AnimationHolder/Body";
constexpr const char* kHolder = "AnimationHolder/Body/ContentHolder/Background/VersionPrefabHolder";
constexpr const char* kStandIn = "AnimationHolder/Body/ContentHolder/Background/Picture/Food";

// A mini-game's first visit, cooking a catalogue dish from the phase that plays in the scene.
struct FirstVisit {
  // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
  // or underscores. The scene cannot serve for this, as SliceFood and TapWhenItsDone each appear
  // twice.
  const char* name;
  const char* scene;
  const char* tutorialKey;
  // Written out rather than built from the key, as the two do not always match:
  // TutorialDragTheIngredients goes with PopUpTutorialDragIngredients.
  const char* popUp;
  const char* dish;
  // Counts from 0 within the dish's phases and has to be one that plays in the scene above:
  // Pancakes uses phase 0 for TouchAndHold and phase 1 for MixFood.
  int phase;
  /// The roots of the copies the popup's picture holds, in order.
  std::vector<std::string> pictured;
  /// The scene's own title, hidden while the popup is open.
  std::vector<std::string> title;
};

class TutorialPictureTest : public minigame_testing::MiniGameTest,
                            public testing::WithParamInterface<FirstVisit> {
 protected:
  // The dish and phase go into the globals before the scene opens, since the picture depends on
  // which phase is being cooked.
  void Open() {
    const FirstVisit& visit = GetParam();
    bistro::GlobalVariables::dishInCreation = &minigame_testing::CatalogueDish(visit.dish);
    bistro::GlobalVariables::creationPhaseIndex = visit.phase;
    OpenMiniGame(visit.scene, visit.tutorialKey, true, 2);
    RunFor(1.6);  // the slowest popup has opened by now
  }
  platform::ScreenObject& At(const std::string& path) {
    return *engine.scenes().FindObject("Canvas")->Find(path);
  }
  platform::ScreenObject& PopUp() { return At(GetParam().popUp); }
  // Keeps the order of the children, so the comparison with the expected list fails on a missing,
  // extra or swapped copy.
  std::vector<std::string> Pictured() {
    std::vector<std::string> names;
    const platform::ScreenObject& holder = *PopUp().Find(kHolder);
    for (std::size_t i = 0; i < holder.childCount(); ++i) names.push_back(holder.child(i).name());
    return names;
  }
  /// Components of the copies that would act in the popup: canvases of their own, draggable
  /// items, triggers and buttons.
  static int Acting(const platform::ScreenObject& object) {
    int count = 0;
    for (const auto& component : object.components()) {
      // A component may be put out of action by removing it or by disabling it; either way it no
      // longer counts. Whether the object itself is active plays no part, so an enabled button on
      // a hidden child is still counted.
      if (!component->alive() || !component->enabled()) continue;
      if (component->Is<platform::Canvas>() || component->Is<bistro::DragableItem>() ||
          component->Is<platform::TriggerCollider>() || component->Is<platform::TriggerBody>() ||
          component->Is<platform::Button>()) {
        ++count;
      }
    }
    // Goes down the whole tree, adding the children's totals to the object's own: a root with one
    // canvas and a child with a canvas and a button gives 3.
    for (std::size_t i = 0; i < object.childCount(); ++i) count += Acting(object.child(i));
    return count;
  }
  // True when all the listed parts are active along with their ancestors; a single hidden part
  // makes it false.
  bool TitleShown() {
    for (const std::string& path : GetParam().title) {
      if (!At(path).activeInTree()) return false;
    }
    return true;
  }
  void PressExit() {
    // Runs the button's callbacks directly, without a pointer press, so neither its position nor
    // anything covering it matters; the frame after it lets the scene react.
    PopUp().Find(std::string(kBody) + "/ButtonExit")->Find<platform::Button>()->onClick.Invoke();
    Frames(1);
  }
};

TEST_P(TutorialPictureTest, ThePopUpPicturesThePhasesOwnFoodInPlaceOfItsStandIn) {
  Open();
  // Asserted first, as the picture means nothing if the popup has not opened in the time Open
  // waits.
  ASSERT_TRUE(PopUp().Find<bistro::Menu>()->IsOpen());
  EXPECT_EQ(Pictured(), GetParam().pictured);
  EXPECT_FALSE(PopUp().Find(kStandIn)->activeFlag());
  EXPECT_EQ(Acting(*PopUp().Find(kHolder)), 0);
}

TEST_P(TutorialPictureTest, ThePopUpsHeaderStandsInForTheScenesTitleWhileItIsOpen) {
  Open();
  EXPECT_FALSE(TitleShown());
  // The title must be back one frame after the press, without waiting for the popup to finish
  // closing.
  PressExit();
  EXPECT_TRUE(TitleShown());
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialPictureTest,
                         testing::Values(FirstVisit{"SliceBread",
                                                    "SliceFood",
                                                    "TutorialSliceFood",
                                                    "PopUpTutorialSliceFood",
                                                    "Buttered Toast",
                                                    0,
                                                    {"SliceBread"},
                                                    {"TimerBar/Bar", "Instruction"}},
                                         FirstVisit{"SliceCarrot",
                                                    "SliceFood",
                                                    "TutorialSliceFood",
                                                    "PopUpTutorialSliceFood",
                                                    "Garden Salad",
                                                    1,
                                                    {"SliceCarrot"},
                                                    {"TimerBar/Bar", "Instruction"}},
                                         FirstVisit{"TapEgg",
                                                    "TapAtTheRightTime",
                                                    "TutorialTapAtTheRightTime",
                                                    "PopUpTutorialTapAtTheRightTime",
                                                    "Fried Eggs",
                                                    0,
                                                    {"EggOnBowl"},
                                                    {"TitleBanner"}},
                                         FirstVisit{"PanWithEgg",
                                                    "TapWhenItsDone",
                                                    "TutorialTapWhenItsDone",
                                                    "PopUpTutorialTapWhenItsDone",
                                                    "Fried Eggs",
                                                    1,
                                                    {"PanOnStove", "FriedEgg"},
                                                    {"Title", "Instruction"}},
                                         FirstVisit{"OvenPizza",
                                                    "TapWhenItsDone",
                                                    "TutorialTapWhenItsDone",
                                                    "PopUpTutorialTapWhenItsDone",
                                                    "Cheese Pizza",
                                                    3,
                                                    {"OvenWithPizza"},
                                                    {"Title", "Instruction"}},
                                         FirstVisit{"BatterBowl",
                                                    "MixFood",
                                                    "TutorialMixFood",
                                                    "PopUpTutorialMixFood",
                                                    "Pancakes",
                                                    1,
                                                    {"MixingBowl"},
                                                    {"Title", "Instruction"}},
                                         FirstVisit{"PizzaToppings",
                                                    "DragTheIngredients",
                                                    "TutorialDragTheIngredients",
                                                    "PopUpTutorialDragIngredients",
                                                    "Cheese Pizza",
                                                    2,
                                                    {"PizzaToppings"},
                                                    {"TimerBar/Bar", "Instruction"}},
                                         FirstVisit{"FlourBowl",
                                                    "TouchAndHold",
                                                    "TutorialTouchAndHold",
                                                    "PopUpTutorialTouchAndHolder",
                                                    "Pancakes",
                                                    0,
                                                    {"BowlOfFlour"},
                                                    {"Title", "Instruction"}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
