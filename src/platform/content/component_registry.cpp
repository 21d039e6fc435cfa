/*
 * Keeps the descriptions of component types and finds them by name or by C++ type. ComponentType
 * constants fill it through Add; content readers then look up a type and search its fields and
 * operations by name. The first registration also installs the hook that repoints references after
 * a clone. Lookups return pointers into the registry's own storage, or null when nothing matches.
 */
#include "platform/content/component_registry.h"

#include <algorithm>

namespace platform {
namespace {

void RemapRegisteredFields(Component& component, const CloneMap& map) {
  // typeid on a reference gives the component's actual class, not Component, so the fields found
  // are those of the derived type.
  const ComponentTypeInfo* info = ComponentRegistry::Get().Find(typeid(component));
  if (!info) return;
  for (const FieldInfo& field : info->fields) {
    if (field.remap) field.remap(component, map);
  }
}

}  // namespace

std::string_view ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Bool:
      return "true or false";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object path";
  }
  return "no argument";
}

const FieldInfo* ComponentTypeInfo::FindField(std::string_view field) const {
  auto it = std::find_if(fields.begin(), fields.end(),
                         [&](const FieldInfo& info) { return info.name == field; });
  return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ComponentTypeInfo::FindOperation(std::string_view operation) const {
  auto it = std::find_if(operations.begin(), operations.end(),
                         [&](const OperationInfo& info) { return info.name == operation; });
  return it == operations.end() ? nullptr : &*it;
}

ComponentRegistry& ComponentRegistry::Get() {
  // Being built on first use, the registry is ready for constants in other source files, whatever
  // order those are initialised in.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(ComponentTypeInfo info) {
  SetAuthoredRemap(&RemapRegisteredFields);
  nameOfType_.insert_or_assign(info.type, info.name);
  // The name is copied out because info, its name included, is moved into the map on the next
  // line. Adding a name again replaces its description.
  const std::string name = info.name;
  byName_.insert_or_assign(name, std::move(info));
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = nameOfType_.find(type);
  return it == nameOfType_.end() ? nullptr : Find(it->second);
}

}  // namespace platform
