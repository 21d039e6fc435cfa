#include "restaurant/menu_card.h"

#include <gtest/gtest.h>

#include <string>

#include "data/dish.h"
#include "data/food_menu.h"
#include "engine_fixture.h"
#include "platform/ui/text.h"
#include "restaurant/menu_seen.h"

namespace {

using bistro::FillMenuCard;
using bistro::MarkMenuSeen;
using bistro::MenuSeen;

// A menu that opens with three stars earned in Breakfast, on a card with the overlay and the
// title the picker writes.
class MenuCardTest : public testing_support::EngineTest {
 protected:
  MenuCardTest() {
    toast.name = "Toast";
    breakfast.name = "Breakfast";
    breakfast.dishes = {&toast};
    lunch.name = "Lunch";
    lunch.menuToEarnStarsIn = &breakfast;
    lunch.starsRequiredToUnlockNextMenu = 3;
    platform::Scene& scene = LoadScene("Picker");
    card = &scene.CreateRoot("Card");
    card->CreateChild("MenuLocked").CreateChild("Text").Add<platform::Text>();
    card->CreateChild("MenuUnlocked")
        .CreateChild("MenuHolder")
        .CreateChild("TitleHolder")
        .CreateChild("Title")
        .Add<platform::Text>();
  }
  std::string TextAt(const char* path) const {
    return card->Find(path)->Find<platform::Text>()->text;
  }
  bool Covered() const { return card->Find("MenuLocked")->activeFlag(); }

  bistro::Dish toast;
  bistro::FoodMenu breakfast;
  bistro::FoodMenu lunch;
  platform::ScreenObject* card = nullptr;
};

TEST_F(MenuCardTest, ALockedMenuSaysHowManyStarsOpenIt) {
  toast.Stars(2);
  FillMenuCard(*card, lunch);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(TextAt("MenuLocked/Text"), "Earn 3 stars in Breakfast to unlock this menu");
  EXPECT_EQ(TextAt("MenuUnlocked/MenuHolder/TitleHolder/Title"), "");
}

// Unlocked but not yet seen, it keeps the cover until the focus entry reveals it.
TEST_F(MenuCardTest, AnUnlockedMenuKeepsItsCoverUntilSeen) {
  toast.Stars(3);
  FillMenuCard(*card, lunch);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(TextAt("MenuLocked/Text"), "Earn 3 stars in Breakfast to unlock this menu");
  EXPECT_EQ(TextAt("MenuUnlocked/MenuHolder/TitleHolder/Title"), "Lunch");
  EXPECT_FALSE(MenuSeen(lunch));
  MarkMenuSeen(lunch);
  EXPECT_EQ(engine.preferences().GetString("Lunch"), "y");
  FillMenuCard(*card, lunch);
  EXPECT_FALSE(Covered());
}

// The seen mark does not open a menu whose stars are short.
TEST_F(MenuCardTest, ASeenMenuLockedAgainIsCovered) {
  MarkMenuSeen(lunch);
  FillMenuCard(*card, lunch);
  EXPECT_TRUE(Covered());
}

}  // namespace
