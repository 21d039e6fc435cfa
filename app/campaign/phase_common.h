#pragma once

#include <string>

#include "campaign/screen_reading.h"

namespace bistro {

/// The grade the toast shows now (1 Failed to 5 Perfect), or 0 while it shows none.
int ShownGrade(const ScreenReading& eyes);
/// Waits for a grade on the toast (shown since the latest frame); 0 when none came within the
/// patience.
int AwaitGrade(ScreenReading& eyes);
/// On a first visit: the tutorial popup "Canvas/<popUp>" opens; the player closes it with its
/// exit button and waits until it has gone, then for the first-action pause on the scene.
void CloseTutorial(ScreenReading& eyes, const std::string& popUp);

/// Where the moving arrow of a goal bar reaches its zone's centre, predicted from what the
/// player has watched of it: its speed, its direction and the bar's two ends (a two-way bar
/// turns at the ends). Each call is one more look, a frame after the last one.
class GoalBarWatch {
 public:
  /// `bar` is the bar's path ("Canvas/ProgressBar").
  GoalBarWatch(ScreenReading& eyes, std::string bar, bool twoWay);
  /// The game time at which the arrow will stand on the zone's centre.
  double Moment();

 private:
  ScreenReading& eyes_;
  std::string bar_;
  bool twoWay_;
  double lastX_ = 0;
  double lastTime_ = -1;
  double speed_ = 0;  // pixels per second, at most what was seen
  int direction_ = 1;
};

}  // namespace bistro
