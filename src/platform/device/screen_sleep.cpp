/*
 * Keeps one setting in a function-local static, created on first use and shared by the getter and
 * the setter.
 */
#include "platform/device/screen_sleep.h"

#include "platform/core/run_static.h"

namespace platform {

namespace {

RunStatic<ScreenSleep>& Setting() {
  static RunStatic<ScreenSleep> setting{ScreenSleep::SystemSetting};
  return setting;
}

}  // namespace

ScreenSleep GetScreenSleep() {
  return Setting();
}

void SetScreenSleep(ScreenSleep setting) {
  Setting() = setting;
}

}  // namespace platform
