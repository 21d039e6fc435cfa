#pragma once

namespace platform {

/// Whether the display may go dark while the game runs.
enum class ScreenSleep { SystemSetting, NeverSleep };

/// The game's wish for the display; the frontend reads it each frame and applies it. A new run
/// starts at SystemSetting. Main thread only.
ScreenSleep GetScreenSleep();
void SetScreenSleep(ScreenSleep setting);

}  // namespace platform
