/*
 * Loads animation controller files into shared ControllerDefinitions and connects clip events to
 * component operations. The field codec and the content check both go through LoadController,
 * which caches by content root and asset path and hands parsed JSON to ReadControllerDefinition.
 * That function reads parameters, states, transitions and the initial state in this order; the
 * states must come before the last two, which are checked against them by name. Two
 * namespace-scope constants do their work while being initialised: one installs the event handler,
 * the other registers the check.
 */
#include "platform/content/animation_file.h"

#include <map>

#include "platform/animation/clip_events.h"
#include "platform/content/animation_reader.h"
#include "platform/content/component_registry.h"
#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

const std::map<std::string, ParameterKind> kParameterKinds = {{"trigger", ParameterKind::Trigger},
                                                              {"bool", ParameterKind::Bool},
                                                              {"int", ParameterKind::Int}};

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
    // The number is cut to an int towards zero, so 2.7 starts the parameter at 2; without
    // "initial" it starts at 0.
    parameter.initialValue = static_cast<int>(reader.Number(node, "initial", 0, at));
    out.parameters.push_back(parameter);
  }
}

void ReadStates(const Json& json, ControllerDefinition& out, Reader& reader) {
  // Clips are read before the states so that states can refer to them by name, and states naming
  // the same clip share one ClipDefinition. The map is local: a clip no state uses is still read
  // and checked for errors, then dropped when the function returns.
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
    // The `contains` test comes before `clips[clip]` because indexing a map with an unknown name
    // would insert an empty entry. A state with an unknown clip is kept without one, so
    // transitions that name it do not cause further errors.
    state.clip = clip.empty() || !clips.contains(clip) ? nullptr : clips[clip];
    state.speed = node.is_object() ? reader.Number(node, "speed", 1, at) : 1;
    out.states.push_back(state);
  }
}

TransitionCondition ReadCondition(const Json& node, const std::string& at, Reader& reader) {
  TransitionCondition condition;
  condition.parameter = reader.String(node, "parameter", at, true);
  const std::string is = node.value("is", "");
  // IsSet is the default kind of a TransitionCondition, so "set" needs no assignment. "is" is
  // looked at before the comparisons and wins over them.
  if (is == "set") return condition;
  if (is == "notSet") {
    condition.kind = ConditionKind::IsNotSet;
    return condition;
  }
  const std::map<std::string, ConditionKind> comparisons = {{"equals", ConditionKind::Equals},
                                                            {"notEquals", ConditionKind::NotEquals},
                                                            {"greater", ConditionKind::Greater},
                                                            {"less", ConditionKind::Less}};
  // A condition holds a single comparison: {"parameter": "n", "greater": 2} becomes Greater with
  // value 2, which holds from 3 upwards. A range therefore takes two entries in "when", one with
  // "greater" and one with "less".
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
      // An empty `from` stands for any state, so it is not looked up. The lookup relies on `out`
      // already holding all the states.
      if (!state.empty() && !HasState(out, state)) reader.Error(at, "no state \"" + state + "\"");
    }
    // The presence of the key switches the exit time on, not its value, so an "exitTime" of 0
    // counts as having one.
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
    // With neither a condition nor an exit time, nothing would hold the transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
      reader.Error(at, "a transition without conditions needs an exitTime");
    }
    out.transitions.push_back(transition);
  }
}

// Clip events call a registered operation of a component on their target object.
void CallOperation(ScreenObject& target, const ClipEvent& event) {
  // Both later lookups depend on the type, so an unregistered one leaves them null and ends in the
  // warning below. The clip reader checks the type and operation by name, but whether the target
  // object carries such a component shows only here, during playback.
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

// The constant exists for its initialiser, which runs once when this file's globals are set up.
// The handler it installs is process-wide and serves controllers whose own `eventHandler` is
// empty.
const bool kEventHandlerInstalled = [] {
  SetDefaultClipEventHandler(&CallOperation);
  return true;
}();

void ValidateAnimations(const ContentFolder& folder, ContentErrors& errors) {
  std::error_code error;
  // The error_code overload does not throw when the folder cannot be opened; the loop then has no
  // entries, so content without an "animations" folder passes. Subfolders are not searched.
  for (const auto& entry :
       std::filesystem::directory_iterator(folder.root() / "animations", error)) {
    if (entry.path().extension() == ".json")
      LoadController("animations/" + entry.path().filename().string(), errors);
  }
}

const bool kValidated = ContentValidator::AddCheck(&ValidateAnimations);

}  // namespace

// Returns a definition even when errors were found, holding what could be read, so callers must
// look at `errors` to tell whether it is complete. The file path doubles as the controller's name.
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
  // Lives as long as the process, so a file changed on disk after a successful load is not read
  // again. The content root is part of the key because the same asset path can name different
  // files under two roots.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const ControllerDefinition>>
      cache;
  const auto key = std::make_pair(ContentLibrary::Folder().root().string(), assetPath);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const std::optional<Json> json = ReadJsonFile(ContentLibrary::Folder(), assetPath, errors);
  if (!json) return nullptr;
  // Collected apart from the caller's errors, which may already hold some from other files;
  // testing those would keep a faultless file out of the cache. A file with errors is not cached,
  // so each load reads it and reports them again, yet its partial definition is still returned.
  ContentErrors fileErrors;
  auto controller = ReadControllerDefinition(*json, assetPath, fileErrors);
  errors.Append(fileErrors);
  if (fileErrors.empty()) cache[key] = controller;
  return controller;
}

void FieldCodec<std::shared_ptr<const ControllerDefinition>>::Read(
    const Json& value, std::shared_ptr<const ControllerDefinition>& out, FieldContext& context) {
  ExpectKind(value.is_string(), value, "an animation file path", context);
  // `out` keeps its earlier value when the field is not a string or its path does not resolve.
  // Once loading is tried it is overwritten, with null if the file gives no JSON.
  if (!value.is_string()) return;
  const auto path = context.build.AssetPath(value.get<std::string>(), context.pointer);
  if (!path) return;
  ContentErrors errors;
  out = LoadController(*path, errors);
  context.build.AddErrorsOf(errors);
}

}  // namespace platform
