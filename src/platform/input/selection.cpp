/*
 * Replaces the selected reference; a null object empties it, as Clear does.
 */
#include "platform/input/selection.h"

#include "platform/core/screen_object.h"

namespace platform {

void Selection::Set(ScreenObject* object) {
  selected_ = Ref<ScreenObject>(object);
}

}  // namespace platform
