#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/content/component_registry.h"
#include "platform/content/field_codecs.h"
#include "platform/core/screen_object.h"

namespace platform {

/// Describes one component type to the content loader. Used through ComponentType.
template <class T>
class ComponentDescription {
 public:
  explicit ComponentDescription(ComponentTypeInfo& info) : info_(info) {}

  /// An authored field, read with its type's FieldCodec.
  template <class C, class V>
  requires std::is_base_of_v<C, T> ComponentDescription& Field(std::string name, V C::*member) {
    FieldInfo field{std::move(name),
                    [member](Component& c, const Json& value, FieldContext& context) {
                      FieldCodec<V>::Read(value, static_cast<T&>(c).*member, context);
                    },
                    {}};
    if constexpr (requires(V & v, const CloneMap& map) { FieldCodec<V>::Remap(v, map); }) {
      field.remap = [member](Component& c, const CloneMap& map) {
        FieldCodec<V>::Remap(static_cast<T&>(c).*member, map);
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  /// A field naming a scene that the component loads by itself; validation reports a scene
  /// without a file, as authored or as the default names it.
  template <class C>
  requires std::is_base_of_v<C, T> ComponentDescription& SceneField(std::string name,
                                                                    std::string C::*member) {
    info_.sceneFields.push_back(
        {name, [member](const Component& c) { return static_cast<const T&>(c).*member; }});
    return Field(std::move(name), member);
  }

  /// An enumeration field, authored by the names given.
  template <class C, class E>
  requires std::is_base_of_v<C, T> && std::is_enum_v<E> ComponentDescription& Field(
      std::string name, E C::*member, EnumNames<E> names) {
    info_.fields.push_back(
        {std::move(name),
         [member, names](Component& c, const Json& value, FieldContext& context) {
           ReadEnum(value, static_cast<T&>(c).*member, names, context);
         },
         {}});
    return *this;
  }

  /// An authored value that the component takes through a setter (a value with a rule, such
  /// as a clamped fill amount or a layout rectangle's anchors).
  template <class V>
  ComponentDescription& Property(std::string name, std::function<void(T&, const V&)> set) {
    info_.fields.push_back({std::move(name),
                            [set](Component& c, const Json& value, FieldContext& context) {
                              V read{};
                              const std::size_t errorsBefore = context.build.errorCount();
                              FieldCodec<V>::Read(value, read, context);
                              if (context.build.errorCount() == errorsBefore)
                                set(static_cast<T&>(c), read);
                            },
                            {}});
    return *this;
  }

  /// A public operation that authored events and animation events may call.
  template <class C>
  requires std::is_base_of_v<C, T> ComponentDescription& Operation(std::string name,
                                                                   void (C::*method)()) {
    return AddOperation(std::move(name), ArgKind::None,
                        [method](T& c, const OperationArg&) { (c.*method)(); });
  }
  template <class C, class A>
  requires std::is_base_of_v<C, T> ComponentDescription& Operation(std::string name,
                                                                   void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    return AddOperation(std::move(name), KindOf<Arg>(), [method](T& c, const OperationArg& arg) {
      if constexpr (std::is_same_v<Arg, ScreenObject*>) {
        (c.*method)(std::get<Ref<ScreenObject>>(arg).get());
      } else if constexpr (std::is_same_v<Arg, ScreenObject>) {
        if (auto* target = std::get<Ref<ScreenObject>>(arg).get()) (c.*method)(*target);
      } else if constexpr (std::is_same_v<Arg, std::string_view>) {
        (c.*method)(std::get<std::string>(arg));
      } else {
        (c.*method)(std::get<Arg>(arg));
      }
    });
  }

  /// An operation that loads the scene its argument names; validation warns about a listener
  /// that names a scene without a file.
  template <class C>
  requires std::is_base_of_v<C, T> ComponentDescription& SceneOperation(
      std::string name, void (C::*method)(const std::string&)) {
    Operation(std::move(name), method);
    info_.operations.back().loadsScene = true;
    return *this;
  }

  /// An operation whose call is written out, for methods of another shape.
  ComponentDescription& Operation(std::string name, ArgKind argument,
                                  std::function<void(T&, const OperationArg&)> call) {
    return AddOperation(std::move(name), argument, std::move(call));
  }

  /// A path below the component's object that it looks up; validation reports it missing.
  ComponentDescription& RequiresPath(std::string path) {
    info_.requiredPaths.push_back(std::move(path));
    return *this;
  }

 private:
  template <class Arg>
  static constexpr ArgKind KindOf() {
    if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
    if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
    if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
    if constexpr (std::is_same_v<Arg, std::string> || std::is_same_v<Arg, std::string_view>) {
      return ArgKind::String;
    }
    if constexpr (std::is_same_v<Arg, ScreenObject*> || std::is_same_v<Arg, ScreenObject>) {
      return ArgKind::Object;
    }
  }

  ComponentDescription& AddOperation(std::string name, ArgKind kind,
                                     std::function<void(T&, const OperationArg&)> call) {
    info_.operations.push_back(
        {std::move(name), kind,
         [call](Component& c, const OperationArg& arg) { call(static_cast<T&>(c), arg); }});
    return *this;
  }

  ComponentTypeInfo& info_;
};

/// Registers a component type with the content loader. A component's type is declared once, at
/// the top of the component's own source file, where the namespace opens, before other code:
///
///     namespace bistro {
///
///     const platform::ComponentType<Toast> kToastType("Toast", [](auto& type) {
///       type.Field("duration", &Toast::duration).Operation("Hide", &Toast::Hide);
///     });
template <class T>
class ComponentType {
 public:
  ComponentType(std::string name, std::function<void(ComponentDescription<T>&)> describe = {}) {
    ComponentTypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.add = [](ScreenObject& object) -> Component& { return object.Add<T>(); };
    info.findOn = [](ScreenObject& object) -> Component* { return object.Find<T>(); };
    ComponentDescription<T> description(info);
    if (describe) describe(description);
    ComponentRegistry::Get().Add(std::move(info));
  }
};

}  // namespace platform
