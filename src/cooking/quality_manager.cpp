/*
 * Condenses the shared list of grades in place and averages it. FinalQuality weighs each record
 * equally, so calling NormalizeQualities first makes repeated attempts at one phase count once.
 */
#include "cooking/quality_manager.h"

#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<QualityManager> kQualityManagerType("QualityManager");

namespace {

Quality Merged(Quality kept, Quality next) {
  // Only a later failure forces Failed: Perfect then Failed gives Failed, but Failed then Perfect
  // gives (1 + 5) / 2 = 3, Good.
  if (next == Quality::Failed) return Quality::Failed;
  return static_cast<Quality>((static_cast<int>(kept) + static_cast<int>(next)) / 2);
}

}  // namespace

void QualityManager::NormalizeQualities() {
  std::vector<QualityOfPhase> normalized;
  for (const QualityOfPhase& record : qualities.get()) {
    if (!normalized.empty() && normalized.back().phaseName == record.phaseName) {
      normalized.back().quality = Merged(normalized.back().quality, record.quality);
      normalized.back().reason = record.reason;
    } else {
      normalized.push_back(record);
    }
  }
  qualities.get() = std::move(normalized);
}

float QualityManager::FinalQuality() {
  const std::vector<QualityOfPhase>& records = qualities.get();
  if (records.empty()) return 0;
  int sum = 0;
  for (const QualityOfPhase& record : records) sum += static_cast<int>(record.quality);
  // Grades 5 and 4 average 4.5, giving 0.9.
  return static_cast<float>(sum) / static_cast<float>(records.size()) / 5.0f;
}

}  // namespace bistro
