/*
 * Builds and edits the scene tree. Each parent owns its children and components through
 * unique_ptr, so moving an object means passing its owner from Detach to Adopt, and dropping that
 * owner frees the whole subtree. Structural edits bump the bound tree version and mark layout as
 * changed, while Lifecycle runs the components' steps once the links and flags are in place. A
 * scene's holder is the real parent_ of the top-level objects; parent() hides it, but activeInTree
 * still counts its flag.
 */
#include "platform/core/screen_object.h"

#include <algorithm>

#include "platform/core/invariant.h"
#include "platform/core/tree_counters.h"

namespace platform {
void ScreenObject::NoteTreeChange() {
  if (TreeCounters* counters = TreeCounters::Bound()) ++counters->treeVersion;
}

ScreenObject::ScreenObject(std::string name) : name_(std::move(name)) {}

ScreenObject::~ScreenObject() {
  // Components go first: their destructors may still look at the object.
  components_.clear();
  // These raw pointers refer to the components just freed, so they are nulled before the children,
  // which still point here, are destroyed.
  frameComponents_.fill(nullptr);
  children_.clear();
}

bool ScreenObject::activeInTree() const {
  for (const ScreenObject* object = this; object; object = object->parent_) {
    if (!object->activeFlag_) return false;
  }
  return true;
}

void ScreenObject::SetActiveFlag(bool active) {
  if (activeFlag_ == active) return;
  activeFlag_ = active;
  MarkLayoutChanged();
  Lifecycle::RefreshTree(*this);
}

ScreenObject* ScreenObject::parent() const {
  return parent_ && !parent_->sceneHolder_ ? parent_ : nullptr;
}

int ScreenObject::childIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<int>(it - siblings.begin());
}

void ScreenObject::MoveToChildIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = childIndex();
  // The target is the final index, counted after the object is taken out: moving A to 2 in A, B,
  // C, D leaves B, C, D, then gives B, C, A, D. The clamp keeps the insert in range, as the last
  // index equals the shortened list's end.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  NoteTreeChange();
  MarkLayoutChanged();
  auto moved = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(moved));
}

void ScreenObject::SetParent(ScreenObject& newParent) {
  if (!CheckInvariant(parent_ != nullptr, "SetParent on an object without a parent")) return;
  // The walk starts at newParent itself, so it refuses both the object and its descendants. It
  // must come before Detach: linking the object below itself would make a cycle of owners.
  for (const ScreenObject* p = &newParent; p; p = p->parent_) {
    if (!CheckInvariant(p != this, "SetParent would put an object below itself")) return;
  }
  newParent.Adopt(parent_->Detach(*this));
  Lifecycle::RefreshTree(*this);
}

ScreenObject* ScreenObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

ScreenObject* ScreenObject::Find(std::string_view path) const {
  const ScreenObject* current = this;
  while (!path.empty() && current) {
    // For "A/B" the first pass looks up A and leaves "B"; the second finds no slash, takes the
    // whole rest and empties the path. A trailing slash changes nothing, as "A/" also leaves an
    // empty path.
    const std::size_t slash = path.find('/');
    current = current->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<ScreenObject*>(current);
}

ScreenObject& ScreenObject::CreateChild(std::string name) {
  return Adopt(std::make_unique<ScreenObject>(std::move(name)));
}

void ScreenObject::Own(std::unique_ptr<Component> component) {
  component->object_ = this;
  OfferFrameRole(*component);
  components_.push_back(std::move(component));
  NoteTreeChange();
  MarkLayoutChanged();
}

void ScreenObject::OfferFrameRole(Component& component) {
  const FrameRole role = component.kind_ ? component.kind_->role() : FrameRole::None;
  if (role == FrameRole::None) return;
  // None has no slot, so role values are shifted down by one. A filled slot is kept, which makes
  // the earliest offered component win.
  Component*& handle = frameComponents_[static_cast<std::size_t>(role) - 1];
  if (!handle) handle = &component;
}

void ScreenObject::RefreshFrameComponents() {
  frameComponents_.fill(nullptr);
  for (const auto& component : components_) {
    if (component->alive()) OfferFrameRole(*component);
  }
}

void ScreenObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  Own(std::move(component));
  if (live_) {
    Lifecycle::Create(attached);
    Lifecycle::Refresh(attached);
  }
}

