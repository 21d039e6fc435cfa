#pragma once

#include <string>

#include "platform/layout/alignment.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A text in its object's rectangle. The drawing backend measures and sets it. Texts do not
/// take touches unless told to, so a label on a button leaves the press to the button.
class Text : public ComponentOf<Text, Graphic> {
 public:
  Text() { catchesTouches = false; }

  /// UTF-8.
  std::string text;
  /// A font name or content path; empty for the game's font.
  std::string font;
  /// In canvas units.
  float fontSize = 40;
  Alignment alignment = Alignment::MiddleCenter;
  /// Break lines at the rectangle's width.
  bool wrap = true;

 protected:
  void Draw(DrawBackend& backend, const std::optional<Rect>& clip) const override;
};

}  // namespace platform
