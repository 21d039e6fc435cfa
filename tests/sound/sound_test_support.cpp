/*
 * Builds a small kitchen scene as JSON, writes it with its clip files to a temporary content
 * folder, and runs an engine on it whose state the tests read back. The scene's sources, the
 * lookups by child name and the clip paths derive from the same field list, so they stay in step.
 * Runs follow one another over one progress file, while the scene files remain as first written.
 */
#include "sound_test_support.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "platform/audio/silent_audio_output.h"
#include "platform/content/component_registry.h"
#include "platform/content/json_file.h"

namespace sound_test {
namespace {

using platform::Json;
using platform::ScreenObject;
using platform::SoundSource;

std::string ChildName(std::string field) {
  field[0] = static_cast<char>(std::toupper(field[0]));
  return field;
}

Json ManagerObject() {
  Json manager = {{"type", "SoundManager"}};
  Json children = Json::array();
  for (const std::string& field : kSourceFields) {
    // For knifeCut this gives the path "SoundManager/KnifeCut", which must match the name of the
    // child pushed below.
    manager[field] = "SoundManager/" + ChildName(field);
    Json source = {{"type", "SoundSource"}, {"clip", ClipOf(field)}};
    if (field == "idleSound") source.update({{"loop", true}, {"playOnStart", true}});
    children.push_back({{"name", ChildName(field)}, {"components", {source}}});
  }
  // Has no components, so code that walks the manager's children meets one without a source.
  children.push_back({{"name", "Label"}});
  return {{"name", "SoundManager"}, {"components", {manager}}, {"children", children}};
}

Json Rect(float x, float size) {
  return {{"position", {x, 0}}, {"size", {size, size}}};
}

Json Button(const std::string& name, float x, const std::string& call, Json children) {
  const Json click = {
      {"target", "Canvas/SettingsPanel"}, {"component", "SoundSettings"}, {"call", call}};
  return {{"name", name},
          {"rect", Rect(x, 160)},
          {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {click}}}}},
          {"children", std::move(children)}};
}

// A picture can lie over its button, so it lets touches through; otherwise a tap at the button's
// centre could land on the picture.
Json Picture(const std::string& name, float x, bool shown) {
  const Json image = {{"type", "Image"}, {"catchesTouches", false}, {"enabled", shown}};
  return {{"name", name}, {"rect", Rect(x, 100)}, {"components", {image}}};
}

Json CanvasObject() {
  const Json panel = {
      {"name", "SettingsPanel"},
      {"rect", Rect(0, 800)},
      {"components", {{{"type", "SoundSettings"}}}},
      {"children",
       {Button("SoundButton", -200, "SoundOnOff", Json::array()), Picture("SoundOn", -200, true),
        Picture("SoundOff", -200, false),
        Button("MusicButton", 200, "MusicOnOff", {Picture("MusicOnOff", 0, false)})}}};
  return {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {panel}}};
}

Clips ClipsPlaying(float leastVolume) {
  Clips clips;
  // Throws std::bad_cast if the current service uses another kind of output.
  auto& silent =
      dynamic_cast<platform::SilentAudioOutput&>(platform::AudioService::Current().output());
  for (const auto& voice : silent.PlayingVoices()) {
    if (voice.volume >= leastVolume) clips.push_back(voice.clip);
  }
  return clips;
}

std::string KitchenSceneText() {
  return Json{{"objects", {ManagerObject(), CanvasObject()}}}.dump();
}

}  // namespace

Clips PlayingClips() {
  return ClipsPlaying(0);
}

Clips HeardClips() {
  // For float, min() is the smallest positive normal value, not the most negative one, so with the
  // >= test a voice at volume 0 is left out while one at 0.01 stays.
  return ClipsPlaying(std::numeric_limits<float>::min());
}

