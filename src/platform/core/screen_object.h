#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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
  /// The first live component of the type (or of a type derived from it), or nullptr.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (component->Is<T>() && component->alive()) return As<T>(*component);
    }
    return nullptr;
  }
  /// The first live component of the role; the frame's direct handle, kept up to date as
  /// components are added and destroyed. Layout code narrows it (LayoutRect::Of).
  Component* frameComponent(FrameRole role) const {
    return frameComponents_[static_cast<std::size_t>(role) - 1];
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
  /// Engine use: something the layout of the object's top-level tree depends on has changed
  /// (a rectangle, a transform, an active flag, the children or components); the next layout
  /// pass lays that tree out again.
  void MarkLayoutChanged();
  /// Engine use: the object's own transform changed. Layout reads no transform but the one it
  /// fits a canvas with (a layout group keeps a child's move from its slot, see LayoutRect), so
  /// only an object with a canvas marks its tree; any other move, by code or by an animation,
  /// leaves every tree's layout as it was.
  void MarkTransformChanged();
  /// Engine use, on a top-level object: whether its tree needs laying out; clears the mark.
  bool TakeLayoutChanged() { return std::exchange(layoutChanged_, false); }

 private:
  // FirstActiveAndEnabledBelow once this object is known to be active in the tree: only the
  // children's own flags remain to be tested on the way down.
  template <class T>
  T* FirstEnabledInActiveBranch() const {
    for (const auto& component : components_) {
      if (component->Is<T>() && component->IsActiveAndEnabled()) return As<T>(*component);
    }
    for (const auto& child : children_) {
      if (!child->activeFlag()) continue;
      if (T* found = child->template FirstEnabledInActiveBranch<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(&component);
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  friend class Lifecycle;
  void Attach(std::unique_ptr<Component> component);
  /// Takes the component into this object's list without bringing it to life.
  void Own(std::unique_ptr<Component> component);
  /// Makes the component the handle of its role unless an earlier one holds it.
  void OfferFrameRole(Component& component);
  /// Points the frame's handles at the first live component of each role.
  void RefreshFrameComponents();
  static void NoteTreeChange();
  void MarkTreeDestroyed();
  static std::unique_ptr<ScreenObject> CopyTree(const ScreenObject& original, CloneMap& map);
  static void RemapTree(ScreenObject& copy, const CloneMap& map);

  std::string name_;
  bool activeFlag_ = true;
  bool live_ = false;
  bool destroyRequested_ = false;
  bool sceneHolder_ = false;
  bool layoutChanged_ = true;
  ScreenObject* parent_ = nullptr;
  std::vector<std::unique_ptr<ScreenObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::array<Component*, kFrameRoleCount> frameComponents_{};
  Transform transform_{*this};
};

}  // namespace platform
