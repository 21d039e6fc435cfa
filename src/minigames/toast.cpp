/*
 * Shows a grade picture with an optional reason and hides it again after a time. Each show counts
 * itself and schedules a hide that acts only if no later show has come and the stay flag is not
 * set. Stay keeps the card up until Reset clears that flag, which is class-wide rather than kept
 * per toast.
 */
#include "minigames/toast.h"

#include <algorithm>

#include "common/screen_writes.h"
#include "common/timer.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/ui/text.h"
#include "sound/sound_manager.h"

namespace bistro {

namespace {

constexpr int kGrades = 5;
constexpr const char* kReason = "ToastBg/Reason";

}  // namespace

const platform::ComponentType<Toast> kToastType("Toast",
                                                [](auto& type) { type.RequiresPath(kReason); });

void Toast::OnCreate() {
  instance = platform::Ref<Toast>(this);
}

void Toast::Show(int index) {
  Show(index, kShowSeconds);
}

void ShowGradePicture(platform::ScreenObject& background, int index) {
  for (std::size_t i = 0; i < std::min<std::size_t>(kGrades, background.childCount()); ++i) {
    background.child(i).SetActiveFlag(false);
  }
  background.SetActiveFlag(true);
  // Grades count from 1 and children from 0: 3 picks child 2, while 0 picks child 0 and 9 picks
  // child 4.
  const auto picture = static_cast<std::size_t>(std::clamp(index, 1, kGrades) - 1);
  // The grade's controller starts over, so the grade pops in each time it shows.
  if (picture < background.childCount()) ShowWithFlourish(background.child(picture));
}

void Toast::Show(int index, float time) {
  platform::ScreenObject* background = Background();
  if (!background) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ActionCompleted();
  ShowGradePicture(*background, index);
  const platform::Ref<platform::ScreenObject> shown(background);
  const int show = ++shows_;
  // If show 1 runs for 3 s and show 2 starts at 2 s, the first timer finds shows_ at 2 and leaves
  // the card alone.
  Timer::Schedule(this, time, [this, shown, show] {
    if (!done && shown && show == shows_) shown->SetActiveFlag(false);
  });
}

void Toast::Show(const ExplainedGrade& graded, float time) {
  WriteReason(graded.reason);
  Show(static_cast<int>(graded.quality), time);
}

void Toast::Stay() {
  done = true;
}

void Toast::Reset() {
  // A hide still pending needs no cancelling: it finds the card hidden already, or a later show's
  // count.
  done = false;
  WriteReason("");
  if (platform::ScreenObject* background = Background()) background->SetActiveFlag(false);
}

void Toast::WriteReason(const std::string& reason) {
  platform::ScreenObject* line = object().Find(kReason);
  if (auto* text = line ? line->Find<platform::Text>() : nullptr) text->text = reason;
}

platform::ScreenObject* Toast::Background() const {
  return object().Find("ToastBg");
}

}  // namespace bistro
