/*
 * Plays the game's sounds through authored sound sources, subject to two switches shared by the
 * whole run. OnStart makes the manager outlast scene loads, reads the stored switches and applies
 * them to its sources; after that the named sounds test their switch on each call. Muting is
 * separate: it flags the sources below the manager and leaves the switches alone, so code that
 * turns sound on or off does both, as SoundSettings does. PlayEffect and StopEffect bypass the
 * switches.
 */
#include "sound/sound_manager.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/device/screen_sleep.h"
#include "platform/engine/engine.h"
#include "sound/sound_switches.h"

namespace bistro {

// PlayEffect takes a catalogue clip and is called from code only.
const platform::ComponentType<SoundManager> kSoundManagerType("SoundManager", [](auto& type) {
  // Each string is the name a field or operation is registered under, spelled like its member, odd
  // spellings included. Whatever refers to one by name depends on that exact spelling, so a rename
  // has to be made there too.
  type.Field("buttonClick", &SoundManager::buttonClick)
      .Field("buttonClick2", &SoundManager::buttonClick2)
      .Field("buttonClick3", &SoundManager::buttonClick3)
      .Field("idleSound", &SoundManager::idleSound)
      .Field("buySound", &SoundManager::buySound)
      .Field("cashRegisterCloseSound", &SoundManager::cashRegisterCloseSound)
      .Field("knifeCut", &SoundManager::knifeCut)
      .Field("actionCompletionSound", &SoundManager::actionCompletionSound)
      .Field("dragIngredientCompletedSound", &SoundManager::dragIngredientCompletedSound)
      .Field("panFrying", &SoundManager::panFrying)
      .Field("stoveBakingSound", &SoundManager::stoveBakingSound)
      .Field("mixingFoodSound", &SoundManager::mixingFoodSound)
      .Field("doughStretchingSound", &SoundManager::doughStretchingSound)
      .Field("poowderingSound", &SoundManager::poowderingSound)
      .Field("grateSound", &SoundManager::grateSound)
      .Field("eggBreakingSound", &SoundManager::eggBreakingSound)
      .Field("liquidSound", &SoundManager::liquidSound)
      .Field("waffleMakerSound", &SoundManager::waffleMakerSound)
      .Field("milkshakeMixerSound", &SoundManager::milkshakeMixerSound)
      .Field("rotisserieOvenSound", &SoundManager::rotisserieOvenSound)
      .Field("cirtrusJuicerSound", &SoundManager::cirtrusJuicerSound)
      .Field("kitchenMixerSound", &SoundManager::kitchenMixerSound)
      .Field("effect", &SoundManager::effect)
      .Operation("Play_ButtonClick", &SoundManager::Play_ButtonClick)
      .Operation("Play_ButtonClick2", &SoundManager::Play_ButtonClick2)
      .Operation("Play_ButtonClick3", &SoundManager::Play_ButtonClick3)
      .Operation("Play_IdleMusic", &SoundManager::Play_IdleMusic)
      .Operation("Stop_IdleMusic", &SoundManager::Stop_IdleMusic)
      .Operation("Play_CashRegisterSound", &SoundManager::Play_CashRegisterSound)
      .Operation("Play_BuySound", &SoundManager::Play_BuySound)
      .Operation("Play_KnifeCut", &SoundManager::Play_KnifeCut)
      .Operation("Play_ActionCompleted", &SoundManager::Play_ActionCompleted)
      .Operation("Play_DragIngredientCompletedSound",
                 &SoundManager::Play_DragIngredientCompletedSound)
      .Operation("Play_MixingFood", &SoundManager::Play_MixingFood)
      .Operation("Play_DoughStretch", &SoundManager::Play_DoughStretch)
      .Operation("Play_EggBreak", &SoundManager::Play_EggBreak)
      .Operation("Play_PanFrying", &SoundManager::Play_PanFrying)
      .Operation("Play_StoveBaking", &SoundManager::Play_StoveBaking)
      .Operation("Play_Powdering", &SoundManager::Play_Powdering)
      .Operation("Play_Grate", &SoundManager::Play_Grate)
      .Operation("Play_LiquidSound", &SoundManager::Play_LiquidSound)
      .Operation("Play_WaffleMakerSound", &SoundManager::Play_WaffleMakerSound)
      .Operation("Play_MilkshakeMixerSoun", &SoundManager::Play_MilkshakeMixerSoun)
      .Operation("Play_RotisserieOvenSound", &SoundManager::Play_RotisserieOvenSound)
      .Operation("Play_CitrusJuicerSound", &SoundManager::Play_CitrusJuicerSound)
      .Operation("Play_KitchenMixerSound", &SoundManager::Play_KitchenMixerSound)
      .Operation("StopEffect", &SoundManager::StopEffect)
      .Operation("MuteAllSounds", &SoundManager::MuteAllSounds)
      .Operation("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
});

using platform::Ref;
using platform::SoundSource;

platform::RunStatic<Ref<SoundManager>> SoundManager::instance;

SoundManager* SoundManager::Instance() {
  // The Ref is empty before the first search and once the cached manager is gone. A search that
  // finds nothing leaves it empty, so the next call searches again.
  if (!instance.get()) {
    instance = platform::Engine::Current().scenes().FindComponent<SoundManager>();
  }
  return instance.get().get();
}

void SoundManager::OnStart() {
  platform::Engine::Current().scenes().MarkSurvivesLoads(object());
  // The switches have to be loaded before the two steps below that test them, which could
  // otherwise act on the default of 1 and leave sound and music on.
  LoadSoundSwitches();
  if (soundOn == 0) MuteAllSounds();
  KeepIdleMusicOffWhileMusicOff();
  platform::GameRun::Current().SetScreenSleep(platform::ScreenSleep::NeverSleep);
}

// The idle music may play on start by its own authored setting; a player who turned music
// off in an earlier run must not hear it come back.
void SoundManager::KeepIdleMusicOffWhileMusicOff() {
  if (musicOn != 0 || !idleSound) return;
  // Clearing playOnStart covers a source that has yet to start, and Stop one that is already
  // playing, so it does not matter which of the two objects starts first.
  idleSound->playOnStart = false;
  idleSound->Stop();
}

// Starts the source only when soundOn is exactly 1. An empty Ref is skipped, so a sound nobody
// assigned stays silent.
void SoundManager::PlayWhileSoundOn(const Ref<SoundSource>& source) {
  if (source && soundOn == 1) source->Play();
}

// A source with an empty clip is left alone here, and PlayWhileSoundOn then tests the switch. The
// button clicks go there directly, without this clip test.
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

// Looks at musicOn, not soundOn. With musicOn 1 and soundOn 0 the source is started all the same,
// but goes unheard while MuteAllSounds has it muted.
void SoundManager::Play_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Play();
}

// Does nothing once musicOn is 0, so a caller turning music off must call this before it changes
// the switch, or the music plays on.
void SoundManager::Stop_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Stop();
}

// One source serves all effect clips: each call puts its path in place of the last one before it
// plays, so the source holds only the latest clip.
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
  // Goes one level deep: sources on the manager's own object or on grandchildren are not reached.
  // A child with two sources has both set, since the cast is tried on every component and gives
  // null for other kinds.
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    for (const auto& component : object().child(i).components()) {
      if (auto* source = dynamic_cast<SoundSource*>(component.get())) source->muted = muted;
    }
  }
}

}  // namespace bistro