void CallOperation(bistro::SoundManager& manager, const std::string& operation) {
  const auto* type = platform::ComponentRegistry::Get().Find("SoundManager");
  // A failed ASSERT returns from this helper only, so the calling test goes on after the failure
  // is recorded.
  ASSERT_NE(type, nullptr);
  const auto* found = type->FindOperation(operation);
  ASSERT_NE(found, nullptr) << operation;
  found->call(manager, platform::OperationArg{});
}

SoundRunTest::SoundRunTest() {
  // The files must be in place before StartRun, which loads the kitchen from them.
  content_.Write("scenes/Kitchen.json", KitchenSceneText());
  content_.Write("scenes/Elsewhere.json", "{ \"objects\": [{ \"name\": \"Floor\" }] }");
  for (const std::string& field : kSourceFields) content_.Write(ClipOf(field), "");
  StartRun();
}

SoundRunTest::~SoundRunTest() {
  EndRun();
}

void SoundRunTest::StartRun() {
  // The old engine goes first, so that two are never alive over the same progress.db; the
  // assignment alone would build the new one before destroying the old.
  EndRun();
  engine_ = std::make_unique<platform::Engine>(std::make_unique<platform::SqlitePreferenceStore>(
      platform::SqlitePreferenceStore::Open(storeDir_.path() / "progress.db")));
  platform::RegisterSceneFiles(engine_->scenes());
  engine_->scenes().LoadScene("Kitchen");
  Frames(1);
}

void SoundRunTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(kFrame);
}

void SoundRunTest::Tap(const std::string& pathFromCanvas) {
  ScreenObject* canvas = engine_->scenes().activeScene()->FindRoot("Canvas");
  ASSERT_NE(canvas, nullptr);
  ScreenObject* target = canvas->Find(pathFromCanvas);
  ASSERT_NE(target, nullptr) << pathFromCanvas;
  const platform::Vec2 at = platform::ScreenCenterOf(*target);
  engine_->input().PointerDown(platform::PointerInput::kMouse, at);
  engine_->input().PointerUp(platform::PointerInput::kMouse, at);
  Frames(1);
}

bistro::SoundManager& SoundRunTest::manager() {
  bistro::SoundManager* found = bistro::SoundManager::Instance();
  if (!found) throw std::logic_error("the kitchen has no sound manager");
  return *found;
}

// Looks up the child by name instead of reading the manager's field, so a source stays reachable
// after a test has set its field to null.
SoundSource& SoundRunTest::Source(const std::string& field) {
  ScreenObject* child = manager().object().FindChild(ChildName(field));
  if (!child || !child->Find<SoundSource>()) throw std::logic_error("no source " + field);
  return *child->Find<SoundSource>();
}

// Paths here start below SettingsPanel, as in "MusicButton/MusicOnOff", whereas Tap expects them
// from the canvas.
ScreenObject& SoundRunTest::PanelChild(const std::string& path) {
  ScreenObject* canvas = engine_->scenes().activeScene()->FindRoot("Canvas");
  ScreenObject* found = canvas ? canvas->Find("SettingsPanel/" + path) : nullptr;
  if (!found) throw std::logic_error("no panel object " + path);
  return *found;
}

bool SoundRunTest::ImageShown(const std::string& pathInPanel) {
  return PanelChild(pathInPanel).Find<platform::Image>()->enabled();
}

std::vector<SoundSource*> SoundRunTest::ManagedSources() {
  std::vector<SoundSource*> sources;
  for (const std::string& field : kSourceFields) sources.push_back(&Source(field));
  return sources;
}

bool SoundRunTest::AllMuted() {
  for (SoundSource* source : ManagedSources()) {
    if (!source->muted) return false;
  }
  return true;
}

// Not the opposite of AllMuted: with some sources muted and others not, both return false.
bool SoundRunTest::NoneMuted() {
  for (SoundSource* source : ManagedSources()) {
    if (source->muted) return false;
  }
  return true;
}

}  // namespace sound_test
