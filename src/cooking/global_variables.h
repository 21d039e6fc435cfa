#pragma once

#include "data/dish.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Which dish is being cooked and which of its phases is playing, kept across the scenes of a
/// cooking. Everything is static; the component itself does nothing.
class GlobalVariables : public platform::ComponentOf<GlobalVariables> {
 public:
  /// The dish being cooked, a record of the catalogue; it stays set after the cooking ends.
  static inline platform::RunStatic<Dish*> dishInCreation{nullptr};
  /// The phase being played; after the last phase it equals the number of phases.
  static inline platform::RunStatic<int> creationPhaseIndex{0};
  /// Some phase of the cooking was played with assist on: the end screen marks the dish so.
  static inline platform::RunStatic<bool> assisted{false};
  /// The restaurant tutorial has been completed during this run.
  static inline platform::RunStatic<bool> tutorialDone{false};
};

}  // namespace bistro
