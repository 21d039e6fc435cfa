#pragma once

#include <string>

namespace bistro {

/// When the process dies of a fatal signal, or of a sanitizer report in a sanitizer build,
/// prints `note` and the frame it died in to standard error first, so a crash found by random
/// play says how to replay it. Only the last note is kept.
void NoteOnCrash(const std::string& note);
/// The frame the next crash note names.
void SetCrashFrame(long frame);

}  // namespace bistro
