#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/screen_object.h"
#include "platform/ui/button.h"

namespace bistro {

// Small writes into an authored screen, each skipped when the element is missing, so a screen
// short of an optional element still shows the rest.

/// Sets the active flag of the object at `path` below `from`.
void SetActiveAt(const platform::ScreenObject& from, std::string_view path, bool active);
/// Writes the text of the Text at `path` below `from`.
void WriteTextAt(const platform::ScreenObject& from, std::string_view path,
                 const std::string& text);
/// Shows `sprite` on the Image at `path` below `from`.
void ShowSpriteAt(const platform::ScreenObject& from, std::string_view path,
                  const std::string& sprite);
/// Activates `object` and plays its AnimationController, if it has one, from the start: the
/// flourish of its arrival, every time it shows.
void ShowWithFlourish(platform::ScreenObject& object);
/// The Button at `path` below `from`, or nullptr.
platform::Button* ButtonAt(const platform::ScreenObject& from, std::string_view path);
/// Clears the code listeners of the button (authored ones stay) and adds `action`, owned by
/// `owner`, so it never runs once the owner has gone.
void ReplaceClick(platform::Button* button, std::function<void()> action,
                  platform::Component& owner);

}  // namespace bistro
