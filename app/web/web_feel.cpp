/*
 * Maps a moment of play to a buzz length in milliseconds and passes it to the browser.
 */
#include "web_feel.h"

#include <emscripten.h>

namespace bistro {
namespace {

// Loose comparisons: formatting would split JavaScript's strict ones into two tokens.
EM_JS(bool, PageCanVibrate, (),
      { return typeof navigator != "undefined" && typeof navigator.vibrate == "function"; });
EM_JS(void, VibrateFor, (int milliseconds), { navigator.vibrate(milliseconds); });

int MillisecondsOf(platform::FeelMoment moment) {
  switch (moment) {
    case platform::FeelMoment::Grade:
      return 30;
    case platform::FeelMoment::Purchase:
      return 40;
    case platform::FeelMoment::Cut:
    case platform::FeelMoment::Landing:
      break;
  }
  // Cut and Landing break out to this shortest buzz, as would a value without a case.
  return 15;
}

}  // namespace

bool WebFeel::Available() const {
  return PageCanVibrate();
}

void WebFeel::Pulse(platform::FeelMoment moment) {
  // Checked on every pulse, since calling a missing navigator.vibrate would throw in JavaScript.
  if (PageCanVibrate()) VibrateFor(MillisecondsOf(moment));
}

}  // namespace bistro
