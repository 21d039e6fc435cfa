/*
 * Plays random gestures and changes of ads, clock and pause on a game session until the frames run
 * out or a problem turns up. Each action advances the game through Frame, which also has Look
 * check for a softlock and sample the heap at fixed frame counts. The first problem found is kept
 * in a shared field that makes further frames refuse to run, so actions unwind early. Choices draw
 * from one seeded generator, so adding, dropping or reordering a draw changes what an existing
 * seed plays.
 */
#include "monkey/random_player.h"

#include <cstdio>
#include <filesystem>

#include "monkey/crash_note.h"
#include "monkey/touch_targets.h"
#include "platform/ads/ad_simulation.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_file.h"
#include "platform/device/device_clock.h"
#include "platform/input/pointer_input.h"
#include "platform/view/screen.h"

namespace bistro {
namespace {

using platform::AdSimulation;
using platform::PointerInput;
using platform::Vec2;

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr double kSoftlockSeconds = 60;
constexpr long kFramesBetweenLooks = 30;
// One heap sample per 30 * 20 = 600 frames, which is 10 seconds of play.
constexpr long kLooksBetweenHeapSamples = 20;
// 131072 bytes. HeapWatch splits it over four stretches, so each low must rise by at least 32768
// bytes to count as growth.
constexpr std::size_t kHeapMargin = 128 << 10;  // the game's own heap is about 0.5 MB

// Builds every scene once and throws it away, and reads every template, so the content files
// the game keeps parsed are all kept before the heap is watched: a scene's first visit, or a
// template's first copy, then adds nothing that stays.
void ReadAllContent(const platform::SceneSystem& scenes) {
  platform::ContentErrors ignored;
  for (const std::string& name : scenes.registeredNames()) {
    platform::Scene scene(name);
    platform::BuildSceneFromFile(scene, ignored);
  }
  const std::filesystem::path& root = platform::ContentLibrary::Folder().root();
  // Given an error code, the iterator's constructor yields an empty range for a missing templates
  // folder instead of throwing.
  std::error_code error;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(root / "templates", error)) {
    if (entry.path().extension() != ".json") continue;
    platform::ContentLibrary::Document(entry.path().lexically_relative(root).generic_string(),
                                       ignored);
  }
}

std::string Megabytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

}  // namespace

RandomPlayer::RandomPlayer(GameSession& session, std::uint32_t seed, long frames)
    : session_(session), random_(seed), frames_(frames), softlock_(kSoftlockSeconds) {
  // Must come before the first frame, or parsed content would show up in the heap samples as
  // growth.
  ReadAllContent(session_.engine().scenes());
  // A set clock keeps the run repeatable: the same seed plays the same game.
  session_.engine().deviceClock().Set({2026, 1, 1, 12, 0, 0});
  // The generator's first draw: a start up to 8760 hours, one year, after the set date.
  session_.engine().deviceClock().AdvanceHours(static_cast<double>(Between(0, 24 * 365)));
}

std::string RandomPlayer::Play() {
  while (problem_.empty() && frame_ < frames_) Act();
  for (const auto& [scene, heap] : heaps_) {
    // Keeps an earlier softlock message, or the first growing scene by name. A scene needs five
    // samples to be judged: 5 less a warm-up of 1 leaves one for each stretch, while four samples
    // give lows of 0 and no growth.
    if (!problem_.empty() || !heap.KeepsGrowing()) continue;
    problem_ = "the heap keeps growing in " + scene + ": from " + Megabytes(heap.firstLow()) +
               " to " + Megabytes(heap.lastLow()) + " at its lows";
  }
  return problem_;
}

void RandomPlayer::Act() {
  // The limits are cumulative percentages: 30 for taps, 12 for drags, 8 for holds, 6 each for lone
  // presses and releases, 4 for pauses, 5 each for ads and clock, and the remaining 24 for waits.
  // Ad flips and clock moves run no frame themselves, so the game meets them in a later action's
  // frames.
  const long pick = Between(0, 99);
  if (pick < 30) return Tap();
  if (pick < 42) return Drag();
  if (pick < 50) return Hold();
  if (pick < 56) return Press();
  if (pick < 62) return Release();
  if (pick < 66) return Pause();
  if (pick < 71) return FlipAds();
  if (pick < 76) return MoveClock();
  // One wait in ten lasts 1 to 10 seconds of play; the others take at most 20 frames.
  ++counts_["waits"];
  Frames(Chance(0.1) ? Between(60, 600) : Between(1, 20));
}

