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

  /// Every text is drawn at its size times this factor (the game's larger-text setting; 1
  /// until set, and again in a new run). The layout stays as authored. Main thread only.
  static void SetScale(float scale);
  static float Scale();

 protected:
  void Draw(DrawBackend& backend, const std::optional<Rect>& clip) const override;
};

}  // namespace platform
