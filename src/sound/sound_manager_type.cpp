/*
 * Describes SoundManager to the component system from two constant tables, one of sound source
 * fields and one of operations. Each row pairs the registered string with a member pointer, and
 * the lambda at the end walks both tables to register them. Adding a sound that scenes can assign
 * and play takes a row in each table, besides the members themselves.
 */
#include "platform/content/component_type.h"
#include "sound/sound_manager.h"

namespace bistro {
namespace {

using Source = platform::Ref<platform::SoundSource> SoundManager::*;

// Pairs a field's registered name with the member that holds its source. The Source type admits
// only Ref<SoundSource> members of SoundManager, so a field of another type doesn't compile as a
// row.
struct NamedSource {
  const char* field;
  Source member;
};

// The strings repeat the member names letter for letter, "poowderingSound" and
// "cirtrusJuicerSound" included. Nothing checks that a string and its pointer agree, so a
// mismatched row would compile and tie the name to another source.
constexpr NamedSource kSources[] = {
    {"buttonClick", &SoundManager::buttonClick},
    {"buttonClick2", &SoundManager::buttonClick2},
    {"buttonClick3", &SoundManager::buttonClick3},
    {"idleSound", &SoundManager::idleSound},
    {"buySound", &SoundManager::buySound},
    {"cashRegisterCloseSound", &SoundManager::cashRegisterCloseSound},
    {"knifeCut", &SoundManager::knifeCut},
    {"actionCompletionSound", &SoundManager::actionCompletionSound},
    {"dragIngredientCompletedSound", &SoundManager::dragIngredientCompletedSound},
    {"panFrying", &SoundManager::panFrying},
    {"stoveBakingSound", &SoundManager::stoveBakingSound},
    {"mixingFoodSound", &SoundManager::mixingFoodSound},
    {"doughStretchingSound", &SoundManager::doughStretchingSound},
    {"poowderingSound", &SoundManager::poowderingSound},
    {"grateSound", &SoundManager::grateSound},
    {"eggBreakingSound", &SoundManager::eggBreakingSound},
    {"liquidSound", &SoundManager::liquidSound},
    {"waffleMakerSound", &SoundManager::waffleMakerSound},
    {"milkshakeMixerSound", &SoundManager::milkshakeMixerSound},
    {"rotisserieOvenSound", &SoundManager::rotisserieOvenSound},
    {"cirtrusJuicerSound", &SoundManager::cirtrusJuicerSound},
    {"kitchenMixerSound", &SoundManager::kitchenMixerSound},
    {"effect", &SoundManager::effect},
};

using Operation = void (SoundManager::*)();

// Holds methods that take no arguments and return nothing. PlayEffect, with its clip parameter,
// doesn't fit this type, and neither does the static Instance.
struct NamedOperation {
  const char* name;
  Operation method;
};

// PlayEffect takes a catalogue clip and is called from code only.
constexpr NamedOperation kOperations[] = {
    {"Play_ButtonClick", &SoundManager::Play_ButtonClick},
    {"Play_ButtonClick2", &SoundManager::Play_ButtonClick2},
    {"Play_ButtonClick3", &SoundManager::Play_ButtonClick3},
    {"Play_IdleMusic", &SoundManager::Play_IdleMusic},
    {"Stop_IdleMusic", &SoundManager::Stop_IdleMusic},
    {"Play_CashRegisterSound", &SoundManager::Play_CashRegisterSound},
    {"Play_BuySound", &SoundManager::Play_BuySound},
    {"Play_KnifeCut", &SoundManager::Play_KnifeCut},
    {"Play_ActionCompleted", &SoundManager::Play_ActionCompleted},
    {"Play_DragIngredientCompletedSound", &SoundManager::Play_DragIngredientCompletedSound},
    {"Play_MixingFood", &SoundManager::Play_MixingFood},
    {"Play_DoughStretch", &SoundManager::Play_DoughStretch},
    {"Play_EggBreak", &SoundManager::Play_EggBreak},
    {"Play_PanFrying", &SoundManager::Play_PanFrying},
    {"Play_StoveBaking", &SoundManager::Play_StoveBaking},
    {"Play_Powdering", &SoundManager::Play_Powdering},
    {"Play_Grate", &SoundManager::Play_Grate},
    {"Play_LiquidSound", &SoundManager::Play_LiquidSound},
    {"Play_WaffleMakerSound", &SoundManager::Play_WaffleMakerSound},
    {"Play_MilkshakeMixerSoun", &SoundManager::Play_MilkshakeMixerSoun},
    {"Play_RotisserieOvenSound", &SoundManager::Play_RotisserieOvenSound},
    {"Play_CitrusJuicerSound", &SoundManager::Play_CitrusJuicerSound},
    {"Play_KitchenMixerSound", &SoundManager::Play_KitchenMixerSound},
    {"StopEffect", &SoundManager::StopEffect},
    {"MuteAllSounds", &SoundManager::MuteAllSounds},
    {"UnmuteAllSounds", &SoundManager::UnmuteAllSounds},
};

// The bindings copy a pointer and a member pointer per row, which is cheap, and the string
// literals behind the names last for the whole program.
const platform::ComponentType<SoundManager> kSoundManagerType("SoundManager", [](auto& type) {
  // Rows are registered in table order, all fields before the first operation.
  for (const auto& [field, member] : kSources) type.Field(field, member);
  for (const auto& [name, method] : kOperations) type.Operation(name, method);
});

}  // namespace
}  // namespace bistro
