#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen_object.h"

namespace platform {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawBackend& backend, const std::optional<Rect>& clip) const {
  const std::optional<ScreenRect> rect = screenRect();
  if (!rect) return;
  backend.DrawImage({object().name(), *rect, clip, sprite, drawColor(), preserveAspect,
                     ImageFill{fillMethod, fillOrigin, fillAmount_, fillClockwise}});
}

}  // namespace platform
