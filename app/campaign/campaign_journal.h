#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace bistro {

/// One cooking of the whole-game run: a row of its table.
struct CookingRow {
  std::string dish;
  /// Each phase's kind and the grades its toast showed ("Slice Perfect, Drag Great").
  std::string grades;
  /// Stars lit on the end screen, or "failed".
  std::string stars;
  /// The coin and star counters after it.
  int coins = 0;
  int starsInAll = 0;
};

/// What the model player remembers between stretches of play, kept in a text file beside the
/// progress file: the cookings so far, the mini-game scenes it has played (their tutorials show
/// on a first visit only), how many menus the picker showed open and the counters at the last
/// stretch's end, and notes of what stopped a stretch. Lines are appended as they happen.
class CampaignJournal {
 public:
  explicit CampaignJournal(std::filesystem::path file);

  const std::vector<CookingRow>& rows() const { return rows_; }
  /// True when a cooking of the dish finished (not failed).
  bool Cooked(const std::string& dish) const;
  bool Played(const std::string& scene) const { return scenes_.contains(scene); }
  std::size_t openMenus() const { return openMenus_; }
  std::size_t menus() const { return menus_; }
  int coins() const { return coins_; }
  int stars() const { return stars_; }
  const std::vector<std::string>& notes() const { return notes_; }

  void Add(const CookingRow& row);
  void AddPlayed(const std::string& scene);
  void SetMenus(std::size_t open, std::size_t menus);
  void SetCounters(int coins, int stars);
  void AddNote(const std::string& note);

 private:
  void Read(const std::vector<std::string>& fields);
  void Append(const std::vector<std::string>& fields);

  std::filesystem::path file_;
  std::vector<CookingRow> rows_;
  std::set<std::string> scenes_;
  std::size_t openMenus_ = 0;
  std::size_t menus_ = 0;
  int coins_ = 0;
  int stars_ = 0;
  std::vector<std::string> notes_;
};

}  // namespace bistro
