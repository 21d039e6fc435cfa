/*
 * Builds the time-dependent values that drive gains, pitches and cutoffs. Each function returns a
 * closure holding its own copies of the parameters, so a curve can outlive the call that made it.
 */
#include "curve.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

// Points must be non-empty and in ascending time. From (0, 140) to (0.5, 260), time 0.25 is
// halfway and gives 200.
Curve Line(std::initializer_list<std::pair<double, double>> points) {
  std::vector<std::pair<double, double>> knots(points);
  return [knots](double seconds) {
    if (seconds <= knots.front().first) return knots.front().second;
    for (std::size_t i = 1; i < knots.size(); ++i) {
      const auto& [end_time, end_value] = knots[i];
      // Passing over knots already reached also means two knots at the same time make a jump, not
      // a division by zero.
      if (seconds >= end_time) continue;
      const auto& [start_time, start_value] = knots[i - 1];
      const double progress = (seconds - start_time) / (end_time - start_time);
      return start_value + (end_value - start_value) * progress;
    }
    return knots.back().second;
  };
}

Curve Glide(double from, double to, double time_constant) {
  return [=](double seconds) { return to + (from - to) * std::exp(-seconds / time_constant); };
}

Curve Strike(double attack, double ring) {
  return [=](double seconds) {
    // With an attack of 0 this branch is not taken for times from 0 on, so nothing is divided by
    // zero.
    if (seconds < attack) return seconds / attack;
    return std::exp(-(seconds - attack) / ring);
  };
}

Curve Wobble(Curve base, double depth, double hz) {
  return [base = std::move(base), depth, hz](double seconds) {
    return base(seconds) * (1.0 + depth * std::sin(2.0 * std::numbers::pi * hz * seconds));
  };
}

}  // namespace soundgen
