/*
 * Lets a star fly to a marker and checks, frame by frame, when it arrives and where. SetUp builds
 * a scene holding both and hands the marker to the flight as its end point; the tests then start
 * flights and compare the two positions exactly.
 */
#include "data/star_fly_to_point.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using platform::Vec3;

class StarFlyToPointTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    platform::Scene& scene = LoadScene("EndGameScreen", [](platform::Scene& s) {
      platform::ScreenObject& canvas = s.CreateRoot("Canvas");
      canvas.CreateChild("Marker").transform().SetPosition({3.3f, 7.1f, 0});
      canvas.CreateChild("Star").Add<bistro::StarFlyToPoint>();
    });
    marker = scene.FindRoot("Canvas")->Find("Marker");
    star = scene.FindRoot("Canvas")->Find("Star");
    flight = star->Find<bistro::StarFlyToPoint>();
    flight->endPoint = marker;
  }

  Vec3 StarPosition() const { return star->transform().position(); }

  platform::ScreenObject* marker = nullptr;
  platform::ScreenObject* star = nullptr;
  bistro::StarFlyToPoint* flight = nullptr;
};

// Each 0.01 s wait lasts one frame of 1/60 s, so a frame is a step.
TEST_F(StarFlyToPointTest, AFlightTakesTwentyStepsAndEndsOnTheEndPoint) {
  flight->Fly();
  Frames(19);
  EXPECT_NE(StarPosition(), marker->transform().position());
  Frames(1);
  EXPECT_EQ(StarPosition(), marker->transform().position());
}

TEST_F(StarFlyToPointTest, TwoFlightsEndOnTheEndPointWhereverItHasMoved) {
  flight->Fly();
  Frames(8);
  // Begins eight steps into the first flight. The marker moves only after both calls, so the star
  // can match it only if the end point is read during the flight.
  flight->Fly();
  marker->transform().SetPosition({-1.7f, 2.9f, 0});
  Frames(30);
  EXPECT_EQ(StarPosition(), marker->transform().position());
}

}  // namespace
