#pragma once

#include <memory>
#include <string>

#include "platform/core/screen_object.h"

namespace platform {

/// A loaded or loading scene: a name and its top-level objects.
class Scene {
 public:
  explicit Scene(std::string name)
      : name_(name), holder_(ScreenObject::MakeSceneHolder(std::move(name))) {}

  const std::string& name() const { return name_; }
  /// Adds a top-level object.
  ScreenObject& CreateRoot(std::string name) { return holder_->CreateChild(std::move(name)); }
  /// The top-level object of that name, or nullptr.
  ScreenObject* FindRoot(std::string_view name) const { return holder_->FindChild(name); }
  std::size_t rootCount() const { return holder_->childCount(); }
  ScreenObject& root(std::size_t index) const { return holder_->child(index); }
  /// The invisible object that holds the top-level objects.
  ScreenObject& holder() const { return *holder_; }

 private:
  std::string name_;
  std::unique_ptr<ScreenObject> holder_;
};

}  // namespace platform
