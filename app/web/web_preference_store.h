#pragma once

#include <string>
#include <vector>

#include "platform/prefs/change_tracking_store.h"

namespace bistro {

/// The page's progress store: the browser's local storage, one item per key
/// ("tiny-bistro/KEY" holding {"kind":"int"|"string","value":...}), the same keys and kinds as
/// the desktop's SQLite file. Every value is read at open; reads and writes work on memory and
/// Save writes the keys changed or deleted since the last save. A browser that refuses its
/// storage (private modes may) keeps progress in memory and every Save says so; under Node.js
/// progress lives in memory for the run, as in the engine's test store.
class WebPreferenceStore : public platform::ChangeTrackingStore {
 public:
  WebPreferenceStore();

  platform::Status Save() override;
  /// Warns of each stored item the game cannot read (a kind or value of a newer version; it
  /// stays in the storage). The store is made before the run's log listens, so the run calls
  /// this once it does.
  void ReportUnreadItems() const;

 private:
  std::vector<std::string> unreadKeys_;
};

}  // namespace bistro
