/*
 * Builds the object a template document describes under a temporary holder and moves it below the
 * parent only when the whole build succeeded. Any problem is logged and gives nullptr.
 */
#include "platform/content/asset_refs.h"
#include "platform/content/content_library.h"
#include "platform/content/document_builder.h"
#include "platform/core/lifecycle.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"

namespace platform {

ScreenObject* TemplateRef::Instantiate(ScreenObject& parent) const {
  ContentErrors errors;
  const Json* json = ContentLibrary::Document(path, errors);
  // Build apart from the scene, so a template with problems leaves nothing behind.
  auto holder = ScreenObject::MakeSceneHolder("template");
  DocumentBuilder build(path, errors);
  ScreenObject* instance = json ? build.BuildObject(*json, "", *holder) : nullptr;
  if (instance) build.ResolveReferences(*instance);
  if (!errors.empty() || !instance) {
    DebugLog::Error("cannot build template \"" + path + "\": " + errors.ToString());
    return nullptr;
  }
  ScreenObject& added = parent.Adopt(holder->Detach(*instance));
  // An object adopted into a live tree gets its create and enable steps now, with its references
  // already resolved.
  if (added.live()) Lifecycle::BringToLife(added);
  return &added;
}

}  // namespace platform
