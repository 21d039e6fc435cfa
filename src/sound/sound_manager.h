#pragma once

#include "platform/audio/sound_source.h"
#include "platform/content/asset_refs.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace bistro {

/// Every sound of the game: one sound source per named sound, each on a direct child of the
/// manager's object, plus a general effect source for clips the catalogue supplies. The named
/// sounds play only while their switch is on. The manager lives in the first scene and
/// survives every scene load; callers reach it through Instance and skip their sound when it
/// is absent.
class SoundManager : public platform::ComponentOf<SoundManager> {
 public:
  /// 1: the idle music may play; 0: it may not.
  static inline platform::RunStatic<int> musicOn{1};
  /// 1: effects may play; 0: they may not, and the manager's sources are muted.
  static inline platform::RunStatic<int> soundOn{1};

  platform::Ref<platform::SoundSource> buttonClick;
  platform::Ref<platform::SoundSource> buttonClick2;
  platform::Ref<platform::SoundSource> buttonClick3;
  platform::Ref<platform::SoundSource> idleSound;
  platform::Ref<platform::SoundSource> buySound;
  platform::Ref<platform::SoundSource> cashRegisterCloseSound;
  platform::Ref<platform::SoundSource> knifeCut;
  platform::Ref<platform::SoundSource> actionCompletionSound;
  platform::Ref<platform::SoundSource> dragIngredientCompletedSound;
  platform::Ref<platform::SoundSource> panFrying;
  platform::Ref<platform::SoundSource> stoveBakingSound;
  platform::Ref<platform::SoundSource> mixingFoodSound;
  platform::Ref<platform::SoundSource> doughStretchingSound;
  platform::Ref<platform::SoundSource> poowderingSound;
  platform::Ref<platform::SoundSource> grateSound;
  platform::Ref<platform::SoundSource> eggBreakingSound;
  platform::Ref<platform::SoundSource> liquidSound;
  platform::Ref<platform::SoundSource> waffleMakerSound;
  platform::Ref<platform::SoundSource> milkshakeMixerSound;
  platform::Ref<platform::SoundSource> rotisserieOvenSound;
  platform::Ref<platform::SoundSource> cirtrusJuicerSound;
  platform::Ref<platform::SoundSource> kitchenMixerSound;
  platform::Ref<platform::SoundSource> effect;

  /// The manager of the loaded scenes: the cached one while it lives, else the first one found
  /// (which is cached); nullptr when no scene has one.
  static SoundManager* Instance();

  // Each plays its source from the start while the source is present and sound is on.
  void Play_ButtonClick();
  void Play_ButtonClick2();
  void Play_ButtonClick3();
  // Each also needs a clip on its source.
  void Play_CashRegisterSound();
  void Play_BuySound();
  void Play_KnifeCut();
  void Play_ActionCompleted();
  void Play_DragIngredientCompletedSound();
  void Play_MixingFood();
  void Play_DoughStretch();
  void Play_EggBreak();
  void Play_PanFrying();
  void Play_StoveBaking();
  void Play_Powdering();
  void Play_Grate();
  void Play_LiquidSound();
  void Play_WaffleMakerSound();
  void Play_MilkshakeMixerSoun();
  void Play_RotisserieOvenSound();
  void Play_CitrusJuicerSound();
  void Play_KitchenMixerSound();

  /// Plays or stops the idle music while music is on.
  void Play_IdleMusic();
  void Stop_IdleMusic();

  /// Plays the clip on the effect source whatever the switches say; a muted source plays it
  /// unheard.
  void PlayEffect(const platform::SoundRef& clip);
  void StopEffect();

  /// Mutes or unmutes the source of every direct child, in child order.
  void MuteAllSounds();
  void UnmuteAllSounds();

 protected:
  void OnStart() override;

 private:
  static platform::RunStatic<platform::Ref<SoundManager>> instance;

  static void PlayWhileSoundOn(const platform::Ref<platform::SoundSource>& source);
  static void PlayClipWhileSoundOn(const platform::Ref<platform::SoundSource>& source);
  void SetChildrenMuted(bool muted);
  void KeepIdleMusicOffWhileMusicOff();
};

}  // namespace bistro
