/*
 * Registers the image's fields for content and hands the picture to the backend in one DrawImage
 * call. Content and animation both set the fill through SetFillAmount, so the drawn share stays
 * within 0..1.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"

namespace platform {

const ComponentType<Image> kImageType("Image", [](auto& type) {
  // Content supplies a SpriteRef while the image holds a string, so a setter copies the path
  // across.
  type.template Property<SpriteRef>("sprite",
                                    [](Image& i, const SpriteRef& s) { i.sprite = s.path; })
      .Field("color", &Image::color)
      .Field("catchesTouches", &Image::catchesTouches)
      .Field("fillShape", &Image::fillShape,
             {{"none", FillShape::None},
              {"horizontal", FillShape::Horizontal},
              {"vertical", FillShape::Vertical},
              {"radial", FillShape::Radial}})
      .Field("fillStart", &Image::fillStart)
      .Field("fillClockwise", &Image::fillClockwise)
      .template Property<float>("fillAmount",
                                [](Image& i, float amount) { i.SetFillAmount(amount); })
      .Field("keepAspect", &Image::keepAspect)
      .Field("cornerRadius", &Image::cornerRadius);
});

void Image::SetFillAmount(float amount) {
  // NaN needs its own test because clamp's comparisons are all false for it and would let it
  // through. 1.3 becomes 1, and -0.2 becomes 0.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawBackend& backend, const std::optional<Rect>& clip) const {
  const std::optional<ScreenRect> rect = screenRect();
  if (!rect) return;
  // The corner radius is converted to pixels to match the rectangle: 8 units at 2 pixels per unit
  // become 16.
  backend.DrawImage({object().name(), *rect, clip, sprite, drawColor(), keepAspect,
                     ImageFill{fillShape, fillStart, fillAmount_, fillClockwise},
                     cornerRadius * pixelsPerUnit()});
}

}  // namespace platform
