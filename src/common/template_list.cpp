/*
 * Rebuilds a list by cloning its first live entry, which must outlive the cloning.
 */
#include "common/template_list.h"

#include "platform/run/game_run.h"

namespace bistro {

std::vector<platform::ScreenObject*> ListEntries(const platform::ScreenObject& list) {
  std::vector<platform::ScreenObject*> entries;
  for (std::size_t i = 0; i < list.childCount(); ++i) {
    if (!list.child(i).destroyRequested()) entries.push_back(&list.child(i));
  }
  return entries;
}

void RebuildFromTemplate(
    platform::ScreenObject& list, std::size_t count,
    const std::function<void(platform::ScreenObject& entry, std::size_t index)>& fill) {
  const std::vector<platform::ScreenObject*> old = ListEntries(list);
  // Also protects the loop below, where size() - 1 would wrap around on an empty vector.
  if (old.empty()) return;
  platform::ScreenObject& entryTemplate = *old.front();
  // Stops before index 0, the template: of three entries, 2 and then 1 go.
  for (std::size_t i = old.size() - 1; i >= 1; --i) platform::Destroy(*old[i]);
  for (std::size_t index = 0; index < count; ++index) {
    fill(platform::ScreenObject::Clone(entryTemplate, list), index);
  }
  platform::Destroy(entryTemplate);
}

}  // namespace bistro
