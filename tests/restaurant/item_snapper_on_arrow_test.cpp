#include "restaurant/item_snapper_on_arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/ui/button.h"

namespace {

using bistro::ItemSnapperOnArrow;
using platform::Vec3;

constexpr float kOutside = 1000;

// A carousel over a row of items, its outside points at x = -1000 and x = 1000 of its object,
// the middle at its origin; shown (reset) and started once built.
class CarouselTest : public testing_support::EngineTest {
 protected:
  void Build(int items, int startIndex = 0) {
    platform::Scene& scene = LoadScene("Carousel");
    root = &scene.CreateRoot("Picker");
    root->SetActiveFlag(false);
    platform::ScreenObject& holder = root->CreateChild("Items");
    for (int i = 0; i < items; ++i) holder.CreateChild("Item" + std::to_string(i));
    carousel = &root->Add<ItemSnapperOnArrow>();
    carousel->itemsToSnapHolder = &holder;
    carousel->startIndex = startIndex;
    carousel->arrowLeft = &root->CreateChild("Left").Add<platform::Button>();
    carousel->arrowRight = &root->CreateChild("Right").Add<platform::Button>();
    carousel->leftOutSidePoint = &PointAt(-kOutside, "LeftOut");
    carousel->rightOutSidePoint = &PointAt(kOutside, "RightOut");
    Reopen();
    Frames(1);  // its start step, which resets it too
  }
  platform::ScreenObject& PointAt(float x, const char* name) {
    platform::ScreenObject& point = root->CreateChild(name);
    point.transform().SetLocalPosition({x, 0, 0});
    return point;
  }
  void Reopen() {
    root->SetActiveFlag(false);
    root->SetActiveFlag(true);
  }
  bool LeftShown() const { return root->Find("Left")->activeFlag(); }
  bool RightShown() const { return root->Find("Right")->activeFlag(); }
  float ItemX(int i) const {
    return root->Find("Items/Item" + std::to_string(i))->transform().position().x;
  }

  platform::ScreenObject* root = nullptr;
  ItemSnapperOnArrow* carousel = nullptr;
};

TEST_F(CarouselTest, ThreeItemsFromTheFirst) {
  Build(3);
  EXPECT_FALSE(LeftShown());
  EXPECT_TRUE(RightShown());
  EXPECT_EQ(ItemX(0), 0);
  EXPECT_EQ(ItemX(1), kOutside);
  carousel->GoRight();
  EXPECT_TRUE(LeftShown());
  EXPECT_TRUE(RightShown());
  carousel->GoRight();
  EXPECT_TRUE(LeftShown());
  EXPECT_FALSE(RightShown());
  carousel->GoLeft();
  EXPECT_EQ(carousel->currentIndex, 1);
  EXPECT_TRUE(RightShown());
}

// The arrows that cannot be used do nothing: no move starts and the arrows stay as they are.
TEST_F(CarouselTest, NoWayPastEitherEnd) {
  Build(3);
  carousel->GoLeft();
  EXPECT_EQ(carousel->currentIndex, 0);
  EXPECT_FALSE(LeftShown());
  Frames(1);
  EXPECT_EQ(ItemX(0), 0);
  carousel->GoRight();
  carousel->GoRight();
  carousel->GoRight();
  EXPECT_EQ(carousel->currentIndex, 2);
  EXPECT_FALSE(RightShown());
}

// Whoever watches the middle hears each item that comes there, by a reset or a move, and
// nothing from a press that has nowhere to go.
TEST_F(CarouselTest, TellsOfEveryItemThatComesToTheMiddle) {
  Build(3);
  std::vector<int> centred;
  carousel->onItemCentred.AddCallback([&] { centred.push_back(carousel->currentIndex); });
  carousel->GoLeft();
  carousel->GoRight();
  carousel->GoRight();
  carousel->GoRight();
  carousel->GoLeft();
  Reopen();
  EXPECT_EQ(centred, (std::vector<int>{1, 2, 1, 0}));
}

// Shown again after reaching the last item, it starts over with the way right open.
TEST_F(CarouselTest, AReopenAfterTheLastItemShowsTheRightArrowAgain) {
  Build(3);
  carousel->GoRight();
  carousel->GoRight();
  ASSERT_FALSE(RightShown());
  Frames(45);
  Reopen();
  EXPECT_EQ(carousel->currentIndex, 0);
  EXPECT_FALSE(LeftShown());
  EXPECT_TRUE(RightShown());
  EXPECT_EQ(ItemX(0), 0);
  EXPECT_EQ(ItemX(2), kOutside);
}

// Each arrow is shown exactly when there is an item on its side of the start.
struct StartCase {
  int items;
  int startIndex;
  bool left;
  bool right;
};

class CarouselStartTest : public CarouselTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CarouselStartTest, ArrowsFollowTheStartIndex) {
  Build(GetParam().items, GetParam().startIndex);
  EXPECT_EQ(LeftShown(), GetParam().left);
  EXPECT_EQ(RightShown(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarouselStartTest,
                         ::testing::Values(StartCase{3, 0, false, true},
                                           StartCase{3, 1, true, true},
                                           StartCase{3, 2, true, false},
                                           StartCase{1, 0, false, false}));

// Moves 0.1 s apart, each sliding for 41 frames: the fourth item ends in the middle and the
// others at the left point.
TEST_F(CarouselTest, ThreeMovesInARowEndOnTheFourthItem) {
  Build(4);
  for (int move = 0; move < 3; ++move) {
    carousel->GoRight();
    RunFor(0.1);
  }
  Frames(41);
  EXPECT_EQ(carousel->currentIndex, 3);
  EXPECT_NEAR(ItemX(3), 0, 0.01);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ItemX(i), -kOutside, 0.01);
}

}  // namespace
