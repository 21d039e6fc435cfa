#include "platform/content/animation_file.h"

#include <map>

#include "platform/animation/clip_events.h"
#include "platform/content/component_registry.h"
#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

// Reading one file: the errors go to `errors` under `file`.
struct Reader {
  const std::string& file;
  ContentErrors& errors;

  void Error(const std::string& pointer, std::string message) {
    errors.Add(file, pointer, std::move(message));
  }

  const Json* List(const Json& parent, const std::string& key, const std::string& pointer) {
    auto found = parent.find(key);
    if (found == parent.end()) return nullptr;
    if (!found->is_array()) {
      Error(JsonPointer(pointer, key), "expected a list");
      return nullptr;
    }
    return &*found;
  }

  std::string String(const Json& node, const std::string& key, const std::string& pointer,
                     bool required) {
    auto found = node.find(key);
    if (found != node.end() && found->is_string()) return found->get<std::string>();
    if (found != node.end() || required) {
      Error(JsonPointer(pointer, key), "expected a string");
    }
    return "";
  }

  float Number(const Json& node, const std::string& key, float fallback,
               const std::string& pointer) {
    auto found = node.find(key);
    if (found == node.end()) return fallback;
    if (found->is_number()) return found->get<float>();
    Error(JsonPointer(pointer, key), "expected a number");
    return fallback;
  }
};

template <class E>
bool Named(const std::string& name, const std::map<std::string, E>& names, E& out) {
  auto found = names.find(name);
  if (found == names.end()) return false;
  out = found->second;
  return true;
}

const std::map<std::string, ParameterKind> kParameterKinds = {{"trigger", ParameterKind::Trigger},
                                                              {"bool", ParameterKind::Bool},
                                                              {"int", ParameterKind::Int}};

const std::map<std::string, TrackProperty> kProperties = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},       {"fill", TrackProperty::Fill},
    {"active", TrackProperty::Active}};

void ReadParameters(const Json& json, ControllerDefinition& out, Reader& reader) {
  const Json* list = reader.List(json, "parameters", "");
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const Json& node = (*list)[i];
    const std::string at = JsonPointer("/parameters", i);
    if (!node.is_object()) {
      reader.Error(at, "expected a parameter object");
      continue;
    }
    ParameterDefinition parameter;
    parameter.name = reader.String(node, "name", at, true);
    if (!Named(reader.String(node, "kind", at, true), kParameterKinds, parameter.kind)) {
      reader.Error(JsonPointer(at, "kind"), "expected \"trigger\", \"bool\" or \"int\"");
    }
    parameter.initialValue = static_cast<int>(reader.Number(node, "initial", 0, at));
    out.parameters.push_back(parameter);
  }
}

void ReadKeys(const Json& node, const std::string& at, ClipTrack& track, Reader& reader) {
  const Json* keys = reader.List(node, "keys", at);
  for (std::size_t k = 0; keys && k < keys->size(); ++k) {
    const Json& key = (*keys)[k];
    const bool ok =
        key.is_array() && key.size() >= 2 && key.size() <= 5 &&
        std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); });
    if (!ok) {
      reader.Error(JsonPointer(JsonPointer(at, "keys"), k), "expected [time, value, …]");
      continue;
    }
    ClipKey clipKey;
    clipKey.time = key[0].get<float>();
    for (std::size_t v = 1; v < key.size(); ++v) clipKey.value[v - 1] = key[v].get<float>();
    track.keys.push_back(clipKey);
  }
}

OperationArg EventArgument(const Json& arg) {
  if (arg.is_boolean()) return arg.get<bool>();
  if (arg.is_number_integer()) return arg.get<int>();
  if (arg.is_number()) return arg.get<float>();
  if (arg.is_string()) return arg.get<std::string>();
  return std::monostate{};
}

