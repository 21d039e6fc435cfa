/*
 * Holds the current selection in one per-run Ref, which reads as null once the selected object is
 * destroyed.
 */
#include "platform/input/selection.h"

#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

RunStatic<Ref<ScreenObject>> selected{};

}  // namespace

ScreenObject* Selection::current() {
  return selected.get().get();
}

void Selection::Set(ScreenObject* object) {
  selected = Ref<ScreenObject>(object);
}

}  // namespace platform
