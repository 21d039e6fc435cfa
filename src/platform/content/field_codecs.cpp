/*
 * Turns authored JSON values into colours and event listeners. For an event, ReadGameEvent walks
 * the list and hands each entry to ReadListener, which checks its shape, has FindCall pick the
 * operation, and checks the argument against the kind that operation takes. Nothing is attached at
 * that point: the target path goes to the DocumentBuilder, and the listener joins the event when
 * the references are resolved. Problems are recorded in the build, and an entry with one is
 * skipped.
 */
#include "platform/content/field_codecs.h"

#include <cstdlib>

#include "platform/content/component_registry.h"
#include "platform/content/renamed_names.h"

namespace platform {
namespace {

bool ReadHexColor(const std::string& text, Color& out) {
  // '#' with six digits, or eight with alpha. The size test comes first, so text[0] is not reached
  // for an empty string.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // strtol stops quietly at a character it cannot read, so other characters are refused before it
  // runs.
  if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
  auto channel = [&](std::size_t at) {
    return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  // "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 because no fourth pair is there.
  out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
  return true;
}

// Operations that authored events may call on an object itself, with no component named.
struct ObjectOperation {
  std::string_view name;
  ArgKind argument;
  // Calls std::get for the type that `argument` announces; the two must agree, or the call throws.
  void (*call)(ScreenObject&, const OperationArg&);
};
constexpr ObjectOperation kObjectOperations[] = {
    {"SetActiveFlag", ArgKind::Bool,
     [](ScreenObject& object, const OperationArg& arg) {
       object.SetActiveFlag(std::get<bool>(arg));
     }},
};

// A missing "arg" arrives here as null, so it fits None alone. Float takes 3 as well as 3.5, while
// Int refuses 3.0. An Object argument is a string because content names it by path.
bool ArgumentFits(ArgKind kind, const Json& arg) {
  switch (kind) {
    case ArgKind::None:
      return arg.is_null();
    case ArgKind::Int:
      return arg.is_number_integer();
    case ArgKind::Float:
      return arg.is_number();
    case ArgKind::Bool:
      return arg.is_boolean();
    case ArgKind::String:
    case ArgKind::Object:
      return arg.is_string();
  }
  return false;
}

// Call after ArgumentFits has accepted the value, since get throws on another JSON type. Object
// yields monostate: its path has to be resolved to an object first.
OperationArg ToArgument(ArgKind kind, const Json& arg) {
  switch (kind) {
    case ArgKind::Int:
      return arg.get<int>();
    case ArgKind::Float:
      return arg.get<float>();
    case ArgKind::Bool:
      return arg.get<bool>();
    case ArgKind::String:
      return arg.get<std::string>();
    case ArgKind::None:
    case ArgKind::Object:
      break;
  }
  return std::monostate{};
}

std::string NoObjectOperation(const std::string& call) {
  const std::string_view now = ObjectOperationNow(call);
  if (now.empty()) return "objects have no operation " + Quoted(call);
  return "object operation " + Quoted(call) + " is now " + std::string(now);
}

using Invoke = std::function<void(ScreenObject&, const OperationArg&)>;

// What a listener calls.
struct Call {
  ArgKind kind = ArgKind::None;
  Invoke invoke;
  bool loadsScene = false;
};

// Finds what a listener calls: an object operation, or an operation of a registered component.
bool FindCall(const Json& listener, const std::string& pointer, DocumentBuilder& build,
              Call& found) {
  const std::string call = listener.value("call", "");
  if (!listener.contains("component")) {
    for (const ObjectOperation& operation : kObjectOperations) {
      if (operation.name != call) continue;
      // loadsScene is left out and so stays false.
      found = {operation.argument, operation.call};
      return true;
    }
    build.Error(JsonPointer(pointer, "call"), NoObjectOperation(call));
    return false;
  }
  const Json& typeName = listener["component"];
  const ComponentTypeInfo* type =
      typeName.is_string() ? ComponentRegistry::Get().Find(typeName.get<std::string>()) : nullptr;
  if (!type) {
    build.Error(JsonPointer(pointer, "component"),
                typeName.is_string() ? UnknownComponentType(typeName.get<std::string>())
                                     : "unknown component type " + typeName.dump());
    return false;
  }
  const OperationInfo* operation = type->FindOperation(call);
  if (!operation) {
    build.Error(JsonPointer(pointer, "call"), type->name + " has no operation " + Quoted(call));
    return false;
  }
  found.kind = operation->argument;
  // Copies both functions, then looks the component up on the target at each call; a target
  // without that component ignores the event.
  found.invoke = [findOn = type->findOn, callOperation = operation->call](ScreenObject& target,
                                                                          const OperationArg& arg) {
    if (Component* component = findOn(target)) callOperation(*component, arg);
  };
  found.loadsScene = operation->loadsScene;
  return true;
}

void ReadListener(const Json& listener, const std::string& pointer, GameEvent& event,
                  DocumentBuilder& build) {
  // is_object has to come first, because value throws on anything but an object. A missing key
  // yields null and fails the string test.
  if (!listener.is_object() || !listener.value("target", Json()).is_string() ||
      !listener.value("call", Json()).is_string()) {
    build.Error(pointer, "expected a listener with a \"target\" path and a \"call\"");
    return;
  }
  Call call;
  if (!FindCall(listener, pointer, build, call)) return;
  const ArgKind kind = call.kind;
  const Json arg = listener.value("arg", Json());
  if (!ArgumentFits(kind, arg)) {
    build.Error(JsonPointer(pointer, "arg"),
                "expected " + std::string(ArgKindName(kind)) + ", found " + JsonKind(arg));
    return;
  }
  if (call.loadsScene) {
    build.CheckSceneNamed(arg.get<std::string>(), JsonPointer(pointer, "arg"),
                          SceneLoad::OnRequest);
  }
  // The target may be built later in the file than this listener, so its path waits. `event` and
  // `build` are held by reference and must stay in place until the references are resolved.
  build.DeferReference(
      listener["target"].get<std::string>(), JsonPointer(pointer, "target"),
      [&event, &build, kind, arg, invoke = call.invoke, pointer](ScreenObject& target) {
        if (kind != ArgKind::Object) {
          event.AddAuthoredListener(&target, [invoke, value = ToArgument(kind, arg)](
                                                 ScreenObject& object) { invoke(object, value); });
          return;
        }
        // Queued while the target's own reference is being resolved, so resolving must cope with
        // entries added as it runs.
        build.DeferReference(arg.get<std::string>(), JsonPointer(pointer, "arg"),
                             [&event, &target, invoke](ScreenObject& argument) {
                               event.AddAuthoredListener(
                                   &target, &argument,
                                   [invoke](ScreenObject& object, ScreenObject* value) {
                                     invoke(object, OperationArg(Ref<ScreenObject>(value)));
                                   });
                             });
      });
}

}  // namespace

// Records the error only; the caller still has to stop reading.
void ExpectKind(bool ok, const Json& value, std::string_view expected, FieldContext& context) {
  if (!ok) {
    context.build.Error(context.pointer,
                        "expected " + std::string(expected) + ", found " + JsonKind(value));
  }
}

// Adds no error itself and leaves `out` untouched on failure. List channels are taken as written,
// not divided by 255: [1, 0.5, 0] is opaque orange.
bool ReadColor(const Json& value, Color& out) {
  if (value.is_string()) return ReadHexColor(value.get<std::string>(), out);
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
  for (const Json& channel : value) {
    if (!channel.is_number()) return false;
  }
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
         value.size() == 4 ? value[3].get<float>() : 1.0f};
  return true;
}

// Adds to the listeners `out` already has, and a bad entry does not stop those after it.
void ReadGameEvent(const Json& value, GameEvent& out, FieldContext& context) {
  ExpectKind(value.is_array(), value, "a list of listeners", context);
  if (!value.is_array()) return;
  for (std::size_t i = 0; i < value.size(); ++i) {
    ReadListener(value[i], JsonPointer(context.pointer, i), out, context.build);
  }
}

}  // namespace platform
