#pragma once

#include <string>

#include "platform/core/component.h"

namespace bistro {

/// Sits in a loading scene and loads the authored scene after an authored pause.
class SceneLoader : public platform::ComponentOf<SceneLoader> {
 public:
  float time = 0;
  std::string sceneToLoad;

 protected:
  void OnStart() override;

 private:
  platform::Routine loadScene();
};

}  // namespace bistro
