#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>

namespace soundgen {

/// A value over time in seconds: a pitch glide, a filter sweep or a gain envelope.
class Curve {
 public:
  /// A plain number stands for a curve that keeps that value, and any function of the time in
  /// seconds is a curve, so both can be passed where a curve is expected.
  Curve(double value) : at_([value](double) { return value; }) {}
  template <typename Function>
  requires std::invocable<Function, double> Curve(Function at) : at_(std::move(at)) {}

  double operator()(double seconds) const { return at_(seconds); }

 private:
  std::function<double(double)> at_;
};

/// Straight lines between (seconds, value) points; flat before the first and after the last.
Curve Line(std::initializer_list<std::pair<double, double>> points);

/// Starts at `from` and approaches `to` exponentially with the given time constant.
Curve Glide(double from, double to, double time_constant);

/// A struck envelope: rises linearly over `attack` seconds, then decays with time constant `ring`.
Curve Strike(double attack, double ring);

/// `base` with a slow sine wobble of relative `depth` at `hz`, like an uneven motor.
Curve Wobble(Curve base, double depth, double hz);

}  // namespace soundgen
