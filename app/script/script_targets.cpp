#include "script/script_targets.h"

#include "platform/engine/engine.h"
#include "platform/input/tap_point.h"
#include "platform/ui/text.h"
#include "platform/ui/visible_elements.h"

namespace bistro {

platform::ScreenObject* FindFromSceneRoot(const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
  for (platform::Scene* scene : platform::Engine::Current().scenes().loadedScenes()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      platform::ScreenObject& root = scene->root(i);
      if (root.name() != rootName) continue;
      if (platform::ScreenObject* found = root.Find(below)) return found;
    }
  }
  return nullptr;
}

std::optional<platform::Vec2> TargetPoint(const ScriptTarget& target, std::string& problem) {
  if (target.isPoint()) return platform::Vec2{target.x, target.y};
  platform::ScreenObject* object = FindFromSceneRoot(target.path);
  if (!object) {
    problem = "expected an object at " + target.path + ", found none";
    return std::nullopt;
  }
  return platform::ScreenCenterOf(*object);
}

std::optional<platform::Vec2> TextPoint(const std::string& text, std::string& problem) {
  const auto elements = platform::VisibleElementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    auto* shown = dynamic_cast<platform::Text*>(it->graphic);
    if (shown && shown->text == text) return platform::ScreenCenterOf(shown->object());
  }
  problem = "expected a visible text \"" + text + "\", found none";
  return std::nullopt;
}

}  // namespace bistro
