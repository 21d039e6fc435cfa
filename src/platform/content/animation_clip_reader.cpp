/*
 * Turns one clip node of an animation controller's JSON into a ClipDefinition. ReadClip takes the
 * length and loop flag, then the tracks with their keys, then the events, and the helpers report a
 * malformed part to the shared Reader under its JSON pointer and carry on, so one pass can gather
 * several errors. The result is never null, even for a broken node, so callers judge success by
 * the errors and not by the pointer. Events are looked up in the ComponentRegistry, so component
 * types must be registered before a clip is read.
 */
#include <algorithm>

#include "platform/content/animation_reader.h"
#include "platform/content/component_registry.h"

namespace platform {
namespace {

const std::map<std::string, TrackProperty> kProperties = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},       {"fill", TrackProperty::Fill},
    {"active", TrackProperty::Active}};

// Each key is a flat array of the time followed by one to four channel values. The upper limit of
// five elements keeps `v - 1` inside the four slots of ClipKey::value. For example [0.5, 1, 2]
// gives time 0.5 and value {1, 2, 0, 0}, since channels not given stay zero. A malformed key is
// reported and left out while the rest are still read.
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

// The integer test must come before the general number test, which is true for integers too: 2
// arrives as an int, 2.0 as a float. Null, arrays and objects become "no argument", as does a
// missing "arg", which the caller passes as null.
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
    // The initialisers follow the member order of ClipEvent, so reordering that struct means
    // reordering these. The JSON key "call" fills `operation`.
    ClipEvent clipEvent{
        reader.Number(event, "time", 0, eventAt), reader.String(event, "component", eventAt, true),
        reader.String(event, "call", eventAt, true), EventArgument(event.value("arg", Json())),
        reader.String(event, "path", eventAt, false)};
    // The operation is looked up only once the type is known, so an unknown component gives one
    // error and not two. The event is added either way.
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

}  // namespace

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
    // An unknown property does not end the track, so mistakes in its keys are reported in the same
    // pass.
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

}  // namespace platform