bool RandomPlayer::Frame() {
  if (!problem_.empty() || frame_ >= frames_) return false;
  // Set before the frame runs, so a crash inside it is reported under its own number.
  SetCrashFrame(frame_);
  session_.RunFrame(kFrameStep);
  ++frame_;
  if (frame_ % kFramesBetweenLooks == 0) Look();
  return problem_.empty();
}

bool RandomPlayer::Frames(long count) {
  for (long i = 0; i < count; ++i) {
    if (!Frame()) return false;
  }
  return true;
}

void RandomPlayer::Look() {
  // Play time follows from the frame count, not the wall clock, so a slow machine cannot cause a
  // softlock verdict: frame 3600 is about 60 seconds.
  const double now = static_cast<double>(frame_) * kFrameStep;
  const std::string& scene = session_.engine().scenes().activeSceneName();
  if (softlock_.Stuck(now, scene, !InteractableTargets().empty())) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", softlock_.stuckFor());
    problem_ = std::string("softlock: ") + seconds + " s in scene " + scene +
               " with nothing interactable on the screen";
  }
  if (frame_ % (kFramesBetweenLooks * kLooksBetweenHeapSamples) == 0) {
    // Scenes hold different amounts (the restaurant grows by every list it has shown), so each
    // is judged against itself: going between a light scene and a heavy one is no growth.
    heaps_.try_emplace(scene, kHeapMargin).first->second.Sample(LiveHeapBytes());
  }
  // Scenes are noted only at looks, so one that comes and goes within 30 frames can be absent from
  // the summary.
  scenes_.insert(scene);
}

void RandomPlayer::Tap() {
  const int id = PointerId();
  const Vec2 point = AnyPoint("taps");
  session_.engine().input().PointerDown(id, point);
  // Frames fails only when the run is over, so the finger may stay down here.
  if (!Frames(Between(1, 3))) return;
  session_.engine().input().PointerUp(id, point);
  Frame();
}

