#pragma once

#include <optional>
#include <vector>

#include "cooking/quality_of_phase.h"

namespace bistro {

class Dish;

/// The cooking under way, kept in progress so that one the game closed on can go on at its
/// next start: the dish ("CookingDish", its name), the phase being played ("CookingPhase"; the
/// number of phases once the last one has passed, when the end screen is next) and the records
/// of the phases before it ("CookingRecords": "grade name|reason" per record, the reason left
/// out with its bar when there is none, joined by ";"), and whether one of those phases was
/// played with assist on ("CookingAssisted" 1, absent otherwise), so the end screen still marks
/// the dish assisted after the game closed on it. Only a
/// cooking started by the make button, or one gone on with, is kept; a mini-game opened on its
/// own (--scene) cooks without touching it.
namespace kept_cooking {

/// A cooking found in progress as the last run left it.
struct LeftCooking {
  Dish* dish = nullptr;
  int phase = 0;
  std::vector<QualityOfPhase> records;
  bool assisted = false;
};

/// Keeps the cooking of GlobalVariables and QualityManager as this run's: a make press does so
/// with its groceries, in the same save.
void Start();
/// After a phase passed: stores the phase now to play and the records so far, when this run's
/// cooking is kept.
void Update();
/// The end screen's result: this run's kept cooking is over, and leaves progress in the same
/// save as the result.
void End();

/// The cooking the last run left, if progress holds one this game can read and this run is not
/// cooking it; one it cannot read (a dish the catalogue lacks, a phase outside the dish,
/// records that do not read as grades and names) is dropped with a warning.
std::optional<LeftCooking> Left();
/// Goes on with it: the cooking state becomes the left one at the start of its phase, with its
/// earlier records, and it stays kept. The caller loads the phase's scene.
void GoOn(const LeftCooking& cooking);
/// Stops it: its groceries go back into stock and it leaves progress, in one save.
void Stop(const LeftCooking& cooking);

}  // namespace kept_cooking
}  // namespace bistro
