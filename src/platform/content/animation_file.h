#pragma once

#include <memory>
#include <string>

#include "platform/animation/controller_definition.h"
#include "platform/content/content_error.h"
#include "platform/content/field_codecs.h"
#include "platform/content/json_file.h"

namespace platform {

/// Reads an animation controller file (content/animations/*.json): its parameters, states,
/// transitions and clips with their tracks and events. Problems are added to `errors`; what
/// could be read is returned.
std::shared_ptr<const ControllerDefinition> ReadControllerDefinition(const Json& json,
                                                                     const std::string& file,
                                                                     ContentErrors& errors);

/// The controller of an animation file in the running game's content folder, read once per
/// folder; nullptr with errors when the file cannot be read.
std::shared_ptr<const ControllerDefinition> LoadController(const std::string& assetPath,
                                                           ContentErrors& errors);

/// An animation controller field: the path of its file.
template <>
struct FieldCodec<std::shared_ptr<const ControllerDefinition>> {
  static void Read(const Json& value, std::shared_ptr<const ControllerDefinition>& out,
                   FieldContext& context);
};

}  // namespace platform
