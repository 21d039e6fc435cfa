#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/json_file.h"

namespace platform {

class ScreenObject;
class Component;
struct ComponentTypeInfo;

/// Builds the objects of one content file (a scene or a template) and resolves the object
/// references its fields make, relative to the root of that file.
class DocumentBuilder {
 public:
  /// Builds from the running game's content folder (ContentLibrary).
  DocumentBuilder(std::string file, ContentErrors& errors,
                  std::vector<std::string> includeChain = {});

  void Error(const std::string& pointer, std::string message);
  /// Adds the problems of another file this one uses (an animation file), each under its own
  /// file and place.
  void AddErrorsOf(const ContentErrors& usedFile) { errors_.Append(usedFile); }
  /// How many problems were found so far in the whole load, repeats included, so a step can
  /// tell whether it found one.
  std::size_t errorCount() const { return errors_.found(); }

  /// Builds an object node (and everything below it) as the last child of `parent`.
  ScreenObject* BuildObject(const Json& node, const std::string& pointer, ScreenObject& parent);

  /// Remembers a path to resolve once the whole file is built. `bind` gets the object, or is
  /// not called and an error is recorded when the path names nothing.
  void DeferReference(std::string path, std::string pointer,
                      std::function<void(ScreenObject&)> bind);
  /// Resolves every deferred path below `root`: the scene holder, or a template's root.
  void ResolveReferences(ScreenObject& root);

  /// The asset path, normalised and checked to stay inside the content folder and to exist;
  /// nullopt and an error otherwise.
  std::optional<std::string> AssetPath(std::string_view assetPath, const std::string& pointer);

 private:
  struct Deferred {
    std::string path;
    std::string pointer;
    std::function<void(ScreenObject&)> bind;
  };
  void ReadObjectKeys(const Json& node, const std::string& pointer, ScreenObject& object);
  void ReadTransform(const Json& node, const std::string& pointer, ScreenObject& object);
  void ReadComponent(const Json& node, const std::string& pointer, ScreenObject& object);
  void ReadRect(const Json& node, const std::string& pointer, ScreenObject& object);
  void ReadFields(const Json& node, const std::string& pointer, const ComponentTypeInfo& info,
                  Component& component);
  void ReadChildren(const Json& node, const std::string& pointer, ScreenObject& object);
  ScreenObject* BuildInclude(const Json& node, const std::string& pointer, ScreenObject& parent);
  void ApplyOverrides(const Json& node, const std::string& pointer, ScreenObject& instance);

  std::string file_;
  ContentErrors& errors_;
  std::vector<std::string> includeChain_;
  std::vector<Deferred> deferred_;
};

/// Where a field value is being read: the build it belongs to and its JSON pointer.
struct FieldContext {
  DocumentBuilder& build;
  std::string pointer;
};

}  // namespace platform
