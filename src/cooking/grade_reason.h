#pragma once

#include <string>
#include <string_view>

#include "cooking/quality.h"

namespace bistro {

// A grade with the few words that tell the player why: both come from one measurement, so the
// words never disagree with the grade and never change it.

struct ExplainedGrade {
  Quality quality = Quality::Failed;
  /// "0.12 s early", "cut with 4.2 s left", "ran out of time"...
  std::string reason;
};

/// How an arrival's reason reads, early and late; "{}" stands for the seconds.
struct ArrivalWords {
  std::string_view early;
  std::string_view late;
};
/// A tap on a moving arrow or knob: "0.12 s early", "0.3 s late".
inline constexpr ArrivalWords kTapWords{"{} s early", "{} s late"};
/// A hold let go on a moving arrow: "let go 0.12 s too soon", "held 0.2 s too long".
inline constexpr ArrivalWords kHoldWords{"let go {} s too soon", "held {} s too long"};

inline constexpr const char* kRightOnTime = "right on time";
inline constexpr const char* kRanOutOfTime = "ran out of time";
inline constexpr const char* kPouredTooMuch = "poured too much";

/// Grades an arrival by tolerance (GradeByTolerance of its distance). `offset` is how far past
/// the goal the arrow or knob was when the player acted, as a fraction of one pass (negative:
/// not there yet); one pass takes `passSeconds`. The goal zone is `zoneWidth` times its usual
/// width, and the tolerances with it: the distance graded is the offset divided by it. The
/// reason gives the offset in seconds, early or late, to the hundredth; within the Perfect
/// tolerance, the band the grade itself calls Perfect, it is "right on time".
ExplainedGrade GradeArrival(float offset, float passSeconds, const ArrivalWords& words,
                            float zoneWidth = 1);

/// Grades by the time left (GradeByTime). The reason is `deed` with the seconds left, to the
/// tenth ("cut" gives "cut with 4.2 s left"), or "ran out of time" with no time left.
ExplainedGrade GradeTimeLeft(float timeLeft, float timeLimit, std::string_view deed);

/// Seconds with at most `decimals` decimals (rounded; zeros at the end dropped), with a point
/// whatever the locale: 0.30 gives "0.3", 2.0 gives "2".
std::string SecondsText(float seconds, int decimals);

}  // namespace bistro
