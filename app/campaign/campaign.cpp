/*
 * Plays one campaign day on a fresh game session, then reports on the campaign as a whole. The
 * journal links the two halves: it loads what earlier days left, the stretch is handed it to play
 * with, and the table, the checks and the closing line are then read from it. Only a run in which
 * every dish has finished at least once is held to the star and menu demands.
 */
#include "campaign/campaign.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "campaign/campaign_journal.h"
#include "campaign/model_player.h"
#include "campaign/screen_reading.h"
#include "campaign/stretch.h"
#include "data/data.h"
#include "platform/device/device_clock.h"
#include "platform/view/screen.h"
#include "runner/game_session.h"

namespace bistro {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Day 1 starts then; each next day 25 hours later, so the daily gift is due again.
constexpr platform::LocalDateTime kFirstDay{2026, 3, 2, 9, 0, 0};
constexpr double kHoursBetweenDays = 25;
// The fewest stars a dish must end with: best play, and play with jitter.
constexpr int kBestPlayStars = 3;
constexpr int kJitterStars = 2;

void PrintTable(const CampaignJournal& journal) {
  // The widths start at the lengths of the titles dish and grades, so short rows or an empty
  // journal keep the columns aligned.
  std::size_t dishWidth = 4;
  std::size_t gradesWidth = 6;
  for (const CookingRow& row : journal.rows()) {
    dishWidth = std::max(dishWidth, row.dish.size());
    gradesWidth = std::max(gradesWidth, row.grades.size());
  }
  const int dw = static_cast<int>(dishWidth);
  const int gw = static_cast<int>(gradesWidth);
  std::printf("| %-*s | %-*s |  stars | stars in all | coins |\n", dw, "dish", gw, "grades");
  std::printf("|%s|%s|--------|--------------|-------|\n", std::string(dishWidth + 2, '-').c_str(),
              std::string(gradesWidth + 2, '-').c_str());
  for (const CookingRow& row : journal.rows()) {
    std::printf("| %-*s | %-*s | %6s | %12d | %5d |\n", dw, row.dish.c_str(), gw,
                row.grades.c_str(), row.stars.c_str(), row.starsInAll, row.coins);
  }
}

// Each dish's best stars over its finished cookings.
std::map<std::string, int> BestStars(const CampaignJournal& journal) {
  std::map<std::string, int> best;
  for (const CookingRow& row : journal.rows()) {
    // A dish that has only failed gets no entry, so the size of the map is the number of dishes
    // finished at least once.
    if (row.stars == "failed") continue;
    // A new entry starts at 0, so a dish finished with 0 stars still counts as cooked; stars of 2,
    // then 1, leave 2.
    best[row.dish] = std::max(best[row.dish], std::atoi(row.stars.c_str()));
  }
  return best;
}

// Once every dish is cooked: every menu open and every dish with its stars.
bool CheckFinishedRun(const CampaignJournal& journal, int leastStars) {
  bool fine = journal.openMenus() == journal.menus();
  if (!fine) std::printf("campaign: a menu stays closed\n");
  for (const auto& [dish, stars] : BestStars(journal)) {
    if (stars >= leastStars) continue;
    std::printf("campaign: %s ended with %d stars, under %d\n", dish.c_str(), stars, leastStars);
    fine = false;
  }
  return fine;
}

}  // namespace

int RunCampaign(const RunOptions& options) {
  GameSession session(options);
  if (!session.start()) return ReportFailedStart(session);
  session.engine().screen().SetSize(kWidth, kHeight);
  session.engine().deviceClock().Set(kFirstDay);
  // Needs campaignDay to be set. Day 1 adds nothing; day 3 adds 50 hours, which makes it 11:00 on
  // 4 March.
  session.engine().deviceClock().AdvanceHours(kHoursBetweenDays * (*options.campaignDay - 1));
  CampaignJournal journal(options.prefsFile + ".campaign");
  ModelPlayer player(session, options.jitterSeed);
  bool fine = true;
  {
    ScreenReading eyes(player);
    fine = Stretch(eyes, journal, *options.campaignDay).Play();
  }
  const std::size_t dishes = BestStars(journal).size();
  const bool finished = dishes == Data::AllDishes().size();
  std::printf("campaign: day %d played\n", *options.campaignDay);
  for (const std::string& note : journal.notes()) std::printf("campaign: %s\n", note.c_str());
  PrintTable(journal);
  if (finished) {
    std::printf("campaign: every dish cooked\n");
    // The check stands left of && so that it runs and prints its shortfalls even when the stretch
    // has already failed.
    fine = CheckFinishedRun(journal, options.jitterSeed ? kJitterStars : kBestPlayStars) && fine;
  }
  std::printf("campaign: %zu dishes cooked, %zu of %zu menus open, %d stars, %d coins\n", dishes,
              journal.openMenus(), journal.menus(), journal.stars(), journal.coins());
  return fine ? 0 : 1;
}

}  // namespace bistro
