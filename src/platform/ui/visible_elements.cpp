/*
 * Walks each loaded scene's tree depth first, gathers graphics into one layer per enabled canvas,
 * then joins the layers by draw order. Layer index and clip are passed down by value, so a canvas
 * or mask affects its own subtree and not its siblings.
 */
#include "platform/ui/visible_elements.h"

#include <algorithm>

#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/run/game_run.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

struct Layer {
  int drawOrder = 0;
  std::vector<VisibleElement> elements;
};

class Collector {
 public:
  void Walk(const ScreenObject& object, int layer, std::optional<Rect> clip) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeFlag()) return;
    if (const Canvas* canvas = Canvas::Of(object); canvas && canvas->enabled()) {
      // An index is passed down because a nested canvas may make layers_ reallocate, which would
      // break a reference or pointer.
      layer = static_cast<int>(layers_.size());
      layers_.push_back({canvas->drawOrder, {}});
    }
    // The layer is -1 until a canvas is met, so graphics outside any canvas are left out.
    if (layer >= 0) AddGraphics(object, layers_[layer], clip);
    // Handled after the object's own graphics, so the mask narrows the clip for its children
    // alone. Nested masks intersect.
    if (const ClipArea* mask = object.Find<ClipArea>(); mask && mask->enabled()) {
      if (const std::optional<Rect> own = mask->ScreenClip()) clip = Intersect(clip, *own);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), layer, clip);
  }

  std::vector<VisibleElement> Flatten() {
    // Stability keeps walk order among equals: canvases met with orders 1, 0, 1 come out as
    // second, first, third.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const Layer& a, const Layer& b) { return a.drawOrder < b.drawOrder; });
    std::vector<VisibleElement> all;
    for (Layer& layer : layers_) {
      all.insert(all.end(), layer.elements.begin(), layer.elements.end());
    }
    return all;
  }

 private:
  static void AddGraphics(const ScreenObject& object, Layer& layer,
                          const std::optional<Rect>& clip) {
    for (const auto& component : object.components()) {
      if (component->Is<Graphic>() && component->IsActiveAndEnabled()) {
        layer.elements.push_back({static_cast<Graphic*>(component.get()), clip});
      }
    }
  }

  std::vector<Layer> layers_;
};

}  // namespace

std::vector<VisibleElement> VisibleElementsInDrawOrder() {
  if (!GameRun::Exists()) return {};
  Collector collector;
  for (Scene* scene : GameRun::Current().scenes().loadedScenes()) {
    collector.Walk(scene->holder(), -1, std::nullopt);
  }
  return collector.Flatten();
}

}  // namespace platform
