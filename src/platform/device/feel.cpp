/*
 * Keeps one installed pointer per run and falls back to an object that does nothing, so callers
 * can pulse without checking for null.
 */
#include "platform/device/feel.h"

#include "platform/core/run_static.h"

namespace platform {

namespace {

class NoFeel : public Feel {
 public:
  bool Available() const override { return false; }
  void Pulse(FeelMoment) override {}
};

RunStatic<Feel*>& Installed() {
  static RunStatic<Feel*> installed{nullptr};
  return installed;
}

}  // namespace

Feel& Feel::Current() {
  static NoFeel none;
  Feel* installed = Installed();
  return installed != nullptr ? *installed : none;
}

void Feel::SetCurrent(Feel* feel) {
  Installed() = feel;
}

}  // namespace platform
