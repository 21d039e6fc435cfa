#include "minigames/kneading/dough.h"

#include <string>

#include "minigames/kneading/mini_game_kneading_the_dough_manager.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/log/debug_log.h"
#include "platform/physics/trigger_collider.h"
#include "platform/run/game_clock.h"
#include "sound/sound_manager.h"

namespace bistro {

const platform::ComponentType<Dough> kDoughType("Dough");

namespace {

// The stretching sound plays through before it starts again, so steady rubbing sounds as one
// long stretch instead of a clip cut off fifty times a second.
void PlayStretchSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  const auto& stretch = sound->doughStretchingSound;
  if (stretch && stretch->playing()) return;
  sound->Play_DoughStretch();
}

}  // namespace

void Dough::OnStart() {
  animator = object().Find<platform::AnimationController>();
  if (animator) {
    animator->PlayState(kKneadingState);
    animator->speed = 0;
  }
  a = 0;
}

void Dough::OnContactStaying(platform::TriggerCollider&) {
  const platform::ClipDefinition* clip = animator ? animator->currentClip() : nullptr;
  if (!clip) return;
  PlayStretchSound();
  a += platform::GameClock::kFixedStep / clip->length;
  platform::DebugLog::Info(std::to_string(a));
  platform::DebugLog::Info(std::to_string(clip->length));
  animator->PlayState(animator->stateName(), a);
  if (a >= 1) Finish();
}

void Dough::Finish() {
  if (auto* trigger = object().Find<platform::BoxTrigger>()) trigger->SetEnabled(false);
  if (auto* manager = MiniGameKneadingTheDoughManager::Instance()) manager->Done();
}

}  // namespace bistro