// The copy is finished before it is adopted, so `parent` may lie inside `original` without the
// copy taking itself in. Remapping needs the full map, because a component may refer to an object
// copied after it; creation steps come last and so see remapped references.
ScreenObject& ScreenObject::Clone(const ScreenObject& original, ScreenObject& parent) {
  CloneMap map;
  std::unique_ptr<ScreenObject> copy = CopyTree(original, map);
  RemapTree(*copy, map);
  ScreenObject& added = parent.Adopt(std::move(copy));
  if (added.live_) Lifecycle::BringToLife(added);
  return added;
}

std::unique_ptr<ScreenObject> ScreenObject::CopyTree(const ScreenObject& original, CloneMap& map) {
  auto copy = std::make_unique<ScreenObject>(original.name_);
  map.Add(original, *copy);
  copy->activeFlag_ = original.activeFlag_;
  copy->transform_ = original.transform_;
  for (const auto& component : original.components_) {
    if (!component->alive()) continue;
    std::unique_ptr<Component> componentCopy = component->CloneComponent();
    map.Add(*component, *componentCopy);
    copy->Own(std::move(componentCopy));
  }
  for (const auto& child : original.children_) {
    copy->Adopt(CopyTree(*child, map));
  }
  return copy;
}

namespace {
AuthoredRemap authoredRemap = nullptr;
}  // namespace

void SetAuthoredRemap(AuthoredRemap remap) {
  authoredRemap = remap;
}

void ScreenObject::RemapTree(ScreenObject& copy, const CloneMap& map) {
  if (authoredRemap) {
    for (const auto& component : copy.components_) authoredRemap(*component, map);
  }
  for (const auto& child : copy.children_) RemapTree(*child, map);
}

std::unique_ptr<ScreenObject> ScreenObject::MakeSceneHolder(std::string sceneName) {
  auto holder = std::make_unique<ScreenObject>(std::move(sceneName));
  holder->sceneHolder_ = true;
  return holder;
}

void ScreenObject::SetLive(bool live) {
  NoteTreeChange();
  MarkLayoutChanged();
  live_ = live;
  for (const auto& child : children_) child->SetLive(live);
}

void ScreenObject::RemoveFromParent() {
  if (parent_) parent_->Detach(*this);  // the detached owner dies here, and with it this object
}

std::unique_ptr<ScreenObject> ScreenObject::Detach(const ScreenObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<ScreenObject> detached = std::move(*it);
  children_.erase(it);
  detached->parent_ = nullptr;
  NoteTreeChange();
  MarkLayoutChanged();
  return detached;
}

ScreenObject& ScreenObject::Adopt(std::unique_ptr<ScreenObject> child) {
  child->parent_ = this;
  if (child->live_ != live_) child->SetLive(live_);
  children_.push_back(std::move(child));
  NoteTreeChange();
  // Marked through the child, not through this object: when this is a scene holder, the child is
  // itself the top-level object, and a climb from the holder would never reach it.
  children_.back()->MarkLayoutChanged();
  return *children_.back();
}

void ScreenObject::RemoveComponent(const Component& component) {
  std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
  // The erase may have freed the component a handle points to; the rebuild lets a later live
  // component of that role take over.
  RefreshFrameComponents();
  NoteTreeChange();
  MarkLayoutChanged();
}

void ScreenObject::MarkTransformChanged() {
  if (frameComponent(FrameRole::Canvas)) MarkLayoutChanged();
}

void ScreenObject::MarkLayoutChanged() {
  ScreenObject* top = this;
  while (top->parent_ && !top->parent_->sceneHolder_) top = top->parent_;
  top->layoutChanged_ = true;
}

// Makes every Ref to these objects test absent while their memory is still there; components are
// not marked here.
void ScreenObject::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

}  // namespace platform
