#pragma once

#include "platform/device/feel.h"

namespace bistro {

/// Vibrates the phone through the browser's vibration call (navigator.vibrate), where the
/// browser has one: a short buzz for each moment of play, longer for a grade or a purchase
/// than for a cut or a landing.
class WebFeel : public platform::Feel {
 public:
  bool Available() const override;
  void Pulse(platform::FeelMoment moment) override;
};

}  // namespace bistro
