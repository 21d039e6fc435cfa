#pragma once

#include "platform/core/component.h"

namespace bistro {

/// Tells how the cooking went, on the screen that stands in for the end screen: of its object's
/// children "Finished" and "Failed" only the one that `EndScreenManager::failed` names stays
/// active, and the image of its child "Dish" and the text of "Dish/Name" show the dish in
/// creation. With no dish in creation the dish keeps its authored look.
class CookingOutcome : public platform::ComponentOf<CookingOutcome> {
 protected:
  /// As the screen opens, so its first frame already tells the outcome.
  void OnActivated() override;
};

}  // namespace bistro
