#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "platform/audio/audio_service.h"
#include "platform/content/scene_file.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/input/tap_point.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/ui/image.h"
#include "sound/sound_manager.h"
#include "temp_dir.h"

namespace sound_test {

using Clips = std::vector<std::string>;

/// Every source field of the manager; each plays "sounds/<field>.wav" in the kitchen scene.
inline const std::vector<std::string> kSourceFields = {"buttonClick",
                                                       "buttonClick2",
                                                       "buttonClick3",
                                                       "idleSound",
                                                       "buySound",
                                                       "cashRegisterCloseSound",
                                                       "knifeCut",
                                                       "actionCompletionSound",
                                                       "dragIngredientCompletedSound",
                                                       "panFrying",
                                                       "stoveBakingSound",
                                                       "mixingFoodSound",
                                                       "doughStretchingSound",
                                                       "poowderingSound",
                                                       "grateSound",
                                                       "eggBreakingSound",
                                                       "liquidSound",
                                                       "waffleMakerSound",
                                                       "milkshakeMixerSound",
                                                       "rotisserieOvenSound",
                                                       "cirtrusJuicerSound",
                                                       "kitchenMixerSound",
                                                       "effect"};

inline std::string ClipOf(const std::string& field) {
  return "sounds/" + field + ".wav";
}

struct NamedPlay {
  const char* operation;
  const char* field;
};

// Every operation that obeys the sound switch, with the source it plays.
inline constexpr NamedPlay kSwitchedPlays[] = {
    {"Play_ButtonClick", "buttonClick"},
    {"Play_ButtonClick2", "buttonClick2"},
    {"Play_ButtonClick3", "buttonClick3"},
    {"Play_CashRegisterSound", "cashRegisterCloseSound"},
    {"Play_BuySound", "buySound"},
    {"Play_KnifeCut", "knifeCut"},
    {"Play_ActionCompleted", "actionCompletionSound"},
    {"Play_DragIngredientCompletedSound", "dragIngredientCompletedSound"},
    {"Play_MixingFood", "mixingFoodSound"},
    {"Play_DoughStretch", "doughStretchingSound"},
    {"Play_EggBreak", "eggBreakingSound"},
    {"Play_PanFrying", "panFrying"},
    {"Play_StoveBaking", "stoveBakingSound"},
    {"Play_Powdering", "poowderingSound"},
    {"Play_Grate", "grateSound"},
    {"Play_LiquidSound", "liquidSound"},
    {"Play_WaffleMakerSound", "waffleMakerSound"},
    {"Play_MilkshakeMixerSoun", "milkshakeMixerSound"},
    {"Play_RotisserieOvenSound", "rotisserieOvenSound"},
    {"Play_CitrusJuicerSound", "cirtrusJuicerSound"},
    {"Play_KitchenMixerSound", "kitchenMixerSound"},
};

/// The clips the run's silent output plays now, oldest first, and those of them a player
/// hears (volume above 0).
Clips PlayingClips();
Clips HeardClips();

/// Calls the manager's operation by the name authored content uses.
void CallOperation(bistro::SoundManager& manager, const std::string& operation);

/// Runs of the game one after another over one SQLite progress file, as a player restarting
/// the game would, each starting in the kitchen scene: the manager with a child per source
/// (the idle music loops and plays on start) plus a "Label" child without one, and a settings
/// panel with the sound button (its "SoundOn" and "SoundOff" pictures) and the music button
/// (its "MusicOnOff" mark). The silent output shows what plays.
class SoundRunTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SoundRunTest();
  ~SoundRunTest() override;

  /// Ends the running engine, if any, and starts a new run that loads the kitchen.
  void StartRun();
  void EndRun() { engine_.reset(); }
  void Frames(int count);
  /// Presses and releases at the object's centre through the pointer path.
  void Tap(const std::string& pathFromCanvas);

  platform::Engine& engine() { return *engine_; }
  bistro::SoundManager& manager();
  platform::SoundSource& Source(const std::string& field);
  platform::ScreenObject& PanelChild(const std::string& path);
  bool ImageShown(const std::string& pathInPanel);
  /// True when every source on the manager's children is muted, or none is.
  bool AllMuted();
  bool NoneMuted();
  platform::PreferenceStore& prefs() { return engine_->preferences(); }

 private:
  std::vector<platform::SoundSource*> ManagedSources();

  testing_support::ContentFolderFixture content_;
  testing_support::TempDir storeDir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace sound_test
