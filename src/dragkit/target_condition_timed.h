#pragma once

#include "dragkit/target_condition_base.h"
#include "platform/core/game_event.h"

namespace bistro {

/// Done after `periodOfTime` seconds of driven steps, held or rubbed; the time adds up over
/// every contact and is never reset.
class TargetCondition_FinishAfterPeriodOfTime
    : public platform::ComponentOf<TargetCondition_FinishAfterPeriodOfTime, TargetConditionBase> {
 public:
  float periodOfTime = 0;
  /// Seconds counted so far.
  float timer = 0;
  bool targetDone = false;

  void TargetCondition() override;

 protected:
  void OnStart() override;
};

/// Done when the item is taken away after more than `minTime` and less than `maxTime` seconds
/// of driven steps in one contact; taken away at `maxTime` or later it fails, at `minTime` or
/// earlier nothing happens. Every contact starts from zero.
class TargetCondition_RightAmountOfTime
    : public platform::ComponentOf<TargetCondition_RightAmountOfTime, TargetConditionBase> {
 public:
  float minTime = 0;
  float maxTime = 0;
  /// Raised when the contact's time passes `minTime`.
  platform::GameEvent event_BecameGoodDone;
  /// Raised when the contact's time reaches `maxTime`.
  platform::GameEvent event_BecameOverDone;
  /// Raised when the item leaves an over-done target.
  platform::GameEvent event_TargetFail;
  /// Seconds counted during the current contact.
  float timer = 0;
  ETargetDoneGood tgd = ETargetDoneGood::UnderDone;
  bool goodDoneFlag = false;
  bool overDoneFlag = false;

  void TargetCondition() override;
  /// The item left: done in the window, failed past it; then the next contact starts afresh.
  void TargetEffects_Stop() override;

 protected:
  void OnStart() override;

 private:
  void BecomeGoodDone();
  void BecomeOverDone();
};

}  // namespace bistro
