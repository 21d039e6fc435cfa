#include "sound/sound_manager.h"

#include "platform/core/screen_object.h"
#include "platform/device/screen_sleep.h"
#include "platform/engine/engine.h"
#include "sound/sound_switches.h"

namespace bistro {

using platform::Ref;
using platform::SoundSource;

platform::RunStatic<Ref<SoundManager>> SoundManager::instance;

SoundManager* SoundManager::Instance() {
  if (!instance.get()) {
    instance = platform::Engine::Current().scenes().FindComponent<SoundManager>();
  }
  return instance.get().get();
}

void SoundManager::OnStart() {
  platform::Engine::Current().scenes().MarkSurvivesLoads(object());
  LoadSoundSwitches();
  if (soundOn == 0) MuteAllSounds();
  KeepIdleMusicOffWhileMusicOff();
  platform::SetScreenSleep(platform::ScreenSleep::NeverSleep);
}

// The idle music may play on start by its own authored setting; a player who turned music
// off in an earlier run must not hear it come back.
void SoundManager::KeepIdleMusicOffWhileMusicOff() {
  if (musicOn != 0 || !idleSound) return;
  idleSound->playOnStart = false;
  idleSound->Stop();
}

void SoundManager::PlayWhileSoundOn(const Ref<SoundSource>& source) {
  if (source && soundOn == 1) source->Play();
}

void SoundManager::PlayClipWhileSoundOn(const Ref<SoundSource>& source) {
  if (source && !source->clip.empty()) PlayWhileSoundOn(source);
}

void SoundManager::Play_ButtonClick() {
  PlayWhileSoundOn(buttonClick);
}

void SoundManager::Play_ButtonClick2() {
  PlayWhileSoundOn(buttonClick2);
}

void SoundManager::Play_ButtonClick3() {
  PlayWhileSoundOn(buttonClick3);
}

void SoundManager::Play_CashRegisterSound() {
  PlayClipWhileSoundOn(cashRegisterCloseSound);
}

void SoundManager::Play_BuySound() {
  PlayClipWhileSoundOn(buySound);
}

void SoundManager::Play_KnifeCut() {
  PlayClipWhileSoundOn(knifeCut);
}

void SoundManager::Play_ActionCompleted() {
  PlayClipWhileSoundOn(actionCompletionSound);
}

void SoundManager::Play_DragIngredientCompletedSound() {
  PlayClipWhileSoundOn(dragIngredientCompletedSound);
}

void SoundManager::Play_MixingFood() {
  PlayClipWhileSoundOn(mixingFoodSound);
}

void SoundManager::Play_DoughStretch() {
  PlayClipWhileSoundOn(doughStretchingSound);
}

void SoundManager::Play_EggBreak() {
  PlayClipWhileSoundOn(eggBreakingSound);
}

void SoundManager::Play_PanFrying() {
  PlayClipWhileSoundOn(panFrying);
}

void SoundManager::Play_StoveBaking() {
  PlayClipWhileSoundOn(stoveBakingSound);
}

void SoundManager::Play_Powdering() {
  PlayClipWhileSoundOn(poowderingSound);
}

void SoundManager::Play_Grate() {
  PlayClipWhileSoundOn(grateSound);
}

void SoundManager::Play_LiquidSound() {
  PlayClipWhileSoundOn(liquidSound);
}

void SoundManager::Play_WaffleMakerSound() {
  PlayClipWhileSoundOn(waffleMakerSound);
}

void SoundManager::Play_MilkshakeMixerSoun() {
  PlayClipWhileSoundOn(milkshakeMixerSound);
}

void SoundManager::Play_RotisserieOvenSound() {
  PlayClipWhileSoundOn(rotisserieOvenSound);
}

void SoundManager::Play_CitrusJuicerSound() {
  PlayClipWhileSoundOn(cirtrusJuicerSound);
}

void SoundManager::Play_KitchenMixerSound() {
  PlayClipWhileSoundOn(kitchenMixerSound);
}

void SoundManager::Play_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Play();
}

void SoundManager::Stop_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Stop();
}

void SoundManager::PlayEffect(const platform::SoundRef& clip) {
  if (!effect) return;
  effect->clip = clip.path;
  effect->Play();
}

void SoundManager::StopEffect() {
  if (effect) effect->Stop();
}

void SoundManager::MuteAllSounds() {
  SetChildrenMuted(true);
}

void SoundManager::UnmuteAllSounds() {
  SetChildrenMuted(false);
}

// Every source on a direct child, so nothing the manager holds stays audible; a child without
// a source is an authoring slip and is skipped.
void SoundManager::SetChildrenMuted(bool muted) {
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    for (const auto& component : object().child(i).components()) {
      if (auto* source = dynamic_cast<SoundSource*>(component.get())) source->muted = muted;
    }
  }
}

}  // namespace bistro
