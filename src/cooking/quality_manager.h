#pragma once

#include <vector>

#include "cooking/quality_of_phase.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace bistro {

/// The grades of the cooking under way and the tolerances the mini-games grade by. Everything
/// is static and shared by every scene; the component itself does nothing.
class QualityManager : public platform::ComponentOf<QualityManager> {
 public:
  /// The largest distances from the goal graded Perfect, Great, Good and OK.
  static inline platform::RunStatic<float> PerfectTolerance{0.05f};
  static inline platform::RunStatic<float> GreatTolerance{0.12f};
  static inline platform::RunStatic<float> GoodTolerance{0.18f};
  static inline platform::RunStatic<float> OKTolerance{0.24f};
  /// The records of the current cooking, in the order the mini-games appended them.
  static inline platform::RunStatic<std::vector<QualityOfPhase>> qualities{};

  /// Merges every run of consecutive records of one phase into its first record: a running
  /// mean of the grades (halves dropped), or Failed when a later record of the run failed; the
  /// merged record keeps the reason of the run's last record.
  static void NormalizeQualities();
  /// The mean grade as a fraction of Perfect, in single precision; 0 with no records.
  static float FinalQuality();
};

}  // namespace bistro
