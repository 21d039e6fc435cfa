/*
 * Maps each C++ field type to the code that reads it from JSON and, for types that refer to
 * objects, the code that redirects them after a clone. Reading a field picks the FieldCodec
 * specialisation by type, and the list codec hands its elements on to the codec of their own type.
 * A value of the wrong kind records an error at the context's pointer and leaves the field as it
 * was, so defaults survive. Object references and events are completed later, when the builder
 * resolves deferred paths, so those fields must not move before then.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/content/asset_refs.h"
#include "platform/content/document_builder.h"
#include "platform/content/json_file.h"
#include "platform/core/clone_map.h"
#include "platform/core/game_event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace platform {

/// How a field type is read from content. Each specialisation has
/// `static void Read(const Json&, T&, FieldContext&)` and, for types that hold references,
/// `static void Remap(T&, const CloneMap&)`.
template <class T>
struct FieldCodec;

void ExpectKind(bool ok, const Json& value, std::string_view expected, FieldContext& context);
// Returns false without recording an error, so the caller has to report it.
bool ReadColor(const Json& value, Color& out);
// Keeps a reference to `out` for the deferred listeners, so the event must stay at its address
// until the references are resolved.
void ReadGameEvent(const Json& value, GameEvent& out, FieldContext& context);

template <>
struct FieldCodec<int> {
  // A number written with a fraction part, even 2.0, is refused rather than rounded.
  static void Read(const Json& value, int& out, FieldContext& context) {
    const bool ok = value.is_number_integer();
    ExpectKind(ok, value, "a whole number", context);
    if (ok) out = value.get<int>();
  }
};

template <>
struct FieldCodec<float> {
  // Whole numbers are accepted too: 3 reads as 3.0.
  static void Read(const Json& value, float& out, FieldContext& context) {
    ExpectKind(value.is_number(), value, "a number", context);
    if (value.is_number()) out = value.get<float>();
  }
};

template <>
struct FieldCodec<bool> {
  // Takes the JSON literals alone; 0, 1 and "true" are errors.
  static void Read(const Json& value, bool& out, FieldContext& context) {
    ExpectKind(value.is_boolean(), value, "true or false", context);
    if (value.is_boolean()) out = value.get<bool>();
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& value, std::string& out, FieldContext& context) {
    ExpectKind(value.is_string(), value, "a string", context);
    if (value.is_string()) out = value.get<std::string>();
  }
};

template <>
struct FieldCodec<Color> {
  static void Read(const Json& value, Color& out, FieldContext& context) {
    // ReadColor runs as the argument, so this one call both fills `out` and reports a failure.
    ExpectKind(ReadColor(value, out), value,
               "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])", context);
  }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& value, Vec2& out, FieldContext& context) {
    const bool ok =
        value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    ExpectKind(ok, value, "a list of two numbers", context);
    if (ok) out = {value[0].get<float>(), value[1].get<float>()};
  }
};

template <>
struct FieldCodec<Vec3> {
  // The third number is optional and counts as 0, replacing whatever z the field held: [4, 5]
  // gives 4, 5, 0.
  static void Read(const Json& value, Vec3& out, FieldContext& context) {
    const bool ok =
        value.is_array() && (value.size() == 2 || value.size() == 3) &&
        std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
    ExpectKind(ok, value, "a list of two or three numbers", context);
    if (ok)
      out = {value[0].get<float>(), value[1].get<float>(),
             value.size() == 3 ? value[2].get<float>() : 0};
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& value, std::vector<T>& out, FieldContext& context) {
    ExpectKind(value.is_array(), value, "a list", context);
    if (!value.is_array()) return;
    // The list gets its full size before any element is read, because element codecs such as Ref
    // keep the address of their element until references are resolved. Growing the list inside the
    // loop could move elements and leave those addresses dangling. Earlier contents are dropped,
    // so an authored list replaces the default one.
    out.assign(value.size(), T{});
    for (std::size_t i = 0; i < value.size(); ++i) {
      FieldContext item{context.build, JsonPointer(context.pointer, i)};
      FieldCodec<T>::Read(value[i], out[i], item);
    }
  }
  // Exists only when the element's codec has a Remap, so a list of plain values such as int offers
  // none, just like int itself.
  static void Remap(std::vector<T>& values, const CloneMap& map) requires requires(T& v) {
    FieldCodec<T>::Remap(v, map);
  }
  {
    for (T& v : values) FieldCodec<T>::Remap(v, map);
  }
};

/// An object reference: a path from the root of the file that declares it; "" is none.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& value, Ref<T>& out, FieldContext& context) {
    ExpectKind(value.is_string() || value.is_null(), value, "an object path", context);
    // Null and "" both leave the reference as it was, with no error.
    if (!value.is_string() || value.get<std::string>().empty()) return;
    const std::string path = value.get<std::string>();
    DocumentBuilder& build = context.build;
    const std::string pointer = context.pointer;
    // The path may name an object that is not built yet, so the field is filled in later through
    // the captured address of `out`. The path and pointer are copied for the error message, as the
    // context may be gone by then.
    build.DeferReference(path, pointer, [&out, &build, path, pointer](ScreenObject& target) {
      if (T* found = Referenced(target)) {
        out = found;
      } else {
        build.Error(pointer, "\"" + path + "\" has no component of the expected type");
      }
    });
  }
  // The object itself, or its component of the type.
  static T* Referenced(ScreenObject& target) {
    // Decided at compile time, so Find is never instantiated for ScreenObject, which is the target
    // itself and not a component on it.
    if constexpr (std::is_same_v<T, ScreenObject>) {
      return &target;
    } else {
      return target.Find<T>();
    }
  }
  static void Remap(Ref<T>& ref, const CloneMap& map) { ref = map.Remap(ref); }
};

template <>
struct FieldCodec<GameEvent> {
  static void Read(const Json& value, GameEvent& out, FieldContext& context) {
    ReadGameEvent(value, out, context);
  }
  static void Remap(GameEvent& event, const CloneMap& map) { event.RemapAfterClone(map); }
};

/// Asset references: a path relative to the declaring file that must exist in the folder.
template <class T>
void ReadAssetPath(const Json& value, T& out, FieldContext& context) {
  // T needs a `path` member. An empty string leaves it unchanged without an error, and when
  // AssetPath refuses the path it has already recorded why, so nothing is added here.
  ExpectKind(value.is_string(), value, "an asset path", context);
  if (!value.is_string() || value.get<std::string>().empty()) return;
  if (auto path = context.build.AssetPath(value.get<std::string>(), context.pointer)) {
    out.path = *path;
  }
}

template <>
struct FieldCodec<SpriteRef> {
  static void Read(const Json& value, SpriteRef& out, FieldContext& context) {
    // Text with the emoji prefix names no file, so it must be caught before the asset check would
    // refuse it. The prefix stays in the stored path.
    if (value.is_string() && value.get<std::string>().starts_with(SpriteRef::kEmojiPrefix)) {
      out.path = value.get<std::string>();
      return;
    }
    ReadAssetPath(value, out, context);
  }
};

template <>
struct FieldCodec<SoundRef> {
  static void Read(const Json& value, SoundRef& out, FieldContext& context) {
    ReadAssetPath(value, out, context);
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& value, TemplateRef& out, FieldContext& context) {
    ReadAssetPath(value, out, context);
  }
};

/// Names for the values of an enumeration field, in content.
template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Names match exactly, including case, and the first match wins. The list of choices is built up
// along the way and is used only if no name matches: names "a" and "b" give: one of "a", "b".
template <class E>
void ReadEnum(const Json& value, E& out, const EnumNames<E>& names, FieldContext& context) {
  std::string expected;
  for (const auto& [name, enumerator] : names) {
    if (value.is_string() && value.get<std::string>() == name) {
      out = enumerator;
      return;
    }
    expected += (expected.empty() ? "one of \"" : ", \"") + name + "\"";
  }
  ExpectKind(false, value, expected, context);
}

}  // namespace platform
