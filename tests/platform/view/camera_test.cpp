/*
 * Checks how the main camera's view maps between screen pixels and world points, with and without
 * a camera object in a scene. Screen z is the distance in front of the camera, which sits at z -10
 * here, so a screen z of 10 lands on world z 0. The view is fetched after the screen size and
 * scene are set, because the mapping depends on both.
 */
#include "platform/view/camera.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/view/screen.h"

namespace {

using platform::Camera;
using platform::CameraView;
using platform::Screen;
using platform::ScreenObject;
using platform::Vec3;

class CameraTest : public testing_support::EngineTest {};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, TheDefaultViewShowsTenWorldUnitsFromBottomToTopAroundTheOrigin) {
  engine.screen().SetSize(1080, 1920);
  const CameraView view = engine.cameras().Main();
  ExpectNear(view.ScreenToWorld({540, 960, 10}), {0, 0, 0});
  ExpectNear(view.ScreenToWorld({540, 1920, 10}), {0, 5, 0});
  // Half the height is 5, so half the width is 5 * 1080 / 1920 = 2.8125. Screen z 0 is the
  // camera's own depth.
  ExpectNear(view.ScreenToWorld({0, 0, 0}), {-2.8125f, -5, -10});
}

TEST_F(CameraTest, ScreenToWorldAndBackRoundTripsAtEveryScreenSize) {
  struct Case {
    int width, height;
    Vec3 screen;
  };
  // The last point lies outside its 640 by 960 screen, so a conversion that clamped to the screen
  // would fail.
  const Case cases[] = {
      {1080, 1920, {0, 0, 0}},       {1080, 1920, {123.5f, 1700, 100}},
      {720, 1280, {719, 1, 90}},     {1440, 2560, {1000, 2000, 5}},
      {1920, 1080, {1919, 1079, 0}}, {640, 960, {-50, 1100, 100}},
  };
  for (const Case& c : cases) {
    engine.screen().SetSize(c.width, c.height);
    const CameraView view = engine.cameras().Main();
    const Vec3 world = view.ScreenToWorld(c.screen);
    ExpectNear(view.WorldToScreen(world), c.screen);
    EXPECT_NEAR(view.ScreenToWorld({0, static_cast<float>(c.height), 0}).y -
                    view.ScreenToWorld({0, 0, 0}).y,
                10.0f, 1e-4f)
        << c.width << "x" << c.height;
  }
}

TEST_F(CameraTest, ACameraObjectMovesTheMainView) {
  engine.screen().SetSize(1080, 1920);
  LoadScene("S", [](platform::Scene& scene) {
    ScreenObject& object = scene.CreateRoot("Main Camera");
    object.transform().SetLocalPosition({3, -2, -10});
    object.Add<Camera>().viewHeight = 20;
  });
  const CameraView view = engine.cameras().Main();
  ExpectNear(view.ScreenToWorld({540, 960, 10}), {3, -2, 0});
  // Half of the view height 20 is 10, so the top edge is at -2 + 10 = 8.
  ExpectNear(view.ScreenToWorld({540, 1920, 10}), {3, 8, 0});
  ExpectNear(view.WorldToScreen({3, 8, 0}), {540, 1920, 10});
}

}  // namespace
