/*
 * Describes the text's fields by name and draws a text through the backend. The size factor is
 * shared by the whole run: SetScale stores it, and Draw reads it again through Scale at each call,
 * so a change shows at the next drawing while every text keeps its own `fontSize`.
 */
#include "platform/ui/text.h"

#include "platform/content/component_type.h"
#include "platform/core/run_static.h"
#include "platform/core/screen_object.h"
#include "platform/layout/alignment_names.h"

namespace platform {

const ComponentType<Text> kTextType("Text", [](auto& type) {
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment, AlignmentNames())
      .Field("wrap", &Text::wrap)
      .Field("catchesTouches", &Text::catchesTouches);
});

namespace {

RunStatic<float>& DrawnScale() {
  static RunStatic<float> scale{1};
  return scale;
}

}  // namespace

void Text::SetScale(float scale) {
  DrawnScale() = scale;
}

float Text::Scale() {
  return DrawnScale();
}

void Text::Draw(DrawBackend& backend, const std::optional<Rect>& clip) const {
  const std::optional<ScreenRect> rect = screenRect();
  if (!rect) return;
  // The size goes out in pixels: a `fontSize` of 40 at scale 1.25 and 2 pixels per unit is drawn
  // at 100.
  backend.DrawText({object().name(), *rect, clip, text, font, fontSize * Scale() * pixelsPerUnit(),
                    drawColor(), AlignmentFractions(alignment), wrap});
}

}  // namespace platform
