#pragma once

namespace bistro {

class SoundManager;

// How one mini-game ends its phase: what it records and shows, how long it pauses, what it
// logs and which sounds it plays. Every game follows the same steps (MiniGameManager); a row of
// the table (phase_table.h) says where one differs from another.

/// When a passed phase moves the cooking on: the phase index goes up by one, after the done line.
enum class IndexMoves {
  /// As the phase closes, before the pause to the load.
  AtClose,
  /// As the next scene loads.
  AtLoad,
};

/// Where the line that says the dish is done stands, when the passed phase was the last.
enum class DishDoneLog {
  /// Right after the index has moved on.
  AfterMove,
  /// Just before the end screen's load.
  BeforeLoad,
  /// Just after the end screen's load has begun.
  AfterLoad,
};

/// When a failure sets EndScreenManager::failed.
enum class FailedFlag {
  AtOnce,
  /// When the end screen loads, after the fail pause.
  AtLoad,
};

/// What the game's timer running out does.
enum class TimeOut {
  /// The game has no time-out.
  None,
  /// It fails the dish and leaves no record of the phase.
  FailsWithoutRecord,
  /// It leaves one Failed record ("ran out of time") and fails the dish.
  RecordsFailed,
  /// It grades the time left, as a finish would, and fails the dish with that Failed grade.
  GradesTimeLeft,
};

struct PhaseRules {
  /// Names the game in error lines.
  const char* game = "";
  /// The name of the game's records (phase_names.h).
  const char* phaseName = "";
  /// The games graded by the time left: the deed their reason names ("cut" gives "cut with
  /// 4.2 s left"); they log every grade as "KVALITET <grade>". nullptr for the games graded by
  /// their distance from a goal.
  const char* deed = nullptr;
  /// How long a grade shows on the toast, unless it stays.
  float toastSeconds = 3;

  /// The sound of the player's action (a tap, a cut, a landing), or nullptr.
  void (SoundManager::*actionSound)() = nullptr;
  /// The phase's own soundEffect plays while the player cooks, and stops as the phase is
  /// decided, closed or failed.
  bool effectSound = false;

  /// From the last grade to the phase's closing; 0 closes it at once.
  float closePause = 0;
  /// From the closing to the next scene's load; 0 loads at once.
  float loadPause = 0;
  IndexMoves indexMoves = IndexMoves::AtClose;
  /// Logged as the index moves on, or nullptr.
  const char* doneLog = nullptr;
  /// Logged when the passed phase was the dish's last, or nullptr.
  const char* dishDoneLog = nullptr;
  DishDoneLog dishDoneLogAt = DishDoneLog::BeforeLoad;
  /// The closing clears EndScreenManager::failed.
  bool clearsFailed = false;
  /// The closing deactivates "TapZone".
  bool closesTapZone = false;
  /// The closing shows the grade once more, when another phase follows.
  bool showsGradeAgain = false;

  /// From the failure to the end screen's load.
  float failPause = 0;
  FailedFlag failedFlag = FailedFlag::AtLoad;
  /// The failure appends a Failed record of its own: after a Failed grade there are two.
  bool failureRecords = false;
  /// The failure shows Failed on the toast: after a Failed grade, once more.
  bool failureShows = false;
  /// The failure keeps the toast until the scene changes; otherwise it hides after its time.
  bool failedToastStays = true;
  TimeOut timeOut = TimeOut::None;
};

}  // namespace bistro
