#pragma once

#include <vector>

#include "platform/device/feel.h"

namespace testing_support {

/// A device that can be felt, keeping every pulse it is asked for; installed while it lives.
class RecordingFeel : public platform::Feel {
 public:
  RecordingFeel() { SetCurrent(this); }
  ~RecordingFeel() override { SetCurrent(nullptr); }
  RecordingFeel(const RecordingFeel&) = delete;
  RecordingFeel& operator=(const RecordingFeel&) = delete;

  bool Available() const override { return true; }
  void Pulse(platform::FeelMoment moment) override { pulses.push_back(moment); }

  std::vector<platform::FeelMoment> pulses;
};

}  // namespace testing_support
