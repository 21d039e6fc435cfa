/*
 * Builds the drawing list and the touch list with one shared walk of the scene trees, so the two
 * agree on order and clips. Collector gathers elements into one layer per canvas, then sorts the
 * layers and joins them. The two public functions differ only in the callback that decides what an
 * object adds.
 */
#include "platform/ui/visible_elements.h"

#include <algorithm>

#include "platform/core/screen_object.h"
#include "platform/layout/canvas.h"
#include "platform/run/game_run.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

/// Walks the loaded scenes in drawing order and lets `Add(object, elements, clip)` put an
/// object's elements into its canvas's layer.
template <class Element, class Add>
class Collector {
 public:
  explicit Collector(Add add) : add_(add) {}

  std::vector<Element> Collect() {
    // Without a run there are no scenes to walk, so the list is empty.
    if (!GameRun::Exists()) return {};
    for (Scene* scene : GameRun::Current().scenes().loadedScenes()) {
      Walk(scene->holder(), -1, std::nullopt);
    }
    return Flatten();
  }

 private:
  struct Layer {
    int drawOrder = 0;
    std::vector<Element> elements;
  };

  // `layer` and `clip` are passed by value, so what an object changes reaches its descendants but
  // not its siblings. A layer of -1 means no enabled canvas above, and such objects add nothing.
  void Walk(ScreenObject& object, int layer, std::optional<Rect> clip) {
    if (!object.activeFlag()) return;
    if (const Canvas* canvas = Canvas::Of(object); canvas && canvas->enabled()) {
      // The layer is kept as an index because a nested canvas grows `layers_`, which can move its
      // elements and would leave a pointer dangling.
      layer = static_cast<int>(layers_.size());
      layers_.push_back({canvas->drawOrder, {}});
    }
    // The object is added before its own mask narrows the clip, so a ClipArea cuts its children
    // and not the graphics beside it.
    if (layer >= 0) add_(object, layers_[layer].elements, clip);
    if (const ClipArea* mask = object.Find<ClipArea>(); mask && mask->enabled()) {
      if (const std::optional<Rect> own = mask->ScreenClip()) clip = Intersect(clip, *own);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), layer, clip);
  }

  std::vector<Element> Flatten() {
    // The sort must be stable to keep equal draw orders in tree order: canvases A, B, C with
    // orders 0, 5, 0 come out as A, C, B.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const Layer& a, const Layer& b) { return a.drawOrder < b.drawOrder; });
    std::vector<Element> all;
    for (Layer& layer : layers_) {
      all.insert(all.end(), layer.elements.begin(), layer.elements.end());
    }
    return all;
  }

  Add add_;
  std::vector<Layer> layers_;
};

template <class Element, class Add>
std::vector<Element> CollectInDrawOrder(Add add) {
  return Collector<Element, Add>(add).Collect();
}

/// Calls `use` with each drawn graphic of the object.
template <class Use>
void ForEachDrawnGraphic(const ScreenObject& object, Use use) {
  for (const auto& component : object.components()) {
    if (component->Is<Graphic>() && component->IsActiveAndEnabled()) {
      use(*static_cast<Graphic*>(component.get()));
    }
  }
}

/// Whether the object takes touches: it is a scroll view, or a drawn graphic of it catches them.
bool TakesTouches(const ScreenObject& object) {
  if (const ScrollView* view = object.Find<ScrollView>(); view && view->IsActiveAndEnabled()) {
    return true;
  }
  bool catches = false;
  ForEachDrawnGraphic(object,
                      [&](const Graphic& graphic) { catches = catches || graphic.catchesTouches; });
  return catches;
}

}  // namespace

std::vector<VisibleElement> VisibleElementsInDrawOrder() {
  return CollectInDrawOrder<VisibleElement>(
      [](ScreenObject& object, std::vector<VisibleElement>& into, const std::optional<Rect>& clip) {
        ForEachDrawnGraphic(object, [&](Graphic& graphic) { into.push_back({&graphic, clip}); });
      });
}

std::vector<TouchArea> TouchAreasInDrawOrder() {
  return CollectInDrawOrder<TouchArea>(
      [](ScreenObject& object, std::vector<TouchArea>& into, const std::optional<Rect>& clip) {
        // An object goes in once, however many of its graphics catch touches.
        if (TakesTouches(object)) into.push_back({&object, clip});
      });
}

}  // namespace platform
