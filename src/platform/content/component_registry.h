#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/document_builder.h"
#include "platform/content/json_file.h"
#include "platform/content/operation_arg.h"
#include "platform/core/clone_map.h"
#include "platform/core/component.h"

namespace platform {

struct FieldInfo {
  std::string name;
  /// Reads the authored value into the component; adds errors to the build when it cannot.
  std::function<void(Component&, const Json&, FieldContext&)> read;
  /// Points references held by the field at the copies after a clone; empty for plain values.
  std::function<void(Component&, const CloneMap&)> remap;
};

struct OperationInfo {
  std::string name;
  ArgKind argument = ArgKind::None;
  std::function<void(Component&, const OperationArg&)> call;
  /// The argument is the name of a scene the operation loads.
  bool loadsScene = false;
};

/// A field that names a scene the component loads by itself.
struct SceneFieldInfo {
  std::string name;
  std::function<std::string(const Component&)> value;
};

/// What the content loader knows of a component type: its name, how to add it to an object,
/// its authored fields, its public operations and the object paths it looks up.
struct ComponentTypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(ScreenObject&)> add;
  std::function<Component*(ScreenObject&)> findOn;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// Paths below the component's object that it looks up at run time.
  std::vector<std::string> requiredPaths;
  std::vector<SceneFieldInfo> sceneFields;

  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
};

/// Every component type that content may name. Types register themselves with a
/// ComponentType declaration at the top of the component's source file.
class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  void Add(ComponentTypeInfo info);
  const ComponentTypeInfo* Find(std::string_view name) const;
  const ComponentTypeInfo* Find(std::type_index type) const;

 private:
  std::map<std::string, ComponentTypeInfo, std::less<>> byName_;
  std::map<std::type_index, std::string> nameOfType_;
};

}  // namespace platform
