/*
 * Changes the game's state directly, without pointer input: a preference is written to the
 * engine's store, or an operation is found through the component registry and called. Both
 * functions return an empty text on success, which ScriptRunner takes as a passed command.
 */
#include "script/script_presets.h"

#include <charconv>

#include "platform/content/component_registry.h"
#include "platform/engine/engine.h"
#include "runner/quoted_value.h"
#include "script/script_expectations.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12a" stops early and a number beyond int fails to convert, so SetPref stores both as text;
  // "-5" is a number but "+5" is text.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string SetPref(const std::string& key, const std::string& value) {
  platform::PreferenceStore& store = platform::Engine::Current().preferences();
  if (const auto number = WholeNumber(value)) {
    store.SetInt(key, *number);
  } else {
    store.SetString(key, value);
  }
  const platform::Status saved = store.Save();
  return saved.ok() ? "" : Mismatch("pref " + Shortened(key) + " saved", Quoted(saved.message()));
}

std::string CallOperation(const std::string& path, const std::string& component,
                          const std::string& operation) {
  std::string problem;
  platform::ScreenObject* object = FindFromSceneRoot(path, &problem);
  if (!object) return problem;
  const platform::ComponentTypeInfo* type = platform::ComponentRegistry::Get().Find(component);
  // An unknown component name and an object without that component end in the same null and the
  // same message.
  platform::Component* found = type ? type->findOn(*object) : nullptr;
  if (!found) return Mismatch("a " + Shortened(component) + " on " + Shortened(path), "none");
  const platform::OperationInfo* call = type->FindOperation(operation);
  if (!call || call->argument != platform::ArgKind::None) {
    return Mismatch("an operation " + Shortened(operation) + " of " + Shortened(component) +
                        " without an argument",
                    "none");
  }
  // The kind was checked to be None above, so the empty monostate stands in for the argument.
  call->call(*found, std::monostate{});
  return "";
}

}  // namespace bistro
