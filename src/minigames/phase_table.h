/*
 * Holds as data what differs between the mini-games when a phase ends, so that shared code can
 * read a row instead of branching on the game. RulesOf turns a MiniGame into a position in
 * kPhaseTable, and order alone ties the enumerators to the rows. A field that a row leaves out
 * keeps its default from PhaseRules, for instance no pause, no sound or no time-out.
 */
#pragma once

#include <array>
#include <cstddef>

#include "cooking/phase_names.h"
#include "minigames/phase_rules.h"
#include "sound/sound_manager.h"

namespace bistro {

// The numeric values serve as row positions, so a new or moved enumerator needs its row at the
// same place, and the array size has to grow with the list.
enum class MiniGame {
  TapAtTheRightTime,
  Slice,
  // The pass pause is 1 + 3.8 = 4.8, and the index moves after the first 1, as the phase closes.
  TapWhenItsDone,
  // The only row with IndexMoves::AtLoad: during the load pause of 2.5 the index still names the
  // phase just played.
  TouchAndHold,
  // closePause stays 0, so the phase closes right at the last grade and the whole 3.8 falls
  // between the closing and the load.
  MixFood,
  DragTheIngredients,
  // This row sets neither actionSound nor doneLog, so both are nullptr and have to be tested
  // before use.
  Kneading,
  DressTheBase,
};

// How each mini-game ends its phase, one row per game, in the order of MiniGame. The pass
// pause of a game is its closePause plus its loadPause.
inline constexpr std::array<PhaseRules, 8> kPhaseTable{{
    {
        .game = "tap at the right time",
        .phaseName = kTapAtTheRightTimePhase,
        .actionSound = &SoundManager::Play_EggBreak,
        .closePause = 3.8f,
        .doneLog = "*********MINIGAME TAP AT THE RIGHT TIME DONE*********",
        .clearsFailed = true,
        .failPause = 3.8f,
        .failedFlag = FailedFlag::AtOnce,
        .failedToastStays = false,
    },
    {
        .game = "slice",
        .phaseName = kSlicePhase,
        .deed = "cut",
        .actionSound = &SoundManager::Play_KnifeCut,
        .closePause = 3.8f,
        .doneLog = "MINI IGRA SECKANJE ZAVRSENA",
        .dishDoneLog = "JELO GOTOOVo",
        .dishDoneLogAt = DishDoneLog::AfterLoad,
        .failPause = 3.8f,
        .failureRecords = true,
        .failureShows = true,
        .timeOut = TimeOut::RecordsFailed,
    },
    {
        .game = "tap when it's done",
        .phaseName = kTapWhenItsDonePhase,
        .effectSound = true,
        .closePause = 1,
        .loadPause = 3.8f,
        .doneLog = "*********MINIGAME TAP WHEN ITS DONE DONE*********",
        .dishDoneLog = "JELO GOTOVO",
        .dishDoneLogAt = DishDoneLog::BeforeLoad,
        .closesTapZone = true,
        .failPause = 3.8f,
        .timeOut = TimeOut::RecordsFailed,
    },
    {
        .game = "touch and hold",
        .phaseName = kTouchAndHoldPhase,
        .effectSound = true,
        .closePause = 2,
        .loadPause = 2.5f,
        .indexMoves = IndexMoves::AtLoad,
        .doneLog = "*********MINIGAME TOUCH AND HOLD DONE*********",
        .dishDoneLog = "JELO GOTOVO!",
        .dishDoneLogAt = DishDoneLog::BeforeLoad,
        .failPause = 2.5f,
        .failureShows = true,
    },
    {
        .game = "mix food",
        .phaseName = kMixFoodPhase,
        .toastSeconds = 1.5f,
        .actionSound = &SoundManager::Play_MixingFood,
        .loadPause = 3.8f,
        .doneLog = "*********MINIGAME MIXFOOD DONE*********",
        .closesTapZone = true,
        .failPause = 1,
        .failureRecords = true,
    },
    {
        .game = "drag the ingredients",
        .phaseName = kDragTheIngredientsPhase,
        .deed = "placed",
        .actionSound = &SoundManager::Play_DragIngredientCompletedSound,
        .closePause = 3.8f,
        .doneLog = "*********MINIGAME DRAG THE INGREDIENTS DONE*********",
        .dishDoneLog = "Jelo gotovo!",
        .dishDoneLogAt = DishDoneLog::AfterLoad,
        .failPause = 3.8f,
        .failedFlag = FailedFlag::AtOnce,
        .failureShows = true,
        .timeOut = TimeOut::FailsWithoutRecord,
    },
    {
        // The dough plays its own stretching sound while it is rubbed.
        .game = "kneading",
        .phaseName = kKneadingPhase,
        .deed = "kneaded",
        .loadPause = 3,
        .dishDoneLog = "JELO GOTOVO",
        .dishDoneLogAt = DishDoneLog::AfterMove,
        .showsGradeAgain = true,
        .failPause = 3,
        .failureShows = true,
        .timeOut = TimeOut::RecordsFailed,
    },
    {
        .game = "dress the base",
        .phaseName = kDressTheBasePhase,
        .deed = "dressed",
        .actionSound = &SoundManager::Play_ActionCompleted,
        .closePause = 3.8f,
        .doneLog = "*********MINIGAME DRESS THE BASE DONE*********",
        .dishDoneLog = "JELO GOTOVO",
        .dishDoneLogAt = DishDoneLog::BeforeLoad,
        .failPause = 3.8f,
        .failedFlag = FailedFlag::AtOnce,
        .timeOut = TimeOut::GradesTimeLeft,
    },
}};

/// The row of `game`.
constexpr const PhaseRules& RulesOf(MiniGame game) {
  // The cast is not range-checked, so the argument has to be a named enumerator: MixFood is 4 and
  // gives the fifth row. The reference stays valid for the whole run, since the table has static
  // storage.
  return kPhaseTable[static_cast<std::size_t>(game)];
}

}  // namespace bistro
