/*
 * Looks up elements of a screen by path and changes them, doing nothing when the object or the
 * needed component is missing.
 */
#include "common/screen_writes.h"

#include "platform/animation/animation_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bistro {
namespace {

// Null has two causes here, no object at the path or an object without a T, and callers treat both
// alike.
template <class T>
T* FoundAt(const platform::ScreenObject& from, std::string_view path) {
  platform::ScreenObject* found = from.Find(path);
  return found ? found->Find<T>() : nullptr;
}

}  // namespace

void SetActiveAt(const platform::ScreenObject& from, std::string_view path, bool active) {
  if (platform::ScreenObject* found = from.Find(path)) found->SetActiveFlag(active);
}

void WriteTextAt(const platform::ScreenObject& from, std::string_view path,
                 const std::string& text) {
  if (auto* label = FoundAt<platform::Text>(from, path)) label->text = text;
}

void ShowSpriteAt(const platform::ScreenObject& from, std::string_view path,
                  const std::string& sprite) {
  if (auto* image = FoundAt<platform::Image>(from, path)) image->sprite = sprite;
}

void ShowWithFlourish(platform::ScreenObject& object) {
  object.SetActiveFlag(true);
  if (auto* flourish = object.Find<platform::AnimationController>()) flourish->Restart();
}

platform::Button* ButtonAt(const platform::ScreenObject& from, std::string_view path) {
  return FoundAt<platform::Button>(from, path);
}

// Clearing first keeps repeated calls from stacking actions, so one press runs only the latest; a
// null button drops the action, which lets ButtonAt's result be passed in unchecked.
void ReplaceClick(platform::Button* button, std::function<void()> action,
                  platform::Component& owner) {
  if (!button) return;
  button->onClick.RemoveAllCallbacks();
  button->onClick.AddCallback(std::move(action), &owner);
}

}  // namespace bistro
