#pragma once

namespace platform {

/// Whether the display may go dark while the game runs: the game's wish for the display, kept
/// by the run (GameRun::screenSleep()), which starts at SystemSetting.
enum class ScreenSleep { SystemSetting, NeverSleep };

}  // namespace platform
