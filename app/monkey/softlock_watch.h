#pragma once

#include <string>

namespace bistro {

/// Tells a softlock: the game stays in one scene for longer than `limit` seconds of play with
/// nothing interactable on the screen all that time. Fed after the frames it looks at.
class SoftlockWatch {
 public:
  explicit SoftlockWatch(double limit) : limit_(limit) {}

  /// Looks at the game `now` (seconds of play): the loaded scene and whether anything on the
  /// screen answers a touch. True once it has been stuck for longer than the limit.
  bool Stuck(double now, const std::string& scene, bool interactable);
  /// How long the game has been stuck, as of the last look.
  double stuckFor() const { return stuckFor_; }

 private:
  double limit_;
  std::string scene_;
  double since_ = 0;  // the later of the scene's arrival and the last interactable screen
  double stuckFor_ = 0;
};

}  // namespace bistro
