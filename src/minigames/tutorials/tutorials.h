#pragma once

#include "minigames/tutorials/tutorial_of.h"
#include "platform/content/asset_refs.h"

namespace bistro {

// The first-visit tutorial of each mini-game, one per scene. Each has Instance(), done,
// closed and Showing() of TutorialOf, and StartTut() and PicturePhase() of Tutorial.

class TutorialTapAtTheRightTime : public TutorialOf<TutorialTapAtTheRightTime> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialTapAtTheRightTime",
      .popUp = "PopUpTutorialTapAtTheRightTime",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::Untouched,
      .startLog = "",
      .versionPrefabHolder =
          "PopUpTutorialTapAtTheRightTime/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
  };
};

class TutorialSlice : public TutorialOf<TutorialSlice> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialSliceFood",
      .popUp = "PopUpTutorialSliceFood",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::HeldWhileOpen,
      .startLog = "",
      .versionPrefabHolder =
          "PopUpTutorialSliceFood/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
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
  void InstantiateVersionPrefab(const platform::TemplateRef& prefab) { PicturePhase(prefab); }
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
  void InstantiateVersionPrefab(const platform::TemplateRef& prefab) { PicturePhase(prefab); }
};

class TutorialMixFood : public TutorialOf<TutorialMixFood> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialMixFood",
      .popUp = "PopUpTutorialMixFood",
      .popUpDelay = 0.05f,
      .timer = PhaseTimer::Untouched,
      .startLog = "",
      .versionPrefabHolder =
          "PopUpTutorialMixFood/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
  };
};

class TutorialDragTheIngredients : public TutorialOf<TutorialDragTheIngredients> {
 public:
  static constexpr TutorialDescription kDescription{
      .key = "TutorialDragTheIngredients",
      .popUp = "PopUpTutorialDragIngredients",
      .popUpDelay = 0.2f,
      .timer = PhaseTimer::HeldWhileOpen,
      .startLog = "",
      .versionPrefabHolder =
          "PopUpTutorialDragIngredients/AnimationHolder/Body/ContentHolder/Background/"
          "VersionPrefabHolder",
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

/// On a visit that shows the tutorial `T`, pictures the phase in its popup with a copy of
/// `prefab` (see Tutorial::PicturePhase).
template <class T>
void PictureInTutorial(const platform::TemplateRef& prefab) {
  if (T::done) return;
  if (T* tutorial = T::Instance()) tutorial->PicturePhase(prefab);
}

}  // namespace bistro
