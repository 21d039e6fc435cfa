#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "platform/core/math.h"
#include "runner/game_session.h"

namespace bistro {

/// The player the game's fairness is judged against: a person who knows the game and plays
/// with one finger. Every stroke goes through the pointer input path, one frame at a time,
/// with the person's timings. Without a jitter seed it plays its best (every aimed moment and
/// point exact); with one, each jitter is drawn uniformly from its range, so a run repeats.
class ModelPlayer {
 public:
  /// From a scene or popup fully shown to the first action on it.
  static constexpr double kFirstAction = 0.5;
  /// From a cue that appears (an arrow starts, a line shows) to the action it asks for.
  static constexpr double kReaction = 0.3;
  /// How far an aimed moment (a release, a tap on a moment seen coming) may miss, either way.
  static constexpr double kMomentJitter = 0.05;
  /// How long the finger stays down for a tap.
  static constexpr double kTapDown = 0.1;
  /// The finger is down this long before a swipe or drag starts to move.
  static constexpr double kDownBeforeMove = 0.05;
  /// The fastest swipe or drag, in screen heights per second.
  static constexpr double kHeightsPerSecond = 1.5;
  /// The least time from one stroke's end to the next stroke.
  static constexpr double kBetweenStrokes = 0.15;
  /// How far from the point aimed at a touch may land, as a fraction of the screen's width.
  static constexpr double kAimFraction = 0.02;

  ModelPlayer(GameSession& session, std::optional<std::uint32_t> jitterSeed);

  /// Seconds of game time.
  double now() const;
  double frameStep() const { return kFrameStep; }
  /// Plays one frame.
  void Frame();
  void Wait(double seconds);
  /// Plays frames until `seen` holds (checked after each frame, and once before); false when
  /// `timeout` seconds passed first.
  bool WaitFor(const std::function<bool()>& seen, double timeout);
  /// Plays frames until what `look` reads has stayed the same for `still` seconds (a counter
  /// done counting, a bar done filling), at most `timeout` seconds; returns the last reading.
  template <typename T>
  T WaitUntilStill(const std::function<T()>& look, double still, double timeout) {
    T seen = look();
    double since = now();
    WaitFor(
        [&] {
          if (T next = look(); next != seen) {
            seen = std::move(next);
            since = now();
          }
          return now() - since >= still;
        },
        timeout);
    return seen;
  }

  /// A tap: the finger down on the point (aimed), up kTapDown later.
  void Tap(platform::Vec2 point);
  /// A straight stroke from one point to the other at the fastest speed, released at the end.
  void Swipe(platform::Vec2 from, platform::Vec2 to);

  // The pieces of strokes for the games that time them.
  /// The finger down on the point, aimed, after the pause between strokes.
  void Down(platform::Vec2 point);
  /// Moves the finger that is down to the point (aimed) in a straight line at the fastest speed.
  void MoveTo(platform::Vec2 point);
  /// Lifts the finger where it is.
  void Up();
  /// The finger down the moment `moment` (game time, asked again after each frame, as the
  /// player keeps watching) comes, missing it by a moment jitter.
  void DownOnMoment(platform::Vec2 point, const std::function<double()>& moment);
  /// The same for lifting the finger.
  void UpOnMoment(const std::function<double()>& moment);
  /// A tap whose finger lands on the moment.
  void TapOnMoment(platform::Vec2 point, const std::function<double()>& moment);
  /// Lifts the finger of a tap once it has been down kTapDown.
  void LiftAfterTap();

  bool fingerDown() const { return down_; }
  platform::Vec2 finger() const { return finger_; }

 private:
  static constexpr float kFrameStep = 1.0f / 60.0f;
  static constexpr int kFinger = 0;
  /// A moment that does not come within this long is acted on all the same.
  static constexpr double kLongestWatch = 30;

  /// The point a touch aimed at `point` lands on.
  platform::Vec2 Aim(platform::Vec2 point);
  double MomentMiss();
  void Lift();
  /// Plays frames until the frame nearest the moment has been shown.
  void WaitForMoment(const std::function<double()>& moment, double miss);
  void WaitUntil(double time);

  GameSession& session_;
  std::optional<std::mt19937> jitter_;
  bool down_ = false;
  platform::Vec2 finger_;
  double downAt_ = 0;
  double upAt_ = -1;
};

}  // namespace bistro
