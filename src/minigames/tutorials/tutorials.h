/*
 * Describes the tutorials as constant data, leaving the behaviour to the shared base classes. Each
 * class passes itself to TutorialOf, which gives it separate statics and reads its kDescription
 * through description(). That constant must stay public, because the base template is no friend of
 * the class. Two of the classes also forward an appliance template to PlaceVersionCopy.
 */
#pragma once

#include "minigames/tutorials/tutorial_of.h"
#include "platform/content/asset_refs.h"

namespace bistro {

// The first-visit tutorial of each mini-game, one per scene. Each has Instance(), done,
// closed and Showing() of TutorialOf, and StartTut() of Tutorial.

class TutorialTapAtTheRightTime : public TutorialOf<TutorialTapAtTheRightTime> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialTapAtTheRightTime",
      .popUp = "PopUpTutorialTapAtTheRightTime",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::Untouched,
      .startLog = "",
      .versionPrefabHolder = "",
  };
};

class TutorialSlice : public TutorialOf<TutorialSlice> {
 public:
  // The key is its own string, here not the class name. `done` tells whether this key already
  // existed, so a renamed key would no longer match one stored under the old name.
  static constexpr TutorialDescription kDescription{
      .key = "TutorialSliceFood",
      .popUp = "PopUpTutorialSliceFood",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::HeldWhileOpen,
      .startLog = "",
      .versionPrefabHolder = "",
  };
};

class TutorialtapWhenItsDone : public TutorialOf<TutorialtapWhenItsDone> {
 public:
  // The holder path begins with the same name as popUp, so renaming the popup means changing both
  // strings.
  static constexpr TutorialDescription kDescription{
      .key = "TutorialTapWhenItsDone",
      .popUp = "PopUpTutorialTapWhenItsDone",
      .popUpDelay = 1,
      .timer = PhaseTimer::Untouched,
      .startLog = "",
      .versionPrefabHolder =
          "PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
  };

  /// Puts a copy of the phase's appliance template into the popup, on the first visit.
  void InstantiateVersionPrefab(const platform::TemplateRef& prefab) { PlaceVersionCopy(prefab); }
};

class TutorialTouchAndHold : public TutorialOf<TutorialTouchAndHold> {
 public:
  // The popup's name ends in "Holder" while the key ends in "Hold"; neither can be derived from
  // the other, and the holder path follows the popup's spelling.
  static constexpr TutorialDescription kDescription{
      .key = "TutorialTouchAndHold",
      .popUp = "PopUpTutorialTouchAndHolder",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::Untouched,
      .startLog = "Start tut  touchandhold",
      .versionPrefabHolder =
          "PopUpTutorialTouchAndHolder/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
  };

  /// Puts a copy of the phase's appliance template into the popup, on the first visit.
  void InstantiateVersionPrefab(const platform::TemplateRef& prefab) { PlaceVersionCopy(prefab); }
};

class TutorialMixFood : public TutorialOf<TutorialMixFood> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialMixFood",
      .popUp = "PopUpTutorialMixFood",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::Untouched,
      .startLog = "",
      .versionPrefabHolder = "",
  };
};

class TutorialDragTheIngredients : public TutorialOf<TutorialDragTheIngredients> {
 public:
  // HeldWhileOpen is also the choice for slicing and kneading; the other descriptions leave the
  // phase timer untouched.
  static constexpr TutorialDescription kDescription{
      .key = "TutorialDragTheIngredients",
      .popUp = "PopUpTutorialDragIngredients",
      .popUpDelay = 0.2f,
      .timer = PhaseTimer::HeldWhileOpen,
      .startLog = "",
      .versionPrefabHolder = "",
  };
};

class TutorialKneadingTheDough : public TutorialOf<TutorialKneadingTheDough> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialKneading",
      .popUp = "PopUpTutorialKneadingTheDough",
      .popUpDelay = 0.2f,
      .timer = PhaseTimer::HeldWhileOpen,
      .startLog = "",
      .versionPrefabHolder = "",
  };
};

}  // namespace bistro
