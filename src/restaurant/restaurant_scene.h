#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/screen_object.h"

namespace bistro {

class MenuManager;

/// What every screen of the restaurant shares: the scene's root "Canvas", the menu manager on
/// it, and the one back button, which each screen rewires as it opens. The screens' clicks,
/// delayed calls and routines belong to `owner`, the component that holds them all.
class RestaurantScene {
 public:
  explicit RestaurantScene(platform::Component& owner) : owner_(owner) {}
  RestaurantScene(const RestaurantScene&) = delete;
  RestaurantScene& operator=(const RestaurantScene&) = delete;

  platform::Component& owner() const { return owner_; }
  /// The root "Canvas", looked up again while it is unset; nullptr while the scene has none.
  platform::ScreenObject* Canvas();
  /// The object at `path` below the canvas, or nullptr.
  platform::ScreenObject* Below(std::string_view path);
  /// The component of type T on the object at `path` below the canvas, or nullptr.
  template <class T>
  T* FoundBelow(std::string_view path) {
    platform::ScreenObject* found = Below(path);
    return found ? found->Find<T>() : nullptr;
  }
  /// The scene's menu manager, on the canvas.
  MenuManager* Menus();
  /// The button at `path` below `row` runs only `action` from now on (its authored listeners
  /// stay), which is handed the row, or an empty handle once the row is gone.
  void SetRowAction(platform::ScreenObject& row, std::string_view path,
                    std::function<void(platform::Ref<platform::ScreenObject>)> action);

  void ShowBackButton();
  /// The back button runs `action` alone from now on (its authored listeners stay).
  void SetBackAction(std::function<void()> action);
  /// The back button runs `action` too, after what it runs already.
  void AddBackAction(std::function<void()> action);
  /// From now on each press of the back button hides the object at the next of `paths`, below
  /// the canvas, in turn; the press after the last goes home.
  void BackHides(std::vector<std::string_view> paths);
  /// The home screen, through the transition.
  void GoHome();

 private:
  platform::Component& owner_;
  platform::Ref<platform::ScreenObject> canvas_;
};

}  // namespace bistro
