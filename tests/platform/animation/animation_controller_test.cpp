/*
 * Plays small definitions, built in code, on a live scene and checks what their clips do to the
 * object. Each test loads its definition through LoadAnimated, which puts the controller on
 * "Dish", then sets parameters or plays states by hand, lets frames or seconds pass and reads back
 * the state name, the transforms or the swatch. The steps within a test build on each other, so
 * playback times add up from one check to the next.
 */
#include "platform/animation/animation_controller.h"

#include <memory>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "platform/log/debug_log.h"

namespace {

using animation_test::AnimationTest;
using animation_test::Clip;
using animation_test::Track;
using platform::AnimationController;
using platform::ConditionKind;
using platform::ControllerDefinition;
using platform::ParameterKind;
using platform::TrackProperty;

// Absolute margin for interpolated values: on a track that moves 1 unit in 1 s it allows a time
// error of about a millisecond.
constexpr float kNear = 1e-3f;

/// "Idle" until the trigger "Start", then "Grow": the body's scale goes from 1 to 2 in 1 s.
std::shared_ptr<const ControllerDefinition> GrowOnStart() {
  ControllerDefinition definition;
  definition.parameters = {{"Start", ParameterKind::Trigger}};
  // The controller starts in the first state listed, which the tests rely on when they expect
  // "Idle" before any trigger.
  definition.states = {
      {"Idle", nullptr},
      {"Grow",
       Clip("grow", 1, {Track("Body", TrackProperty::Scale, {{0, {1, 1, 1}}, {1, {2, 2, 2}}})})},
  };
  definition.transitions = {{"Idle", "Grow", {{"Start", ConditionKind::IsSet}}}};
  return std::make_shared<const ControllerDefinition>(std::move(definition));
}

/// A panel driven by "IsOpen": it shows its body and fades it in over 0.25 s when opened, and
/// fades it out and hides it when closed, coming to rest in "Closed" once the clip has ended.
std::shared_ptr<const ControllerDefinition> Panel() {
  using TP = TrackProperty;
  auto open = Clip(
      "open", 0.25f,
      {Track("Body", TP::Active, {{0, {1}}}), Track("Body", TP::Alpha, {{0, {0}}, {0.25f, {1}}}),
       Track("Body", TP::Scale, {{0, {0.5f, 0.5f, 1}}, {0.25f, {1, 1, 1}}})});
  // An active track holds each key until the next instead of blending, so the body stays visible
  // through the whole fade and is hidden only at 0.25 s.
  auto close = Clip("close", 0.25f,
                    {Track("Body", TP::Alpha, {{0, {1}}, {0.25f, {0}}}),
                     Track("Body", TP::Active, {{0, {1}}, {0.25f, {0}}})});
  ControllerDefinition definition;
  definition.parameters = {{"IsOpen", ParameterKind::Bool}};
  // "Closed" has no clip, so what the closing clip wrote last, inactive with alpha 0, stays as it
  // is.
  definition.states = {{"Closed", nullptr}, {"Open", open}, {"Closing", close}};
  definition.transitions = {
      {"Closed", "Open", {{"IsOpen", ConditionKind::IsSet}}},
      {"Closing", "Open", {{"IsOpen", ConditionKind::IsSet}}},
      {"Open", "Closing", {{"IsOpen", ConditionKind::IsNotSet}}},
      {"Closing", "Closed", {}, /*hasExitTime=*/true},
  };
  return std::make_shared<const ControllerDefinition>(std::move(definition));
}

TEST_F(AnimationTest, ATriggerMovesToItsStateAndTheClipDrivesThePropertyOverTime) {
  AnimationController& controller = LoadAnimated(GrowOnStart());
  Frames(5);
  EXPECT_EQ(controller.stateName(), "Idle");

  controller.FireTrigger("Start");
  // One frame enters "Grow" but leaves the clip at its start, so the scale still reads 1; half a
  // second later it is 1 + 0.5 = 1.5.
  Frames(1);
  EXPECT_EQ(controller.stateName(), "Grow");
  EXPECT_NEAR(body().transform().localScale().x, 1, kNear);

  RunFor(0.5);
  EXPECT_NEAR(body().transform().localScale().x, 1.5f, kNear);
  RunFor(1);
  EXPECT_NEAR(body().transform().localScale().y, 2, kNear);  // the clip holds its last picture
  EXPECT_EQ(controller.stateName(), "Grow");
}

TEST_F(AnimationTest, IsOpenOpensAndClosesAPanel) {
  AnimationController& controller = LoadAnimated(Panel());
  // Hidden by hand, because "Closed" has no clip to do it; the opening clip's active track must
  // bring the body back.
  body().SetActiveFlag(false);

  controller.SetBoolParameter("IsOpen", true);
  // 0.1 s of a 0.25 s fade gives an alpha near 0.4, and the bounds leave room for a frame either
  // way.
  RunFor(0.1);
  EXPECT_TRUE(body().activeFlag());
  EXPECT_GT(swatch().color.a, 0.3f);
  EXPECT_LT(swatch().color.a, 0.5f);
  RunFor(0.3);
  EXPECT_EQ(controller.stateName(), "Open");
  EXPECT_NEAR(swatch().color.a, 1, kNear);
  EXPECT_NEAR(body().transform().localScale().x, 1, kNear);

  controller.SetBoolParameter("IsOpen", false);
  RunFor(0.1);
  EXPECT_EQ(controller.stateName(), "Closing");
  EXPECT_TRUE(body().activeFlag());
  // The 0.4 s since closing outlasts the 0.25 s clip, so the exit-time transition has led on to
  // "Closed".
  RunFor(0.3);
  EXPECT_EQ(controller.stateName(), "Closed");
  EXPECT_FALSE(body().activeFlag());
  EXPECT_NEAR(swatch().color.a, 0, kNear);
}

TEST_F(AnimationTest, SpeedZeroHoldsTheStateShownAtANormalisedTime) {
  ControllerDefinition definition;
  // An empty track path means the controller's own object. At normalised time t the tracks give x
  // = 10t and fill = t.
  definition.states = {
      {"Kneading", Clip("knead", 2,
                        {Track("", TrackProperty::Position, {{0, {0}}, {2, {10}}}),
                         Track("Body", TrackProperty::Fill, {{0, {0}}, {2, {1}}})})}};
  AnimationController& controller =
      LoadAnimated(std::make_shared<const ControllerDefinition>(std::move(definition)));
  controller.speed = 0;

  // At speed 0 the second that follows adds nothing: the state stays at 0.25 of its 2 s, which
  // gives x 2.5 and fill 0.25.
  controller.PlayState("Kneading", 0.25f);
  RunFor(1);
  EXPECT_NEAR(dish->transform().localPosition().x, 2.5f, kNear);
  EXPECT_NEAR(swatch().fill, 0.25f, kNear);
  EXPECT_NEAR(controller.normalizedTime(), 0.25f, kNear);

  // Playing the state that is already current still moves it to the new time.
  controller.PlayState("Kneading", 0.5f);
  Frames(1);
  EXPECT_NEAR(dish->transform().localPosition().x, 5, kNear);
  EXPECT_EQ(controller.currentClip()->length, 2);
}

TEST_F(AnimationTest, ADisabledControllerKeepsItsPictureAndGoesOnFromThere) {
  AnimationController& controller = LoadAnimated(GrowOnStart());
  controller.FireTrigger("Start");
  RunFor(0.25);
  controller.SetEnabled(false);
  const float held = body().transform().localScale().x;
  RunFor(0.5);
  EXPECT_EQ(body().transform().localScale().x, held);

  controller.SetEnabled(true);
  // Time spent disabled is not made up: the scale grows by 0.25 for the enabled quarter second,
  // not by 0.75.
  RunFor(0.25);
  EXPECT_NEAR(body().transform().localScale().x, held + 0.25f, kNear);
}

TEST_F(AnimationTest, TransitionsFromAnyStateFollowAnIntWithoutRestartingTheirState) {
  auto loop =
      Clip("wobble", 1, {Track("", TrackProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 90}}})},
           /*loop=*/true);
  ControllerDefinition definition;
  definition.parameters = {{"Counter", ParameterKind::Int}};
  definition.states = {{"Rest", nullptr}, {"One", loop}, {"Two", loop}};
  // An empty source name lets a transition start from any state, its own target included. The
  // condition for "One" stays true while "One" plays, so it must not enter that state again each
  // frame.
  definition.transitions = {{"", "One", {{"Counter", ConditionKind::Equals, 1}}},
                            {"", "Two", {{"Counter", ConditionKind::Greater, 1}}}};
  AnimationController& controller =
      LoadAnimated(std::make_shared<const ControllerDefinition>(std::move(definition)));

  // An int that was never set reads 0, so this makes it 1.
  controller.SetIntParameter("Counter", controller.IntParameter("Counter") + 1);
  RunFor(1.5);
  EXPECT_EQ(controller.stateName(), "One");
  EXPECT_NEAR(controller.normalizedTime(), 1.5f, 0.02f);  // looping on, not entered again
  // 1.5 s into a 1 s loop is halfway through the second round, hence 45 of 90 degrees.
  EXPECT_NEAR(dish->transform().localRotationDegrees().z, 45, 2);

  controller.SetIntParameter("Counter", 2);
  Frames(1);
  EXPECT_EQ(controller.stateName(), "Two");
}

TEST_F(AnimationTest, NamesTheDefinitionLacksAreWarnedAboutAndChangeNothing) {
  AnimationController& controller = LoadAnimated(GrowOnStart());
  platform::ScopedLogCapture log;
  // Parameters are looked up by name and kind together, so "Start" exists as a trigger and is
  // still missing as a bool.
  controller.FireTrigger("Begin");
  controller.SetBoolParameter("Start", true);  // a trigger, not a bool
  controller.PlayState("Shrink");
  Frames(2);
  EXPECT_EQ(controller.stateName(), "Idle");
  EXPECT_TRUE(log.Contains("has no trigger \"Begin\"", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("has no bool \"Start\"", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("has no state \"Shrink\"", platform::LogLevel::Warning));
}

}  // namespace
