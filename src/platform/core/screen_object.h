#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/component.h"
#include "platform/core/lifecycle.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

/// A node of the scene tree: a name, an active flag, a transform, components and ordered
/// children. Objects are owned by their parent (top-level objects by their scene) and are
/// destroyed through Destroy, which takes effect at the end of the frame.
class ScreenObject : public Living {
 public:
  explicit ScreenObject(std::string name);
  ~ScreenObject() override;
  ScreenObject(const ScreenObject&) = delete;
  ScreenObject& operator=(const ScreenObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeFlag() const { return activeFlag_; }
  /// Active when it and every parent are active.
  bool activeInTree() const;
  /// Changes the own flag; enable or disable steps run at once below it where that changes.
  void SetActiveFlag(bool active);

  /// The parent object; nullptr for a top-level object of a scene.
  ScreenObject* parent() const;
  std::size_t childCount() const { return children_.size(); }
  ScreenObject& child(std::size_t index) const { return *children_.at(index); }
  int childIndex() const;
  void MoveToChildIndex(int index);
  /// Moves the object to the end of another parent's children, keeping its local placement.
  void SetParent(ScreenObject& newParent);

  /// The object at a slash-separated path of child names below this one ("A/B/C"), inactive
  /// ones included; nullptr when a step is missing. The empty path is this object.
  ScreenObject* Find(std::string_view path) const;
  ScreenObject* FindChild(std::string_view name) const;

  /// Appends a new, empty child.
  ScreenObject& CreateChild(std::string name);

  /// Adds a component; on an object in a loaded scene its creation and enable steps run at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && found->alive()) return found;
    }
    return nullptr;
  }
  /// The first active and enabled component of the type on this object or below it, in tree
  /// order; nullptr when there is none.
  template <class T>
  T* FirstActiveAndEnabledBelow() const {
    return activeInTree() ? FirstEnabledInActiveBranch<T>() : nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// True while the object belongs to a loaded scene (not to one being built).
  bool live() const { return live_; }
  /// True from Destroy until the destroy takes effect.
  bool destroyRequested() const { return destroyRequested_; }

  /// Copies `original` with everything on it and appends the copy as the last child of
  /// `parent`. References inside the copied tree point at the copies. In a loaded scene the
  /// copy's creation and enable steps run at once.
  static ScreenObject& Clone(const ScreenObject& original, ScreenObject& parent);

  /// A top-level holder for a scene's objects; engine use only.
  static std::unique_ptr<ScreenObject> MakeSceneHolder(std::string sceneName);
  /// Engine use: marks the tree as belonging to a loaded scene or not.
  void SetLive(bool live);
  /// Engine use: the deferred destroy has been asked for.
  void MarkDestroyRequested() { destroyRequested_ = true; }
  /// Engine use: takes the object out of its parent and frees it; `this` is gone afterwards.
  void RemoveFromParent();
  /// Engine use: takes a child out of this object without destroying it.
  std::unique_ptr<ScreenObject> Detach(const ScreenObject& child);
  /// Engine use: appends an object as the last child.
  ScreenObject& Adopt(std::unique_ptr<ScreenObject> child);
  /// Engine use: removes a destroyed component.
  void RemoveComponent(const Component& component);

 private:
  // FirstActiveAndEnabledBelow once this object is known to be active in the tree: only the
  // children's own flags remain to be tested on the way down.
  template <class T>
  T* FirstEnabledInActiveBranch() const {
    for (const auto& component : components_) {
      auto* found = dynamic_cast<T*>(component.get());
      if (found && found->IsActiveAndEnabled()) return found;
    }
    for (const auto& child : children_) {
      if (!child->activeFlag()) continue;
      if (T* found = child->template FirstEnabledInActiveBranch<T>()) return found;
    }
    return nullptr;
  }

  friend class Lifecycle;
  void Attach(std::unique_ptr<Component> component);
  void MarkTreeDestroyed();
  static std::unique_ptr<ScreenObject> CopyTree(const ScreenObject& original, CloneMap& map);
  static void RemapTree(ScreenObject& copy, const CloneMap& map);

  std::string name_;
  bool activeFlag_ = true;
  bool live_ = false;
  bool destroyRequested_ = false;
  bool sceneHolder_ = false;
  ScreenObject* parent_ = nullptr;
  std::vector<std::unique_ptr<ScreenObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace platform
