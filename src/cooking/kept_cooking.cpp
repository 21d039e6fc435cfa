/*
 * Mirrors the cooking state into stored progress and rebuilds it on a later run. Start and GoOn
 * raise the `kept` flag, which lets Update rewrite the stored values and End erase them. Left
 * works only while the flag is down, when the stored values can still be the last run's; its
 * result then goes to either GoOn or Stop. Records travel as one text, written and parsed by the
 * helpers below, whose formats must match.
 */
#include "cooking/kept_cooking.h"

#include <string>
#include <string_view>

#include "cooking/end_screen_manager.h"
#include "cooking/global_variables.h"
#include "cooking/quality_manager.h"
#include "data/data.h"
#include "platform/core/run_static.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/progress_saves.h"
#include "platform/prefs/stored_value.h"

namespace bistro::kept_cooking {
namespace {

const platform::StoredText kDish("CookingDish");
const platform::StoredInt kPhase("CookingPhase");
const platform::StoredText kRecords("CookingRecords");
const platform::StoredInt kAssisted("CookingAssisted");
constexpr char kRecordSeparator = ';';
constexpr char kReasonSeparator = '|';

// The cooking under way in this run is the kept one.
platform::RunStatic<bool> kept{false};

// "5 Mix food|right on time": a grade from Failed to Perfect, a space, the name, and the reason
// after a bar when there is one.
std::string RecordText(const QualityOfPhase& record) {
  std::string text = std::to_string(static_cast<int>(record.quality)) + " " + record.phaseName;
  if (!record.reason.empty()) text += kReasonSeparator + record.reason;
  return text;
}

// A name must contain neither separator and a reason no ";", or the text would split in other
// places when read back.
std::string RecordsText(const std::vector<QualityOfPhase>& records) {
  std::string text;
  for (const QualityOfPhase& record : records) {
    if (!text.empty()) text += kRecordSeparator;
    text += RecordText(record);
  }
  return text;
}

std::optional<QualityOfPhase> ReadRecord(std::string_view text) {
  // The shortest valid record is one grade digit, a space and one character of name; the digit
  // check keeps the cast below within Quality.
  if (text.size() < 3 || text[1] != ' ' || text[0] < '1' || text[0] > '5') return std::nullopt;
  const std::string_view rest = text.substr(2);
  const std::size_t bar = rest.find(kReasonSeparator);
  // Without a bar, `bar` is npos and the whole rest is the name. Only the first bar splits, so a
  // reason may contain more.
  const std::string_view name = rest.substr(0, bar);
  if (name.empty()) return std::nullopt;
  const std::string_view reason = bar == std::string_view::npos ? "" : rest.substr(bar + 1);
  return QualityOfPhase{static_cast<Quality>(text[0] - '0'), std::string(name),
                        std::string(reason)};
}

std::optional<std::vector<QualityOfPhase>> ReadRecords(std::string_view text) {
  std::vector<QualityOfPhase> records;
  while (!text.empty()) {
    const std::size_t end = text.find(kRecordSeparator);
    const std::optional<QualityOfPhase> record = ReadRecord(text.substr(0, end));
    // One unreadable record rejects the whole list, while an empty text is a valid empty list, as
    // before the first phase passes.
    if (!record) return std::nullopt;
    records.push_back(*record);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return records;
}

Dish* DishNamed(const std::string& name) {
  for (Dish& dish : Data::AllDishes()) {
    if (dish.name == name) return &dish;
  }
  return nullptr;
}

void Store() {
  // Groups the writes into one save, so the stored dish, phase and records belong to the same
  // moment.
  platform::SaveAsOne save;
  kDish.Write(GlobalVariables::dishInCreation.get()->name);
  kPhase.Write(GlobalVariables::creationPhaseIndex);
  kRecords.Write(RecordsText(QualityManager::qualities.get()));
  if (GlobalVariables::assisted) {
    kAssisted.Write(1);
  } else {
    // Clears a mark that an earlier assisted cooking may have stored.
    kAssisted.Remove();
  }
}

void Forget() {
  platform::SaveAsOne save;
  kDish.Remove();
  kPhase.Remove();
  kRecords.Remove();
  kAssisted.Remove();
}

std::optional<LeftCooking> ReadLeft() {
  LeftCooking cooking{DishNamed(kDish.Read()), kPhase.Read(), {}, kAssisted.Read() == 1};
  const std::optional<std::vector<QualityOfPhase>> records = ReadRecords(kRecords.Read());
  // The dish is tested first because the last check reads through it. A phase equal to the count
  // is valid: with three phases, 0 to 3 pass, 3 meaning that all are done.
  const bool phaseFits = cooking.dish && cooking.phase >= 0 &&
                         cooking.phase <= static_cast<int>(cooking.dish->creationPhases.size());
  if (!phaseFits || !records) return std::nullopt;
  cooking.records = *records;
  return cooking;
}

}  // namespace

void Start() {
  if (!GlobalVariables::dishInCreation.get()) return;
  kept = true;
  Store();
}

void Update() {
  if (kept && GlobalVariables::dishInCreation.get()) Store();
}

void End() {
  // Without this, a cooking that was never kept would erase the one left by the last run.
  if (!kept) return;
  kept = false;
  Forget();
}

std::optional<LeftCooking> Left() {
  // Once `kept` is set, the stored values describe this run's own cooking, not a leftover.
  if (kept || !kDish.Stored()) return std::nullopt;
  std::optional<LeftCooking> cooking = ReadLeft();
  if (!cooking) {
    // The warning reads the stored values, so it has to come before Forget removes them.
    platform::DebugLog::Warning("The cooking kept in progress (\"" + kDish.Read() + "\", phase " +
                                std::to_string(kPhase.Read()) + ", records \"" + kRecords.Read() +
                                "\") cannot go on in this game; dropped");
    Forget();
  }
  return cooking;
}

void GoOn(const LeftCooking& cooking) {
  // Nothing is written here: the stored values already describe this cooking, and Update replaces
  // them after the next phase.
  GlobalVariables::dishInCreation = cooking.dish;
  GlobalVariables::creationPhaseIndex = cooking.phase;
  QualityManager::qualities = cooking.records;
  GlobalVariables::assisted = cooking.assisted;
  EndScreenManager::failed = false;
  kept = true;
}

void Stop(const LeftCooking& cooking) {
  // Returning the groceries and forgetting the cooking share one save, so a game closed in between
  // cannot return them twice.
  platform::SaveAsOne save;
  cooking.dish->AddIngredientsNeededForDish();
  Forget();
}

}  // namespace bistro::kept_cooking
