/*
 * Compares the running game with what a script expects. Each check looks up one thing through the
 * current engine or by object path and returns a message, empty when the expectation holds. A
 * lookup that finds nothing is reported as a message too, so the caller has one kind of failure to
 * handle.
 */
#include "script/script_expectations.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

// A stored value as text, whichever kind it was stored as.
std::string PrefText(const platform::PreferenceStore& store, const std::string& key) {
  // A marker passed as the default: getting it back means no text was found, which an empty
  // default could not tell from a stored empty text. The value is then read as an integer, so a
  // stored 3 compares as "3".
  const std::string none = "\x1f";
  const std::string text = store.GetString(key, none);
  return text != none ? text : std::to_string(store.GetInt(key, 0));
}

}  // namespace

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Mismatch(const std::string& expected, const std::string& found) {
  return "expected " + expected + ", found " + found;
}

std::string ExpectScene(const std::string& name) {
  const std::string& scene = platform::Engine::Current().scenes().activeSceneName();
  return scene == name ? "" : Mismatch("scene " + name, "scene " + scene);
}

std::string ExpectActivity(const std::string& path, bool active) {
  std::string problem;
  platform::ScreenObject* object = FindFromSceneRoot(path, &problem);
  // A path that finds nothing fails both ways: even `expect inactive` needs the object to exist.
  if (!object) return problem;
  if (object->activeInTree() == active) return "";
  return Mismatch(path + (active ? " active" : " inactive"), active ? "inactive" : "active");
}

std::string ExpectText(const std::string& path, const std::string& text) {
  std::string problem;
  platform::ScreenObject* object = FindFromSceneRoot(path, &problem);
  if (!object) return problem;
  auto* shown = object->Find<platform::Text>();
  if (!shown) return Mismatch("a text at " + path, "none");
  return shown->text == text ? "" : Mismatch("text " + Quoted(text), Quoted(shown->text));
}

std::string ExpectPref(const std::string& key, const std::string& value) {
  const auto& store = platform::Engine::Current().preferences();
  // Checked first because PrefText falls back to "0", which would let a missing key satisfy an
  // expected 0.
  if (!store.HasKey(key)) return Mismatch("pref " + key + " = " + value, "no such key");
  const std::string found = PrefText(store, key);
  return found == value ? "" : Mismatch("pref " + key + " = " + value, Quoted(found));
}

std::string ExpectNoPref(const std::string& key) {
  return platform::Engine::Current().preferences().HasKey(key) ? Mismatch("no pref " + key, "one")
                                                               : "";
}

}  // namespace bistro
