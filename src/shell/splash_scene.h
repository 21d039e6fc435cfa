#pragma once

#include <string>

#include "platform/core/component.h"

namespace bistro {

/// Sits in the first scene and loads the home scene after the splash pause.
class SplashScene : public platform::ComponentOf<SplashScene> {
 public:
  static constexpr float kSplashPause = 2.0f;

  std::string sceneToLoad = "HomeScene";

 protected:
  void OnStart() override;

 private:
  platform::Routine DelayAndLoadScene();
};

}  // namespace bistro
