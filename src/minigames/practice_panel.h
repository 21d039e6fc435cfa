#pragma once

#include "cooking/grade_reason.h"
#include "platform/core/screen_object.h"

namespace bistro {

/// Opens the panel that ends a practice run (minigame_paths::kPracticePanel below the scene's
/// "Canvas", through the screen manager there): the grade the phase ended with and what it came
/// from, "Again", which plays the phase once more, and "Back to the dish", which leads to the
/// practised dish's screen in the restaurant, where the practice ends. A press while a scene
/// load is under way does nothing; once one leads away, neither button answers again.
void OpenPracticePanel(platform::ScreenObject& canvas, const ExplainedGrade& grade);

}  // namespace bistro
