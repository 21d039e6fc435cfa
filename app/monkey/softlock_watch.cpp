/*
 * Restarts the count at a new scene or an interactable screen, and otherwise lets it run.
 */
#include "monkey/softlock_watch.h"

namespace bistro {

bool SoftlockWatch::Stuck(double now, const std::string& scene, bool interactable) {
  if (scene != scene_ || interactable) {
    scene_ = scene;
    since_ = now;
  }
  stuckFor_ = now - since_;
  return stuckFor_ > limit_;
}

}  // namespace bistro
