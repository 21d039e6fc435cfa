#pragma once

#include <string>

#include "cooking/quality.h"

namespace bistro {

/// One graded attempt of a cooking step.
struct QualityOfPhase {
  Quality quality = Quality::Failed;
  /// The mini-game's display name (phase_names.h): the end screen's row label and the key by
  /// which consecutive records merge.
  std::string phaseName;

  friend bool operator==(const QualityOfPhase&, const QualityOfPhase&) = default;
};

}  // namespace bistro
