#include "platform/prefs/copy_place.h"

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

}  // namespace

OpenedCopy CopyPlace::Open(const ListedCopy& copy) const {
  return {copy.name, Status::Error("this place cannot open copies"), {}};
}

CopyPlace& CopyPlace::None() {
  static NoCopyPlace none;
  return none;
}

}  // namespace platform
