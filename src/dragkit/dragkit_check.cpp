/*
 * Adds a content check that builds scenes and templates and walks their object trees, looking for
 * drag-and-drop setups that would raise errors in play. CheckTree hands items to CheckItem and
 * target conditions to CheckCondition, and returns whether it met an item. CheckScenes uses that
 * answer to decide whether the scene needs a top limit; templates are checked without that
 * question. The check is added while the program's static objects are initialised.
 */
#include <filesystem>
#include <string>

#include "dragkit/authoring_error.h"
#include "dragkit/item_drag.h"
#include "dragkit/target_condition_base.h"
#include "dragkit/target_condition_fade.h"
#include "dragkit/target_condition_timed.h"
#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "platform/content/document_builder.h"
#include "platform/content/scene_file.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_collider.h"
#include "platform/scenes/scene.h"
#include "platform/ui/image.h"

namespace bistro {
namespace {

// `bistro validate` reports ahead of time the authoring errors the drag-and-drop kit raises
// when it plays, with the same messages, naming the object that has them.

std::string On(const platform::ScreenObject& object, const char* message) {
  return std::string(message) + " (on \"" + object.name() + "\")";
}

void CheckItem(const ItemDrag& item, const std::string& file, platform::ContentErrors& errors) {
  const platform::ScreenObject& object = item.object();
  if (!object.Find<platform::TriggerCollider>() || !object.Find<platform::TriggerBody>()) {
    errors.Add(file, "",
               "ItemDrag on \"" + object.name() + "\" needs a trigger collider and a TriggerBody");
  }
  for (const auto& target : item.targets) {
    // An empty reference is passed over. A target without a condition is reported because ItemDrag
    // throws when it touches one.
    if (target && !target->object().Find<TargetConditionBase>()) {
      errors.Add(file, "", On(target->object(), kNoTargetConditionMessage));
    }
  }
}

void CheckCondition(const TargetConditionBase& condition, const std::string& file,
                    platform::ContentErrors& errors) {
  const platform::ScreenObject& object = condition.object();
  const bool fades = condition.Is<FadingTargetCondition>();
  if (fades && !object.Find<platform::Image>()) errors.Add(file, "", On(object, kNoImageMessage));
  const bool countsTime = condition.Is<TargetCondition_FinishAfterPeriodOfTime>() ||
                          condition.Is<TargetCondition_RightAmountOfTime>();
  // Under OnTriggerEnter, ItemDrag calls the condition just once per contact, while the other two
  // triggers test it from a routine that runs in fixed steps.
  if (countsTime && condition.effectTriggerEnum == EEffectTriggerEnum::OnTriggerEnter) {
    errors.Add(file, "", On(object, kEnterTriggerForTimeMessage));
  }
}

/// Checks the kit's components below `object`; true when one of them is an ItemDrag.
bool CheckTree(const platform::ScreenObject& object, const std::string& file,
               platform::ContentErrors& errors) {
  bool hasItem = false;
  for (const auto& component : object.components()) {
    if (const auto* item = dynamic_cast<const ItemDrag*>(component.get())) {
      hasItem = true;
      CheckItem(*item, file, errors);
    }
    if (const auto* condition = dynamic_cast<const TargetConditionBase*>(component.get())) {
      CheckCondition(*condition, file, errors);
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    // The recursive call stands before the `||`, so a subtree is checked even when an item was
    // already found. The other order would skip it by short-circuiting.
    hasItem = CheckTree(object.child(i), file, errors) || hasItem;
  }
  return hasItem;
}

void CheckScenes(const platform::ContentFolder& folder, platform::ContentErrors& errors) {
  std::error_code error;
  // Given an error code, the iterator yields no entries for a folder that cannot be opened, where
  // it would otherwise throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder.root() / "scenes", error)) {
    if (entry.path().extension() != ".json") continue;
    platform::Scene scene(entry.path().stem().string());
    // Problems of the build itself go into this separate list, which is not passed on, so this
    // check adds just the kit's own messages.
    platform::ContentErrors buildErrors;
    platform::BuildSceneFromFile(scene, buildErrors);
    const std::string file = platform::SceneFilePath(scene.name());
    const bool hasItem = CheckTree(scene.holder(), file, errors);
    const platform::ScreenObject* canvas = scene.FindRoot("Canvas");
    // The same lookup as in ItemDrag::OnStart, made a requirement only when the scene holds an
    // item.
    if (hasItem && !(canvas && canvas->Find("TopLimit"))) {
      errors.Add(file, "", kNoTopLimitMessage);
    }
  }
}

void CheckTemplates(const platform::ContentFolder& folder, platform::ContentErrors& errors) {
  const std::filesystem::path root = folder.root() / "templates";
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
    if (entry.path().extension() != ".json") continue;
    // The file egg.json in a subfolder food is reported as "templates/food/egg.json", with forward
    // slashes on Windows too.
    const std::string file = "templates/" + entry.path().lexically_relative(root).generic_string();
    platform::ContentErrors buildErrors;
    const platform::Json* json = platform::ContentLibrary::Document(file, buildErrors);
    if (!json) continue;
    auto holder = platform::ScreenObject::MakeSceneHolder("template");
    platform::DocumentBuilder build(file, buildErrors);
    if (platform::ScreenObject* instance = build.BuildObject(*json, "", *holder)) {
      // CheckItem follows the item's target references, so they are resolved before the walk.
      build.ResolveReferences(*instance);
      CheckTree(*instance, file, errors);
    }
  }
}

// The initialiser is there for its side effect of adding the check; nothing reads the constant.
[[maybe_unused]] const bool kDragKitChecked = platform::ContentValidator::AddCheck(
    [](const platform::ContentFolder& folder, platform::ContentErrors& errors) {
      CheckScenes(folder, errors);
      CheckTemplates(folder, errors);
    });

}  // namespace
}  // namespace bistro
