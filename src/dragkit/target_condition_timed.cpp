/*
 * Measures contact time in fixed steps for two kinds of target. One adds up time until a period
 * has passed and is done while the item is still there. The other only tracks which part of the
 * time window the contact has reached, and settles the result when TargetEffects_Stop reports that
 * the item has left.
 */
#include "dragkit/target_condition_timed.h"

#include "dragkit/log_text.h"
#include "platform/log/debug_log.h"
#include "platform/run/game_clock.h"

namespace bistro {

const platform::ComponentType<TargetCondition_FinishAfterPeriodOfTime>
    kTargetConditionFinishAfterPeriodOfTimeType(
        "TargetCondition_FinishAfterPeriodOfTime", [](auto& type) {
          DescribeTargetCondition(type);
          type.Field("periodOfTime", &TargetCondition_FinishAfterPeriodOfTime::periodOfTime);
        });

const platform::ComponentType<TargetCondition_RightAmountOfTime>
    kTargetConditionRightAmountOfTimeType("TargetCondition_RightAmountOfTime", [](auto& type) {
      using T = TargetCondition_RightAmountOfTime;
      DescribeTargetCondition(type);
      type.Field("minTime", &T::minTime)
          .Field("maxTime", &T::maxTime)
          .Field("event_BecameGoodDone", &T::event_BecameGoodDone)
          .Field("event_BecameOverDone", &T::event_BecameOverDone)
          .Field("event_TargetFail", &T::event_TargetFail);
    });

void TargetCondition_FinishAfterPeriodOfTime::OnStart() {
  RequireHeldOrRubbed();
}

void TargetCondition_FinishAfterPeriodOfTime::TargetCondition() {
  if (targetDone) return;
  // The step that brings the timer up to the period only counts; the next one raises the event. A
  // period of 0 is done on the first step.
  if (timer < periodOfTime) {
    timer += platform::GameClock::kFixedStep;
    platform::DebugLog::Info("Object: " + object().name() + "Timer: " + LogNumber(timer));
    return;
  }
  targetDone = true;
  event_TargetDone.Invoke();
}

void TargetCondition_RightAmountOfTime::OnStart() {
  timer = 0;
  tgd = ETargetDoneGood::UnderDone;
  RequireHeldOrRubbed();
}

void TargetCondition_RightAmountOfTime::TargetCondition() {
  timer += platform::GameClock::kFixedStep;
  platform::DebugLog::Info("Right Amount timer: " + LogNumber(timer));
  // With minTime 2 and maxTime 4, a timer of exactly 2 is still under-done, 3 is good and 4 is
  // over-done. The window needs minTime below maxTime, otherwise the good branch cannot be
  // reached.
  if (timer < maxTime) {
    if (timer > minTime && !goodDoneFlag) BecomeGoodDone();
  } else if (!overDoneFlag) {
    BecomeOverDone();
  }
}

void TargetCondition_RightAmountOfTime::BecomeGoodDone() {
  platform::DebugLog::Info("GoodDoned" + LogNumber(timer));
  tgd = ETargetDoneGood::DoneGood;
  goodDoneFlag = true;
  event_BecameGoodDone.Invoke();
}

void TargetCondition_RightAmountOfTime::BecomeOverDone() {
  platform::DebugLog::Info("OverDoned" + LogNumber(timer));
  tgd = ETargetDoneGood::OverDone;
  overDoneFlag = true;
  event_BecameOverDone.Invoke();
}

// The outcome is raised before the reset, so listeners can still read this contact's timer and
// tgd. An under-done contact raises nothing and is only cleared.
void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
  if (tgd == ETargetDoneGood::OverDone) event_TargetFail.Invoke();
  if (tgd == ETargetDoneGood::DoneGood) event_TargetDone.Invoke();
  timer = 0;
  tgd = ETargetDoneGood::UnderDone;
  goodDoneFlag = false;
  overDoneFlag = false;
}

}  // namespace bistro
