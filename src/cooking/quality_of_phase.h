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
  /// What explains the grade, from the measurement it came from ("0.12 s early"); empty for a
  /// grade nothing measured (one given on the command line).
  std::string reason;

  friend bool operator==(const QualityOfPhase&, const QualityOfPhase&) = default;
};

}  // namespace bistro
