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

/// How deep objects may nest in one load, the templates it includes counted in, and how many
/// objects one load may build: far beyond what a screen holds, so that content nested without
/// end or including templates that each include the next ones twice is refused with an error
/// instead of exhausting the stack or building for ever.
inline constexpr int kMaxObjectDepth = 128;
inline constexpr std::size_t kMaxObjectsPerLoad = 20000;

/// Whether the game loads a scene named in content by itself (a splash's next scene), so that
/// the game cannot go on without it, or when the player asks for it (a button's scene).
enum class SceneLoad { ByItself, OnRequest };

/// Builds the objects of one content file (a scene or a template) and resolves the object
/// references its fields make, relative to the root of that file.
class DocumentBuilder {
 public:
  /// Builds from the running game's content folder (ContentLibrary).
  DocumentBuilder(std::string file, ContentErrors& errors);

  void Error(const std::string& pointer, std::string message);
  /// A problem that does not stop the content from loading; `validate` prints it.
  void Warning(const std::string& pointer, std::string message);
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
  /// Checks that a scene the content names has its file: an error for a scene the game loads
  /// by itself, a warning for one loaded on request (the game refuses that load and plays on).
  void CheckSceneNamed(const std::string& sceneName, const std::string& pointer, SceneLoad load);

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
  void CheckSceneFields(const ComponentTypeInfo& info, const Component& component, const Json& node,
                        const std::string& pointer);
  bool WithinLimits(const std::string& pointer);
  // The files from the outermost includer down to this one: "scenes/A.json > templates/b.json".
  std::string IncludeChainText() const;
  // "; the includes run " and the chain, for a file that another includes; else nothing.
  std::string IncludeChainNote() const;
  // Whether this file or one that includes it, however far up, is `file`.
  bool InIncludeChain(const std::string& file) const;

  // What the builders of one load share: the file's and those of the templates it includes.
  struct Load {
    std::size_t objects = 0;
    bool tooMany = false;
  };
  // The builder of a template that `includer` includes, at the includer's current depth.
  DocumentBuilder(std::string file, DocumentBuilder& includer);

  std::string file_;
  ContentErrors& errors_;
  const DocumentBuilder* includer_ = nullptr;  // the builder of the file that includes this one
  Load ownLoad_;
  Load& load_;
  int depth_ = 0;  // of the objects being built, the includers' objects counted in
  std::vector<Deferred> deferred_;
};

/// Where a field value is being read: the build it belongs to and its JSON pointer.
struct FieldContext {
  DocumentBuilder& build;
  std::string pointer;
};

}  // namespace platform
