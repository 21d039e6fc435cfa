#pragma once

#include "platform/core/component.h"

namespace bistro {

/// Applies the stored settings of play that hold for the whole run (the text size) when the
/// game starts. It sits on an object of the first scene that lives for the whole run.
class PlaySettingsLoader : public platform::ComponentOf<PlaySettingsLoader> {
 protected:
  void OnStart() override;
};

}  // namespace bistro
