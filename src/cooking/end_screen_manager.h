#pragma once

#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The end screen of a cooking. For now it holds the cooking's failure flag only.
class EndScreenManager : public platform::ComponentOf<EndScreenManager> {
 public:
  /// The cooking has failed: the mini-games set it, the restaurant clears it as it starts, and
  /// the end screen shows the failed dish when it is set.
  static inline platform::RunStatic<bool> failed{false};
};

}  // namespace bistro
