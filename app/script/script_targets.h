#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "script/script.h"

namespace platform {
class ScreenObject;
}

namespace bistro {

/// The object at an ObjectPath from a scene root ("Canvas/PopUps/Shop"), in the loaded scenes.
/// A step below the root may give a child's position instead of its name ("Holder/#2", the
/// third child, active or not). When there is none it
/// returns nullptr and, given `problem`, says so, with the position past the last child.
platform::ScreenObject* FindFromSceneRoot(const std::string& path, std::string* problem = nullptr);

/// The screen point a pointer command aims at; nullopt and a problem when there is none.
std::optional<platform::Vec2> TargetPoint(const ScriptTarget& target, std::string& problem);

/// The centre of the topmost visible text showing exactly `text`.
std::optional<platform::Vec2> TextPoint(const std::string& text, std::string& problem);

}  // namespace bistro