void ReadEvents(const Json& node, const std::string& at, ClipDefinition& clip, Reader& reader) {
  const Json* events = reader.List(node, "events", at);
  for (std::size_t e = 0; events && e < events->size(); ++e) {
    const Json& event = (*events)[e];
    const std::string eventAt = JsonPointer(JsonPointer(at, "events"), e);
    if (!event.is_object()) {
      reader.Error(eventAt, "expected an event object");
      continue;
    }
    ClipEvent clipEvent{
        reader.Number(event, "time", 0, eventAt), reader.String(event, "component", eventAt, true),
        reader.String(event, "call", eventAt, true), EventArgument(event.value("arg", Json()))};
    const ComponentTypeInfo* type = ComponentRegistry::Get().Find(clipEvent.component);
    if (!type) {
      reader.Error(JsonPointer(eventAt, "component"),
                   "unknown component type \"" + clipEvent.component + "\"");
    } else if (!type->FindOperation(clipEvent.operation)) {
      reader.Error(JsonPointer(eventAt, "call"),
                   type->name + " has no operation \"" + clipEvent.operation + "\"");
    }
    clip.events.push_back(clipEvent);
  }
}

std::shared_ptr<const ClipDefinition> ReadClip(const std::string& name, const Json& node,
                                               const std::string& at, Reader& reader) {
  auto clip = std::make_shared<ClipDefinition>();
  clip->name = name;
  if (!node.is_object()) {
    reader.Error(at, "expected a clip object");
    return clip;
  }
  clip->length = reader.Number(node, "length", 0, at);
  clip->loop = node.value("loop", false);
  const Json* tracks = reader.List(node, "tracks", at);
  for (std::size_t t = 0; tracks && t < tracks->size(); ++t) {
    const Json& trackNode = (*tracks)[t];
    const std::string trackAt = JsonPointer(JsonPointer(at, "tracks"), t);
    if (!trackNode.is_object()) {
      reader.Error(trackAt, "expected a track object");
      continue;
    }
    ClipTrack track;
    track.path = reader.String(trackNode, "path", trackAt, false);
    if (!Named(reader.String(trackNode, "property", trackAt, true), kProperties, track.property)) {
      reader.Error(JsonPointer(trackAt, "property"),
                   "expected one of position, scale, rotation, color, alpha, fill, active");
    }
    ReadKeys(trackNode, trackAt, track, reader);
    clip->tracks.push_back(track);
  }
  ReadEvents(node, at, *clip, reader);
  return clip;
}

void ReadStates(const Json& json, ControllerDefinition& out, Reader& reader) {
  std::map<std::string, std::shared_ptr<const ClipDefinition>> clips;
  if (auto clipNodes = json.find("clips"); clipNodes != json.end() && clipNodes->is_object()) {
    for (const auto& [name, node] : clipNodes->items()) {
      clips[name] = ReadClip(name, node, JsonPointer("/clips", name), reader);
    }
  }
  const Json* list = reader.List(json, "states", "");
  if (!list || list->empty()) reader.Error("/states", "expected a list of at least one state");
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const Json& node = (*list)[i];
    const std::string at = JsonPointer("/states", i);
    StateDefinition state;
    state.name = node.is_object() ? reader.String(node, "name", at, true) : "";
    const std::string clip = node.is_object() ? reader.String(node, "clip", at, false) : "";
    if (!clip.empty() && !clips.contains(clip)) {
      reader.Error(JsonPointer(at, "clip"), "no clip \"" + clip + "\" in this file");
    }
    state.clip = clip.empty() || !clips.contains(clip) ? nullptr : clips[clip];
    state.speed = node.is_object() ? reader.Number(node, "speed", 1, at) : 1;
    out.states.push_back(state);
  }
}

TransitionCondition ReadCondition(const Json& node, const std::string& at, Reader& reader) {
  TransitionCondition condition;
  condition.parameter = reader.String(node, "parameter", at, true);
  const std::string is = node.value("is", "");
  if (is == "set") return condition;
  if (is == "notSet") {
    condition.kind = ConditionKind::IsNotSet;
    return condition;
  }
  const std::map<std::string, ConditionKind> comparisons = {{"equals", ConditionKind::Equals},
                                                            {"notEquals", ConditionKind::NotEquals},
                                                            {"greater", ConditionKind::Greater},
                                                            {"less", ConditionKind::Less}};
  for (const auto& [key, kind] : comparisons) {
    if (!node.contains(key)) continue;
    condition.kind = kind;
    condition.value = static_cast<int>(reader.Number(node, key, 0, at));
    return condition;
  }
  reader.Error(
      at, "expected \"is\": \"set\" or \"notSet\", or one of equals, notEquals, greater, less");
  return condition;
}

bool HasState(const ControllerDefinition& controller, const std::string& name) {
  return std::any_of(controller.states.begin(), controller.states.end(),
                     [&](const StateDefinition& state) { return state.name == name; });
}

