#pragma once

namespace platform {

/// Game time, advanced by the frame loop only, so headless runs repeat exactly.
class GameClock {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// Seconds of scaled game time since the run began, as of this frame.
  double time() const { return time_; }
  /// The scaled length of this frame.
  float frameStep() const { return frameStep_; }
  float unscaledFrameStep() const { return unscaledFrameStep_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Game time of the latest fixed step.
  double fixedTime() const { return fixedTime_; }
  /// Frames begun since the run began; the first frame is 1.
  long frameCount() const { return frameCount_; }
  /// Fixed steps begun since the run began; inside a fixed step, its number (the first is 1).
  long fixedStepCount() const { return fixedStepCount_; }

  /// Engine use: starts a frame and advances the time by its step, so every step of a frame
  /// sees the same time. The first frame of a run has nothing before it and advances by 0.
  void BeginFrame(float unscaledStep) {
    ++frameCount_;
    unscaledFrameStep_ = frameCount_ == 1 ? 0 : unscaledStep;
    frameStep_ = unscaledFrameStep_ * timeScale_;
    time_ += frameStep_;
    accumulator_ += frameStep_;
  }
  /// Engine use: calls `fixedStep` once per fixed step that this frame's time has made due.
  template <class OnFixedStep>
  void RunFixedSteps(OnFixedStep onFixedStep) {
    // The small slack keeps 1/60 s frames from drifting a fixed step late through rounding.
    while (accumulator_ + 1e-9 >= kFixedStep) {
      accumulator_ -= kFixedStep;
      fixedTime_ += kFixedStep;
      ++fixedStepCount_;
      onFixedStep();
    }
  }

 private:
  double time_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  float frameStep_ = 0;
  float unscaledFrameStep_ = 0;
  float timeScale_ = 1;
  long frameCount_ = 0;
  long fixedStepCount_ = 0;
};

}  // namespace platform
