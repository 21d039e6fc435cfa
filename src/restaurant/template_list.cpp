/*
 * Rebuilds a list by cloning its first child once per item, then removing that child along with
 * the older entries.
 */
#include "restaurant/template_list.h"

#include "platform/run/game_run.h"

namespace bistro {

void RebuildFromTemplate(
    platform::ScreenObject& list, std::size_t count,
    const std::function<void(platform::ScreenObject& entry, std::size_t index)>& fill) {
  if (list.childCount() == 0) return;
  // The return above keeps childCount() - 1 from wrapping; with one child the loop is skipped.
  for (std::size_t i = list.childCount() - 1; i >= 1; --i) platform::Destroy(list.child(i));
  platform::ScreenObject& entryTemplate = list.child(0);
  for (std::size_t index = 0; index < count; ++index) {
    fill(platform::ScreenObject::Clone(entryTemplate, list), index);
  }
  platform::Destroy(entryTemplate);
}

}  // namespace bistro
