#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/run/game_run.h"

namespace platform {

class DrawBackend;

/// One run of the game and the frame that advances it. The engine owns the frame: a fixed list
/// of stages, each calling one part of the engine directly, so every run places, hits and
/// triggers the same way whether or not anything is drawn. Frontends attach a draw backend
/// (the window does; a headless run draws only to take a picture, with UiRenderer::DrawFrame)
/// and feed the run's PointerInput (input()); nothing installs itself into the frame. RunFrame
/// performs one frame; nothing here blocks or loops.
class Engine : public GameRun {
 public:
  explicit Engine(std::unique_ptr<PreferenceStore> preferences);

  /// The running engine. Calling it with no engine alive is a programming error.
  static Engine& Current();

  /// One frame. Game time advances first, so every stage sees the same time (the first frame
  /// of a run advances by 0); then, in this order:
  /// 1. scene switch: the load asked for during the previous frame;
  /// 2. start steps of enabled components that have not started;
  /// 3. fixed steps (0.02 s) while due, each: fixed-step callbacks, routines waiting for the
  ///    next fixed step, then the trigger world's step and its trigger callbacks;
  /// 4. input: the pointer events fed since the previous frame (see PointerInput);
  /// 5. update callbacks, in tree order;
  /// 6. routines waiting for seconds or for the next frame;
  /// 7. layout, every frame (see LayoutPass);
  /// 8. drawing, only while a draw backend is attached;
  /// 9. end-of-frame routines;
  /// 10. deferred destroys.
  void RunFrame(float frameStep);

  /// From the next Draw stage on, every frame is drawn to `backend`. The caller keeps ownership
  /// and detaches it before it goes away. A run starts without one and draws nothing.
  void AttachDrawBackend(DrawBackend& backend);
  void DetachDrawBackend();

  /// Tells every component that the app was paused or resumed; a pause also ends every pointer
  /// gesture (see PointerInput::CancelGestures).
  void SetAppPaused(bool paused);

 private:
  /// Calls the step on every component of the loaded scenes (for the update and fixed-step
  /// walks, every one that has such a step), survivors first, in tree order as it was when the
  /// walk began; one added meanwhile waits for the next walk, one destroyed meanwhile is
  /// skipped.
  enum class Walk { All, Updating, FixedStepping };
  template <class Step>
  void ForEachComponent(Walk walk, Step step);
  /// Brings the list of components up to date when a tree has changed since it was made.
  void RefreshComponentList();
  void FixedStep();

  DrawBackend* drawBackend_ = nullptr;
  /// Every component of the loaded scenes in tree order, kept between frames, and the ones of
  /// them whose types have update or fixed steps of their own.
  std::vector<Ref<Component>> components_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Component>> fixedStepping_;
  std::uint64_t componentsVersion_ = 0;
  bool componentsListed_ = false;
  bool walkingComponents_ = false;
};

}  // namespace platform
