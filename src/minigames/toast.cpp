/*
 * Shows one grade picture on a common background and hides that background after a delay, unless
 * the stay flag is set by then. The flag is static, so Stay needs no live toast, and Reset has to
 * clear it before a later toast can hide by itself again.
 */
#include "minigames/toast.h"

#include <algorithm>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "shell/timer.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<Toast> kToastType("Toast", [](auto&) {});

namespace {

constexpr int kGrades = 5;

}  // namespace

void Toast::OnCreate() {
  instance = platform::Ref<Toast>(this);
}

void Toast::Show(int index) {
  Show(index, kShowSeconds);
}

void Toast::Show(int index, float time) {
  platform::ScreenObject* background = Background();
  if (!background) return;
  for (std::size_t i = 0; i < background->childCount(); ++i) {
    background->child(i).SetActiveFlag(false);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ActionCompleted();
  background->SetActiveFlag(true);
  // Grades count from 1 and children from 0: 1 gives child 0, 5 gives child 4, and 0 or 9 are
  // clamped to children 0 and 4.
  const auto picture = static_cast<std::size_t>(std::clamp(index, 1, kGrades) - 1);
  if (picture < background->childCount()) background->child(picture).SetActiveFlag(true);
  const platform::Ref<platform::ScreenObject> shown(background);
  Timer::Schedule(this, time, [shown] {
    if (!done && shown) shown->SetActiveFlag(false);
  });
}

void Toast::Stay() {
  done = true;
}

void Toast::Reset() {
  done = false;
  if (platform::ScreenObject* background = Background()) background->SetActiveFlag(false);
}

platform::ScreenObject* Toast::Background() const {
  return object().Find("ToastBg");
}

}  // namespace bistro