void RandomPlayer::Drag() {
  const int id = PointerId();
  const Vec2 from = AnyPoint("drags");
  // Half the drags aim their end as other gestures do, which again picks an object half the time;
  // so about a quarter end on one when there are targets.
  const Vec2 to = Chance(0.5) ? AnyPoint("drag ends") : RandomScreenPoint();
  session_.engine().input().PointerDown(id, from);
  const long steps = Between(1, 40);
  // One move per frame along a straight line: with 4 steps the pointer goes to 1/4, 1/2, 3/4 and
  // then the end point.
  for (long step = 1; step <= steps; ++step) {
    if (!Frame()) return;
    session_.engine().input().PointerMove(
        id, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  }
  // One drag in ten leaves its pointer down, so later actions meet an unfinished gesture.
  if (Chance(0.9)) session_.engine().input().PointerUp(id, to);
  Frame();
}

void RandomPlayer::Hold() {
  const int id = PointerId();
  const Vec2 point = AnyPoint("holds");
  session_.engine().input().PointerDown(id, point);
  if (!Frames(Between(10, 120))) return;
  session_.engine().input().PointerUp(id, point);
  Frame();
}

void RandomPlayer::Press() {
  session_.engine().input().PointerDown(PointerId(), AnyPoint("lone presses"));
  Frame();
}

void RandomPlayer::Release() {
  session_.engine().input().PointerUp(PointerId(), AnyPoint("lone releases"));
  Frame();
}

void RandomPlayer::Pause() {
  ++counts_["pauses"];
  session_.engine().SetAppPaused(true);
  // The result is ignored on purpose: the app must be resumed even when the frames run out during
  // the pause.
  Frames(Between(1, 30));
  session_.engine().SetAppPaused(false);
  Frame();
}

void RandomPlayer::FlipAds() {
  ++counts_["ad flips"];
  AdSimulation& ads = session_.engine().adSimulation();
  ads.videoReady = Chance(0.5);
  ads.interstitialReady = Chance(0.5);
  const auto maybe = [this]() -> std::optional<bool> {
    // Unset in 60% of draws, true in 20% and false in 20%.
    return Chance(0.6) ? std::nullopt : std::optional<bool>(Chance(0.5));
  };
  ads.primaryVideoReady = maybe();
  ads.secondaryVideoReady = maybe();
  const long outcome = Between(0, 2);
  ads.outcome = outcome == 0   ? AdSimulation::Outcome::Finish
                : outcome == 1 ? AdSimulation::Outcome::Skip
                               : AdSimulation::Outcome::Fail;
}

// Small steps either way, jumps of up to 60 days ahead, or a random date of this century.
void RandomPlayer::MoveClock() {
  ++counts_["clock moves"];
  const long pick = Between(0, 9);
  if (pick < 5) {
    // Drawn in minutes, up to 72 hours either way: a draw of -90 moves the clock back 1.5 hours.
    // This branch is taken half the time, the jump ahead 30% and the random date 20%.
    session_.engine().deviceClock().AdvanceHours(static_cast<double>(Between(-72 * 60, 72 * 60)) /
                                                 60);
  } else if (pick < 8) {
    session_.engine().deviceClock().AdvanceHours(static_cast<double>(Between(0, 24 * 60)));
  } else {
    // Days stop at 28 so that the date exists in every month, February included.
    session_.engine().deviceClock().Set(
        {static_cast<int>(Between(2000, 2099)), static_cast<int>(Between(1, 12)),
         static_cast<int>(Between(1, 28)), static_cast<int>(Between(0, 23)),
         static_cast<int>(Between(0, 59)), static_cast<int>(Between(0, 59))});
  }
}

// Half the time somewhere on an interactable object, else anywhere on the screen.
Vec2 RandomPlayer::AnyPoint(const char* action) {
  ++counts_[action];
  if (Chance(0.5)) {
    const auto targets = InteractableTargets();
    if (!targets.empty()) {
      ++counts_[std::string(action) + " on objects"];
      // Both bounds of Between are inclusive, hence the minus one; the check for an empty list
      // must come first, as a range from 0 to -1 is invalid.
      const TouchTarget& target = targets[Between(0, static_cast<long>(targets.size()) - 1)];
      if (Chance(0.5)) return target.point;
      // Offsets are hundredths of the half size: -0.50 on a half width of 80 moves the point 40 to
      // the left. The new point is not probed again, so something else may lie there.
      const float dx = static_cast<float>(Between(-100, 100)) / 100;
      const float dy = static_cast<float>(Between(-100, 100)) / 100;
      return target.point + Vec2{target.halfSize.x * dx, target.halfSize.y * dy};
    }
  }
  return RandomScreenPoint();
}

Vec2 RandomPlayer::RandomScreenPoint() {
  return {static_cast<float>(Between(0, session_.engine().screen().width())),
          static_cast<float>(Between(0, session_.engine().screen().height()))};
}

// The mouse or one of two fingers, so gestures overlap now and then.
int RandomPlayer::PointerId() {
  // An id can be drawn while its earlier press is still down, as after a lone press.
  return static_cast<int>(Between(PointerInput::kMouse, 1));
}

long RandomPlayer::Between(long least, long most) {
  // The standard does not fix how distributions map the generator's output, so a seed may play
  // differently with another standard library.
  return std::uniform_int_distribution<long>(least, most)(random_);
}

bool RandomPlayer::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

std::string RandomPlayer::Summary() const {
  std::string summary = std::to_string(frame_) + " frames";
  for (const auto& [what, count] : counts_) summary += ", " + std::to_string(count) + " " + what;
  summary += "; scenes:";
  for (const std::string& scene : scenes_) summary += " " + scene;
  summary += "; heap at its lows:";
  // A scene with fewer than five samples shows 0.0 MB for both lows.
  for (const auto& [scene, heap] : heaps_) {
    summary +=
        " " + scene + " " + Megabytes(heap.firstLow()) + " then " + Megabytes(heap.lastLow());
  }
  return summary;
}

}  // namespace bistro
