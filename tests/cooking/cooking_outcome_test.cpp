/*
 * Opens the end screen from its scene file and checks which title and dish it shows for a given
 * cooking. The input is static state, the dish in creation and the failed flag, so a test sets it
 * before OpenEndScreen loads the scene. The results are read from the objects under
 * Canvas/Outcome.
 */
#include <string>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "data/data.h"
#include "engine_fixture.h"
#include "platform/content/scene_file.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using bistro::Dish;

struct Outcome {
  bool failed;
  const char* shown;
  const char* hidden;
};

// The authored stand-in end screen tells how the cooking went, with the dish in creation.
class CookingOutcomeTest : public testing_support::EngineTest {
 protected:
  // The scene files have to be registered before a scene can be loaded by name, and one frame runs
  // before the objects are looked up.
  platform::ScreenObject& OpenEndScreen() {
    platform::RegisterSceneFiles(engine.scenes());
    engine.scenes().LoadScene("EndGameScreen");
    Frames(1);
    return *engine.scenes().activeScene()->FindRoot("Canvas")->Find("Outcome");
  }
};

class CookingOutcomeCases : public ::testing::WithParamInterface<Outcome>,
                            public CookingOutcomeTest {};

TEST_P(CookingOutcomeCases, ShowsTheTitleThatFitsAndTheDish) {
  // Taken by reference, since the game state keeps a pointer to the dish: it must point into the
  // catalogue and not at a local copy.
  Dish& dish = bistro::Data::AllDishes().at(1);
  bistro::GlobalVariables::dishInCreation = &dish;
  bistro::EndScreenManager::failed = GetParam().failed;

  const platform::ScreenObject& outcome = OpenEndScreen();

  EXPECT_TRUE(outcome.Find(GetParam().shown)->activeInTree());
  // Checking the other title as well catches a screen that shows both at once.
  EXPECT_FALSE(outcome.Find(GetParam().hidden)->activeInTree());
  EXPECT_EQ(outcome.Find("Dish")->Find<platform::Image>()->sprite, dish.sprite.path);
  EXPECT_EQ(outcome.Find("Dish/Name")->Find<platform::Text>()->text, dish.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, CookingOutcomeCases,
                         ::testing::Values(Outcome{false, "Finished", "Failed"},
                                           Outcome{true, "Failed", "Finished"}));

TEST_F(CookingOutcomeTest, WithoutADishTheCardKeepsItsAuthoredPlate) {
  const platform::ScreenObject& outcome = OpenEndScreen();

  EXPECT_TRUE(outcome.Find("Finished")->activeInTree());
  EXPECT_EQ(outcome.Find("Dish/Name")->Find<platform::Text>()->text, "Your dish");
}

}  // namespace
