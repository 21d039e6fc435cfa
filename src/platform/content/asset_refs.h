#pragma once

#include <string>

namespace platform {

class ScreenObject;

/// A picture: a file below the content folder ("sprites/plate.svg") or an emoji ("emoji:🍅").
struct SpriteRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool isEmoji() const { return path.starts_with(kEmojiPrefix); }
  /// The emoji's characters, for an emoji sprite.
  std::string emoji() const { return isEmoji() ? path.substr(kEmojiPrefix.size()) : ""; }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
  static constexpr std::string_view kEmojiPrefix = "emoji:";
};

/// A sound clip below the content folder ("sounds/knife.mp3").
struct SoundRef {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

/// An object template below the content folder ("templates/row.json"), cloned at run time.
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  /// Builds a copy of the template as the last child of `parent`, with its creation and enable
  /// steps when the parent is in a loaded scene. Logs the content errors and returns nullptr
  /// when the template cannot be built.
  ScreenObject* Instantiate(ScreenObject& parent) const;
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace platform
