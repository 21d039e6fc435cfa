/*
 * Finds what a script command aims at and turns it into a screen point. TargetPoint passes a given
 * point through or looks its path up with FindFromSceneRoot, which goes through the roots of the
 * loaded scenes and walks down step by step. TextPoint searches the visible elements instead. A
 * failed search gives null or nullopt and describes itself in `problem`.
 */
#include "script/script_targets.h"

#include "platform/engine/engine.h"
#include "platform/input/tap_point.h"
#include "platform/ui/text.h"
#include "platform/ui/visible_elements.h"
#include "runner/quoted_value.h"

namespace bistro {

namespace {

// The child a step names: "#2" is the third child, counting every child, active or not; any
// other step is a child's name. A position past the last child sets `missing`.
platform::ScreenObject* ChildFor(const platform::ScreenObject& parent, std::string_view step,
                                 const std::string& parentPath, std::string& missing) {
  if (!step.starts_with('#')) return parent.FindChild(step);
  const std::optional<std::size_t> position = ChildPosition(step);
  if (!position) return nullptr;
  if (*position < parent.childCount()) return &parent.child(*position);
  // With two children under Holder, "Holder/#5" gives "Holder has 2 children, so no #5".
  missing = Shortened(parentPath) + " has " + std::to_string(parent.childCount()) +
            " children, so no " + Shortened(step);
  return nullptr;
}

// The object at `below`, a path of steps from `root`.
platform::ScreenObject* Walk(platform::ScreenObject& root, std::string_view below,
                             std::string& missing) {
  platform::ScreenObject* current = &root;
  std::string walked = root.name();
  while (!below.empty() && current) {
    const std::size_t slash = below.find('/');
    const std::string_view step = below.substr(0, slash);
    // `walked` still ends at the parent here, as the message about a missing position needs; the
    // step is added afterwards. A null child ends the loop.
    current = ChildFor(*current, step, walked, missing);
    walked += "/" + std::string(step);
    below = slash == std::string_view::npos ? std::string_view() : below.substr(slash + 1);
  }
  return current;
}

}  // namespace

platform::ScreenObject* FindFromSceneRoot(const std::string& path, std::string* problem) {
  const std::size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
  std::string missing;
  for (platform::Scene* scene : platform::Engine::Current().scenes().loadedScenes()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      platform::ScreenObject& root = scene->root(i);
      if (root.name() != rootName) continue;
      // A failed walk does not end the search: another root of the same name, in this scene or a
      // later one, may hold the path. `missing` keeps the last position that was past the end.
      if (platform::ScreenObject* found = Walk(root, below, missing)) return found;
    }
  }
  if (problem) {
    *problem = "expected an object at " + Shortened(path) + ", found none";
    if (!missing.empty()) *problem += " (" + missing + ")";
  }
  return nullptr;
}

std::optional<platform::Vec2> TargetPoint(const ScriptTarget& target, std::string& problem) {
  if (target.isPoint()) return platform::Vec2{target.x, target.y};
  platform::ScreenObject* object = FindFromSceneRoot(target.path, &problem);
  if (!object) return std::nullopt;
  return platform::ScreenCenterOf(*object);
}

std::optional<platform::Vec2> TextPoint(const std::string& text, std::string& problem) {
  const auto elements = platform::VisibleElementsInDrawOrder();
  // Later elements are drawn over earlier ones, so going backwards meets the topmost match first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    // Null for a graphic that is not a Text, which the next line passes over.
    auto* shown = dynamic_cast<platform::Text*>(it->graphic);
    if (shown && shown->text == text) return platform::ScreenCenterOf(shown->object());
  }
  problem = "expected a visible text " + Quoted(text) + ", found none";
  return std::nullopt;
}

}  // namespace bistro
