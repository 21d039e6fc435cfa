#include "platform/ui/text.h"

#include "platform/core/screen_object.h"

namespace platform {

void Text::Draw(DrawBackend& backend, const std::optional<Rect>& clip) const {
  const std::optional<ScreenRect> rect = screenRect();
  if (!rect) return;
  backend.DrawText({object().name(), *rect, clip, text, font, fontSize * pixelsPerUnit(),
                    drawColor(), AlignmentFractions(alignment), wrap});
}

}  // namespace platform
