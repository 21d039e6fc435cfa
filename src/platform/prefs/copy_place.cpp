#include "platform/prefs/copy_place.h"

#include "platform/core/run_static.h"

namespace platform {
namespace {

// The place of a run no frontend gave one (tests of the engine and the game).
class NoCopyPlace : public CopyPlace {
 public:
  Status Keep(CopyPurpose, std::string_view, std::string&) override {
    return Status::Error("this run has no place to keep copies");
  }
  bool Lists() const override { return true; }
};

RunStatic<CopyPlace*>& Installed() {
  static RunStatic<CopyPlace*> installed{nullptr};
  return installed;
}

}  // namespace

OpenedCopy CopyPlace::Open(const ListedCopy& copy) const {
  return {copy.name, Status::Error("this place cannot open copies"), {}};
}

CopyPlace& CopyPlace::Current() {
  static NoCopyPlace none;
  CopyPlace* installed = Installed();
  return installed != nullptr ? *installed : none;
}

void CopyPlace::SetCurrent(CopyPlace* place) {
  Installed() = place;
}

}  // namespace platform
