#pragma once

#include "platform/prefs/change_tracking_store.h"

namespace platform {

/// A store that lives only in memory, for tests: values last as long as the object and Save
/// always succeeds.
class MemoryPreferenceStore : public ChangeTrackingStore {
 public:
  Status Save() override {
    ForgetChanges();
    return Status::Ok();
  }
};

}  // namespace platform
