#pragma once

#include "platform/core/run_static.h"

namespace platform {

/// How the simulated advertising networks behave in a headless run: whether a rewarded video
/// is ready and how a shown advertisement ends. Scripts set it; every run starts with no video
/// ready and advertisements that play to the end.
struct AdSimulation {
  enum class Outcome { Finish, Skip, Fail };

  static inline RunStatic<bool> videoReady{false};
  static inline RunStatic<Outcome> outcome{Outcome::Finish};

  AdSimulation() = delete;
};

}  // namespace platform
