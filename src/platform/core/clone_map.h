#pragma once

#include <unordered_map>

#include "platform/core/ref.h"

namespace platform {

class ScreenObject;
class Component;

/// Pairs each object and component of a cloned tree with its copy, so references that pointed
/// inside the original can be pointed at the copy.
class CloneMap {
 public:
  void Add(const Living& original, Living& copy) { copies_[&original] = &copy; }

  /// The copy of `ref`'s target when it lies inside the cloned tree, else `ref` unchanged.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    if (!ref) return ref;
    auto found = copies_.find(ref.get());
    return found == copies_.end() ? ref : Ref<T>(dynamic_cast<T*>(found->second));
  }

 private:
  std::unordered_map<const Living*, Living*> copies_;
};

/// Points a component's authored references at the copies after a clone. The content registry
/// installs it: the reference fields (Ref, GameEvent) a component type declares are what follows
/// a clone, and components have no remapping code of their own.
using AuthoredRemap = void (*)(Component& component, const CloneMap& map);
void SetAuthoredRemap(AuthoredRemap remap);

}  // namespace platform