void ReadTransitions(const Json& json, ControllerDefinition& out, Reader& reader) {
  const Json* list = reader.List(json, "transitions", "");
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const Json& node = (*list)[i];
    const std::string at = JsonPointer("/transitions", i);
    if (!node.is_object()) {
      reader.Error(at, "expected a transition object");
      continue;
    }
    TransitionDefinition transition;
    transition.from = reader.String(node, "from", at, false);
    transition.to = reader.String(node, "to", at, true);
    for (const std::string& state : {transition.from, transition.to}) {
      if (!state.empty() && !HasState(out, state)) reader.Error(at, "no state \"" + state + "\"");
    }
    if (node.contains("exitTime")) {
      transition.hasExitTime = true;
      transition.exitTime = reader.Number(node, "exitTime", 1, at);
    }
    transition.toSelf = node.value("toSelf", false);
    const Json* when = reader.List(node, "when", at);
    for (std::size_t c = 0; when && c < when->size(); ++c) {
      transition.conditions.push_back(
          ReadCondition((*when)[c], JsonPointer(JsonPointer(at, "when"), c), reader));
    }
    if (transition.conditions.empty() && !transition.hasExitTime) {
      reader.Error(at, "a transition without conditions needs an exitTime");
    }
    out.transitions.push_back(transition);
  }
}

// Clip events call a registered operation of a component on the animated object.
void CallOperation(ScreenObject& target, const ClipEvent& event) {
  const ComponentTypeInfo* type = ComponentRegistry::Get().Find(event.component);
  const OperationInfo* operation = type ? type->FindOperation(event.operation) : nullptr;
  Component* component = type ? type->findOn(target) : nullptr;
  if (!operation || !component) {
    DebugLog::Warning("animation event " + event.component + "." + event.operation + " on \"" +
                      target.name() + "\" found nothing to call");
    return;
  }
  operation->call(*component, event.argument);
}

const bool kEventHandlerInstalled = [] {
  SetDefaultClipEventHandler(&CallOperation);
  return true;
}();

void ValidateAnimations(const ContentFolder& folder, ContentErrors& errors) {
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(folder.root() / "animations", error)) {
    if (entry.path().extension() == ".json")
      LoadController("animations/" + entry.path().filename().string(), errors);
  }
}

const bool kValidated = ContentValidator::AddCheck(&ValidateAnimations);

}  // namespace

std::shared_ptr<const ControllerDefinition> ReadControllerDefinition(const Json& json,
                                                                     const std::string& file,
                                                                     ContentErrors& errors) {
  auto controller = std::make_shared<ControllerDefinition>();
  controller->name = file;
  Reader reader{file, errors};
  if (!json.is_object()) {
    reader.Error("", "expected an animation controller object");
    return controller;
  }
  ReadParameters(json, *controller, reader);
  ReadStates(json, *controller, reader);
  ReadTransitions(json, *controller, reader);
  controller->initialState = reader.String(json, "initialState", "", false);
  if (!controller->initialState.empty() && !HasState(*controller, controller->initialState)) {
    reader.Error("/initialState", "no state \"" + controller->initialState + "\"");
  }
  return controller;
}

std::shared_ptr<const ControllerDefinition> LoadController(const std::string& assetPath,
                                                           ContentErrors& errors) {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const ControllerDefinition>>
      cache;
  const auto key = std::make_pair(ContentLibrary::Folder().root().string(), assetPath);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const std::optional<Json> json = ReadJsonFile(ContentLibrary::Folder(), assetPath, errors);
  if (!json) return nullptr;
  ContentErrors fileErrors;
  auto controller = ReadControllerDefinition(*json, assetPath, fileErrors);
  errors.Append(fileErrors);
  if (fileErrors.empty()) cache[key] = controller;
  return controller;
}

void FieldCodec<std::shared_ptr<const ControllerDefinition>>::Read(
    const Json& value, std::shared_ptr<const ControllerDefinition>& out, FieldContext& context) {
  ExpectKind(value.is_string(), value, "an animation file path", context);
  if (!value.is_string()) return;
  const auto path = context.build.AssetPath(value.get<std::string>(), context.pointer);
  if (!path) return;
  ContentErrors errors;
  out = LoadController(*path, errors);
  for (const ContentError& error : errors.all()) {
    context.build.Error(context.pointer, error.ToString());
  }
}

}  // namespace platform
