#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/model_player.h"
#include "platform/core/math.h"
#include "platform/core/screen_object.h"
#include "platform/scenes/scene_system.h"

namespace bistro {

/// What the model player sees: the scene on the screen, where its objects are and whether a
/// touch there reaches them, the texts they show; never what the screen does not show. Paths
/// are the scripts' ObjectPaths from a scene root ("Canvas/PlayButton", "Canvas/Holder/#2").
class ScreenReading {
 public:
  /// The longest wait for something expected to show.
  static constexpr double kPatience = 30;

  explicit ScreenReading(ModelPlayer& player);
  ~ScreenReading();
  ScreenReading(const ScreenReading&) = delete;
  ScreenReading& operator=(const ScreenReading&) = delete;

  ModelPlayer& player() { return player_; }
  const std::string& scene() const;
  platform::ScreenObject* Object(const std::string& path) const;
  /// Active in the tree (drawn, unless something covers it).
  bool Shown(const std::string& path) const;
  /// The text the object's Text shows; empty when there is none.
  std::string Text(const std::string& path) const;
  /// The object's centre on the screen: its graphic's, else its layout rectangle's or its
  /// position's.
  std::optional<platform::Vec2> Where(const std::string& path) const;
  /// The same for an object found before (one that may have moved to another parent since).
  std::optional<platform::Vec2> Where(const platform::ScreenObject* object) const;
  /// The point where a touch reaches the object (a covered, inactive or disabled one is out of
  /// reach): its centre.
  std::optional<platform::Vec2> Touchable(const std::string& path) const;

  /// Waits until the object can be touched and has stopped moving (a popup done opening, a
  /// slide done), then the first-action pause; returns where to touch it, or nullopt when it
  /// did not show within kPatience.
  std::optional<platform::Vec2> AwaitFirstAction(const std::string& path);
  /// The same for whichever of the objects shows first (the first listed when several do);
  /// returns its index in the list, or nullopt.
  std::optional<std::size_t> AwaitFirstActionOnAny(const std::vector<std::string>& paths);
  /// Waits until the object shows and stands still (a screen done sliding in), then the
  /// first-action pause; false when it did not within kPatience. For what shows, not what is
  /// touched (a title, a panel).
  bool AwaitShownStill(const std::string& path);
  /// Waits until the object shows (a cue: a line, a hint), then the reaction to it; returns
  /// its centre, or nullopt when it did not show within kPatience.
  std::optional<platform::Vec2> AwaitCue(const std::string& path);
  /// Waits until the object is no longer shown; false when it still was after kPatience.
  bool AwaitGone(const std::string& path);
  /// Waits for the next load of a scene (after the latest one waited for) to be of that
  /// scene; false when none came within kPatience.
  bool AwaitLoad(std::string_view name);
  /// Waits until the text has shown the same for a while (a counter done counting); returns it.
  std::string SettledText(const std::string& path);

 private:
  ModelPlayer& player_;
  platform::SceneSystem::SubscriptionId loadsWatch_;
  long loads_ = 0;
  long loadsSeen_ = 0;
};

/// The first action on the object once it shows: a tap on it. False when it did not show.
bool TapWhenReady(ScreenReading& eyes, const std::string& path);

}  // namespace bistro
