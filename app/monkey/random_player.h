#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "monkey/heap_watch.h"
#include "monkey/softlock_watch.h"
#include "platform/core/math.h"
#include "runner/game_session.h"

namespace bistro {

/// The random player of RunMonkey: one random action after another, each played through the
/// frames it takes, with a look for softlocks and heap growth as the frames go by.
class RandomPlayer {
 public:
  RandomPlayer(GameSession& session, std::uint32_t seed, long frames);

  /// Plays until the frames are used up; returns what went wrong, or an empty string.
  std::string Play();
  /// What was played: the count of each action and the scenes seen.
  std::string Summary() const;

 private:
  void Act();
  /// Runs one frame and looks at it; false once the frames are used up or a problem is found.
  bool Frame();
  bool Frames(long count);
  void Look();

  void Tap();
  void Drag();
  void Hold();
  void Press();
  void Release();
  void Pause();
  void FlipAds();
  void MoveClock();

  platform::Vec2 AnyPoint(const char* action);
  platform::Vec2 RandomScreenPoint();
  int PointerId();
  long Between(long least, long most);
  bool Chance(double probability);

  GameSession& session_;
  std::mt19937 random_;
  long frames_;
  long frame_ = 0;
  SoftlockWatch softlock_;
  /// The heap's samples, taken in each scene.
  std::map<std::string, HeapWatch> heaps_;
  std::string problem_;
  std::map<std::string, long> counts_;
  std::set<std::string> scenes_;
};

}  // namespace bistro
