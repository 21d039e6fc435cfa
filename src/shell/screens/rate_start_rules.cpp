/*
 * Counts program starts in stored values and decides from them what the home screen shows. Apply
 * adds this start, copies the stored values into Rate's fields, hides what the player is done with
 * and opens the prompt when it is due. RateNoThanks only stores a mark, which the next Apply looks
 * for.
 */
#include "shell/screens/rate_start_rules.h"

#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/stored_value.h"
#include "shell/rate.h"

namespace bistro {
namespace {

const platform::StoredInt kAlreadyRated("alreadyRated");
const platform::StoredInt kAppStartedNumber("appStartedNumber");
const platform::StoredText kRateNoThanks("RateNoThanks");

// Counts this program start once, however often the run comes back to the home screen.
void CountProgramStart() {
  static platform::RunStatic<bool> counted{false};
  if (counted) return;
  counted = true;
  kAppStartedNumber.Write(kAppStartedNumber.Read() + 1);
}

}  // namespace

void RateStartRules::Apply() {
  CountProgramStart();
  Rate::alreadyRated = kAlreadyRated.Read();
  if (kAlreadyRated.Stored()) Hide("HomeScreen/RateButtonHolder");
  if (Rate::alreadyRated == 0) {
    Rate::appStartedNumber = kAppStartedNumber.Read();
    platform::DebugLog::Info("appStartedNumber " + std::to_string(Rate::appStartedNumber));
    // The test is strict: with a limit of 3, the fourth counted start would open the prompt. Both
    // counts then return to 0, so coming back to this screen does not open it again.
    if (Rate::appStartedNumber > Rate::kStartsBeforePrompt) {
      Rate::appStartedNumber = 0;
      kAppStartedNumber.Write(0);
      popUps_.ShowPopUpMenu(owner_.object().Find("PopUps/PopUpRate"));
    }
  }
  if (kRateNoThanks.Stored()) Hide("HomeScene/RateUs");
}

void RateStartRules::RateNoThanks() {
  kRateNoThanks.Write("clicked");
}

void RateStartRules::Hide(std::string_view path) {
  if (platform::ScreenObject* found = owner_.object().Find(path)) found->SetActiveFlag(false);
}

}  // namespace bistro
