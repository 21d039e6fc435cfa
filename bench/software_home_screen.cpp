/*
 * Builds the home scene without a window and draws it frame by frame on SDL's software renderer,
 * so that the cost of drawn frames can be measured. The constructor either completes the whole
 * setup or leaves a reason in `error_` and no painter. After that, input and time both go through
 * `DrawnFrame`: a tap queues a press and a release, and `Play` runs the frames that react to them.
 * `MedianMilliseconds` stands apart from the screen and times two callables by the calling
 * thread's processor clock.
 */
#include "software_home_screen.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/scene_file.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/view/screen.h"
#include "script/script_targets.h"

namespace bench {
namespace {

constexpr int kFramesToMakeTextures = 3;

// Work that `call` hands to other threads is not counted. The nanosecond difference may be
// negative and still adds up: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
double ThreadMilliseconds(const std::function<void()>& call) {
  timespec begin{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &begin);
  call();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - begin.tv_sec) * 1e3 +
         static_cast<double>(end.tv_nsec - begin.tv_nsec) / 1e6;
}

// Takes a copy because `nth_element` reorders it. Needs at least one value; an even count gives
// the upper of the middle two, so {4, 1, 3, 2} gives 3.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

SoftwareHomeScreen::SoftwareHomeScreen()
    : engine_(std::make_unique<platform::MemoryPreferenceStore>()) {
  const auto fonts = bistro::FontFiles::Find(error_);
  if (!sdl_.ok()) error_ = sdl_.error();
  // Must stay ahead of the painter, which dereferences `fonts`.
  if (!error_.empty()) return;
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  platform::RegisterSceneFiles(engine_.scenes());
  engine_.screen().SetSize(kWidth, kHeight);
  painter_.emplace(target_.renderer(), *fonts);
  painter_->SetViewport({0, 0, kWidth, kHeight});
  engine_.AttachDrawBackend(*painter_);
  engine_.scenes().LoadScene("HomeScene");
  for (int i = 0; i < kFramesToMakeTextures; ++i) DrawnFrame();
}

SoftwareHomeScreen::~SoftwareHomeScreen() {
  // An empty painter means setup stopped before the attach. Otherwise the engine has to let go of
  // it here, since `painter_` is declared last and so is destroyed before `engine_`.
  if (painter_) engine_.DetachDrawBackend();
}

// A path that finds nothing sets `error_`, which turns every later tap into a no-op; the frames of
// this call are still played.
void SoftwareHomeScreen::Tap(std::string_view path, float seconds) {
  if (!error_.empty()) return;
  if (platform::ScreenObject* object = bistro::FindFromSceneRoot(std::string(path))) {
    const platform::Vec2 point = platform::ScreenCenterOf(*object);
    engine_.input().PointerDown(platform::PointerInput::kMouse, point);
    engine_.input().PointerUp(platform::PointerInput::kMouse, point);
  } else {
    error_ = "no object at " + std::string(path);
  }
  Play(seconds);
}

void SoftwareHomeScreen::Play(float seconds) {
  // A part of a frame counts as a whole one: 0.04 s plays 3 frames, starting at 0, 0.017 and 0.033
  // s. Zero or less plays none.
  for (float played = 0; played < seconds; played += kFrameStep) DrawnFrame();
}

bool SoftwareHomeScreen::Shows(std::string_view path) const {
  const platform::ScreenObject* object = bistro::FindFromSceneRoot(std::string(path));
  return object && object->activeInTree();
}

void SoftwareHomeScreen::DrawnFrame() {
  engine_.RunFrame(kFrameStep);
  // SDL may queue drawing commands; flushing carries them out inside this frame, so a timing
  // around it includes their cost.
  SDL_RenderFlush(target_.renderer());
}

// `runs` must be at least 1, as the median of no values cannot be read.
std::pair<double, double> MedianMilliseconds(int runs, const std::function<void()>& first,
                                             const std::function<void()>& second) {
  std::vector<double> firstTimes, secondTimes;
  for (int i = 0; i < runs; ++i) {
    firstTimes.push_back(ThreadMilliseconds(first));
    secondTimes.push_back(ThreadMilliseconds(second));
  }
  return {Median(firstTimes), Median(secondTimes)};
}

}  // namespace bench
