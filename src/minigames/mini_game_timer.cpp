/*
 * Counts a phase's time in static state and paints it on a bar. StartTimer sets the limit and
 * clears the count, and OnUpdate adds each frame's step while the timer is started. When the limit
 * is reached it stops the timer and raises timeOut.
 */
#include "minigames/mini_game_timer.h"

#include "platform/content/component_type.h"
#include "platform/run/game_run.h"

namespace bistro {

const platform::ComponentType<MiniGameTimer> kMiniGameTimerType("MiniGameTimer", [](auto& type) {
  type.Field("progress", &MiniGameTimer::progress)
      .Field("colorPerfect", &MiniGameTimer::colorPerfect)
      .Field("colorGreat", &MiniGameTimer::colorGreat)
      .Field("colorOk", &MiniGameTimer::colorOk)
      .Field("colorBad", &MiniGameTimer::colorBad)
      .Field("colorFailed", &MiniGameTimer::colorFailed);
});

void MiniGameTimer::StartTimer(float duration) {
  ++touches.get();
  limitTime = duration;
  passedTime = 0;
  started = true;
}

float MiniGameTimer::StopTimer() {
  ++touches.get();
  started = false;
  return limitTime - passedTime;
}

void MiniGameTimer::Pause() {
  ++touches.get();
  started = false;
}

void MiniGameTimer::UnPauseAndAddTime(float time) {
  ++touches.get();
  // Time is handed back by lowering the count, not by raising the limit: with 12 of 20 seconds
  // passed, 5 back leaves 7, and StopTimer would then return 13.
  passedTime = passedTime - time;
  started = true;
}

platform::Color MiniGameTimer::BandColor(float fill) const {
  if (fill < 0.2f) return colorPerfect;
  if (fill < 0.4f) return colorGreat;
  if (fill < 0.6f) return colorOk;
  if (fill < 0.8f) return colorBad;
  return colorFailed;
}

void MiniGameTimer::OnStart() {
  if (progress) progress->SetFillAmount(0);
}

void MiniGameTimer::OnUpdate() {
  if (!started) return;
  passedTime = passedTime + platform::GameRun::Current().clock().frameStep();
  if (progress) {
    progress->SetFillAmount(passedTime / limitTime);
    progress->color = BandColor(progress->fillAmount());
  }
  // The stop comes before the event, so a listener that calls StartTimer keeps its new run.
  if (passedTime >= limitTime) {
    StopTimer();
    timeOut->Invoke();
  }
}

}  // namespace bistro
