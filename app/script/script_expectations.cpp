/*
 * Checks a script's expectations against the running game. Each check returns an empty string when
 * the expectation holds, and otherwise a line saying what was expected and what was found. The
 * state is read once, at the moment of the call, with no waiting for it to come true. Values are
 * compared whole and shortened only for the message.
 */
#include "script/script_expectations.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "runner/quoted_value.h"
#include "script/script_targets.h"

namespace bistro {
namespace {

// A stored value as text, whichever kind it was stored as.
std::string PrefText(const platform::PreferenceStore& store, const std::string& key) {
  // Getting this fallback back means that no text is stored under the key, so the value is read as
  // an integer: a stored 5 becomes "5". A stored empty text still counts as text.
  const std::string none = "\x1f";
  const std::string text = store.GetString(key, none);
  return text != none ? text : std::to_string(store.GetInt(key, 0));
}

}  // namespace

std::string Mismatch(const std::string& expected, const std::string& found) {
  return "expected " + expected + ", found " + found;
}

std::string ExpectScene(const std::string& name) {
  const std::string& scene = platform::Engine::Current().scenes().activeSceneName();
  return scene == name ? "" : Mismatch("scene " + Shortened(name), "scene " + scene);
}

std::string ExpectActivity(const std::string& path, bool active) {
  std::string problem;
  platform::ScreenObject* object = FindFromSceneRoot(path, &problem);
  // An object that is not found fails both expectations; it does not pass as inactive.
  if (!object) return problem;
  if (object->activeInTree() == active) return "";
  return Mismatch(Shortened(path) + (active ? " active" : " inactive"),
                  active ? "inactive" : "active");
}

std::string ExpectText(const std::string& path, const std::string& text) {
  std::string problem;
  platform::ScreenObject* object = FindFromSceneRoot(path, &problem);
  if (!object) return problem;
  auto* shown = object->Find<platform::Text>();
  // An object without a Text component is a mismatch of its own, even when the expected text is
  // empty.
  if (!shown) return Mismatch("a text at " + Shortened(path), "none");
  return shown->text == text ? "" : Mismatch("text " + Quoted(text), Quoted(shown->text));
}

std::string ExpectPref(const std::string& key, const std::string& value) {
  const auto& store = platform::Engine::Current().preferences();
  const std::string expected = "pref " + Shortened(key) + " = " + Shortened(value);
  // Asked first because PrefText would turn a missing key into "0", which would then match an
  // expected 0.
  if (!store.HasKey(key)) return Mismatch(expected, "no such key");
  const std::string found = PrefText(store, key);
  return found == value ? "" : Mismatch(expected, Quoted(found));
}

std::string ExpectNoPref(const std::string& key) {
  return platform::Engine::Current().preferences().HasKey(key)
             ? Mismatch("no pref " + Shortened(key), "one")
             : "";
}

}  // namespace bistro
