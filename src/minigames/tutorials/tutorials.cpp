/*
 * Ties each tutorial class to a text name through a constant ComponentType object built during
 * static initialisation. The strings repeat the class names letter for letter, including the
 * lower-case t in TutorialtapWhenItsDone, and can differ from the keys in kDescription, such as
 * TutorialSliceFood.
 */
#include "minigames/tutorials/tutorials.h"

#include "platform/content/component_type.h"

namespace bistro {

const platform::ComponentType<TutorialTapAtTheRightTime> kTutorialTapAtTheRightTimeType(
    "TutorialTapAtTheRightTime");
const platform::ComponentType<TutorialSlice> kTutorialSliceType("TutorialSlice");
const platform::ComponentType<TutorialtapWhenItsDone> kTutorialtapWhenItsDoneType(
    "TutorialtapWhenItsDone");
const platform::ComponentType<TutorialTouchAndHold> kTutorialTouchAndHoldType(
    "TutorialTouchAndHold");
const platform::ComponentType<TutorialMixFood> kTutorialMixFoodType("TutorialMixFood");
const platform::ComponentType<TutorialDragTheIngredients> kTutorialDragTheIngredientsType(
    "TutorialDragTheIngredients");
const platform::ComponentType<TutorialKneadingTheDough> kTutorialKneadingTheDoughType(
    "TutorialKneadingTheDough");

}  // namespace bistro
