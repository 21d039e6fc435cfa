/*
 * Keeps the campaign's memory as tab-separated lines, the first field naming the kind. The
 * constructor replays the file through Read, and each change goes through Append, which writes a
 * line and hands the same fields to Read, so both paths build the state alike. Rows and notes pile
 * up, while a later menus or counters line replaces the earlier one.
 */
#include "campaign/campaign_journal.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bistro {
namespace {

constexpr char kSeparator = '\t';

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // An empty line gives no fields at all, which Read passes over.
  for (std::string field; std::getline(in, field, kSeparator);) fields.push_back(field);
  return fields;
}

int Number(const std::string& text) {
  return std::atoi(text.c_str());
}

}  // namespace

CampaignJournal::CampaignJournal(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) Read(Fields(line));
}

void CampaignJournal::Read(const std::vector<std::string>& f) {
  if (f.empty()) return;
  // Both the kind and the field count must match, so a row of 4 fields, for example, is ignored.
  if (f[0] == "row" && f.size() == 6) {
    rows_.push_back({f[1], f[2], f[3], Number(f[4]), Number(f[5])});
  } else if (f[0] == "scene" && f.size() == 2) {
    scenes_.insert(f[1]);
  } else if (f[0] == "menus" && f.size() == 3) {
    openMenus_ = static_cast<std::size_t>(Number(f[1]));
    menus_ = static_cast<std::size_t>(Number(f[2]));
  } else if (f[0] == "counters" && f.size() == 3) {
    coins_ = Number(f[1]);
    stars_ = Number(f[2]);
  } else if (f[0] == "note" && f.size() == 2) {
    notes_.push_back(f[1]);
  }
}

void CampaignJournal::Append(const std::vector<std::string>& fields) {
  // Fields must hold no tab or newline, as those would split them when read back.
  std::ofstream out(file_, std::ios::app);
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? "\t" : "") << fields[i];
  out << '\n';
  Read(fields);
}

bool CampaignJournal::Cooked(const std::string& dish) const {
  for (const CookingRow& row : rows_) {
    if (row.dish == dish && row.stars != "failed") return true;
  }
  return false;
}

void CampaignJournal::Add(const CookingRow& row) {
  Append({"row", row.dish, row.grades, row.stars, std::to_string(row.coins),
          std::to_string(row.starsInAll)});
}

void CampaignJournal::AddPlayed(const std::string& scene) {
  // The set would drop a repeat by itself; the test keeps it out of the file.
  if (!Played(scene)) Append({"scene", scene});
}

void CampaignJournal::SetMenus(std::size_t open, std::size_t menus) {
  Append({"menus", std::to_string(open), std::to_string(menus)});
}

void CampaignJournal::SetCounters(int coins, int stars) {
  Append({"counters", std::to_string(coins), std::to_string(stars)});
}

void CampaignJournal::AddNote(const std::string& note) {
  Append({"note", note});
}

}  // namespace bistro
