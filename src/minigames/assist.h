#pragma once

namespace bistro {

/// How the assist setting eases the mini-games' instruments. Every game reads its factors from
/// here, once as its phase starts; the grading rules stay the same and grade the easier
/// measurement.
struct AssistFactors {
  /// The speed of the arrows and the knob: a pass or a turn takes 1 / speed times as long.
  float speed = 1;
  /// The width of every goal zone; a distance from the goal is graded after dividing it by
  /// this, so the tolerances keep matching the zone's bands.
  float zoneWidth = 1;
  /// The length of the countdown bars, the time the time-graded games allow and grade by.
  float countdown = 1;

  /// How long an arrow's pass or the knob's turn of `seconds` unassisted takes.
  float PassSeconds(float seconds) const { return seconds / speed; }
  /// How long a countdown of `seconds` unassisted runs.
  float CountdownSeconds(float seconds) const { return seconds * countdown; }
};

/// Unassisted play.
inline constexpr AssistFactors kUnassisted{};
/// Assist on: arrows and knob 25 % slower, goal zones 50 % wider, countdowns 25 % longer.
inline constexpr AssistFactors kAssisted{.speed = 0.75f, .zoneWidth = 1.5f, .countdown = 1.25f};

/// The factors of the assist setting as it stands now.
const AssistFactors& CurrentAssist();

}  // namespace bistro
