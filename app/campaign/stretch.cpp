/*
 * Plays one day: from the home screen to the restaurant's front, then dish after dish until the
 * day's limit, a lack of coins or a fault ends it. NextDish picks from the catalogue, CookOne runs
 * the errands, the phases and the end screen, and PlayPhases plays the scenes in order. The
 * journal ties these together: it decides which dish comes next and whether a scene is a first
 * visit, and it receives the rows and notes.
 */
#include "campaign/stretch.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "campaign/end_screen_visit.h"
#include "campaign/home_screen.h"
#include "campaign/phase_player.h"
#include "campaign/restaurant_visit.h"
#include "data/data.h"

namespace bistro {
namespace {

const char* GradeName(int grade) {
  static const char* const kNames[] = {"unseen", "Failed", "OK", "Good", "Great", "Perfect"};
  // Grade 0 and anything outside 0 to 5 read as "unseen".
  return kNames[grade >= 0 && grade <= 5 ? grade : 0];
}

// The kind of game a scene plays, as the table shows it.
std::string Kind(const std::string& scene) {
  static const std::map<std::string, std::string, std::less<>> kKinds = {
      {"TapAtTheRightTime", "Tap"}, {"SliceFood", "Slice"},   {"TapWhenItsDone", "Done"},
      {"TouchAndHold", "Hold"},     {"MixFood", "Mix"},       {"DragTheIngredients", "Drag"},
      {"Kneading", "Knead"},        {"DressTheBase", "Dress"}};
  const auto kind = kKinds.find(scene);
  // A scene missing from the table is shown under its own name.
  return kind == kKinds.end() ? scene : kind->second;
}

// For SliceFood with grades 4 and 5 this gives "Slice Great/Perfect"; with no grades, "Slice
// none".
std::string GradesText(const std::string& scene, const std::vector<int>& grades) {
  std::string text = Kind(scene) + " ";
  if (grades.empty()) return text + "none";
  for (std::size_t i = 0; i < grades.size(); ++i)
    text += (i ? "/" : "") + std::string(GradeName(grades[i]));
  return text;
}

}  // namespace

bool Stretch::Note(const std::string& what, bool fault) {
  journal_.AddNote("day " + std::to_string(day_) + ": " + what);
  // Returns the opposite of the fault flag, so that Play can note a fault and return false in one
  // statement.
  return !fault;
}

bool Stretch::Play() {
  if (!LeaveHome(eyes_)) return Note("the restaurant did not open from the home screen", true);
  if (!RestaurantVisit(eyes_).ReachFront()) {
    return Note("the restaurant's front did not show its menus button", true);
  }
  bool fine = true;
  std::map<std::string, int> tries;
  for (int cooked = 0; cooked < kDishesPerDay; ++cooked) {  // failed cookings count too
    const auto next = NextDish();
    if (!next) break;
    const std::string& name = Data::AllMenus()[next->first].dishes[next->second]->name;
    // Counted before cooking: if NextDish keeps offering the same dish, the first two picks are
    // cooked and the third ends the day with a note.
    if (++tries[name] > kTriesPerDay) {
      Note(name + " failed " + std::to_string(kTriesPerDay) + " times", false);
      break;
    }
    const Next outcome = CookOne(next->first, next->second);
    // Running short of coins ends the day without counting as a fault.
    fine = outcome != Next::Fault;
    if (outcome != Next::Cook) break;
  }
  // The picker and the counters are read only in the restaurant; a day that stopped in another
  // scene leaves the journal's menus and counters unset.
  if (eyes_.scene() != "GroceriesAndRestaurant") return fine;
  const std::size_t menus = Data::AllMenus().size();
  journal_.SetMenus(RestaurantVisit(eyes_).CountOpenMenus(menus), menus);
  journal_.SetCounters(std::atoi(eyes_.SettledText("Canvas/TopUI/Coins/Amount").c_str()),
                       std::atoi(eyes_.SettledText("Canvas/TopUI/Stars/Amount").c_str()));
  return fine;
}

std::optional<std::pair<std::size_t, std::size_t>> Stretch::NextDish() const {
  const auto& menus = Data::AllMenus();
  for (std::size_t m = 0; m < menus.size(); ++m) {
    for (std::size_t d = 0; d < menus[m].dishes.size(); ++d) {
      // The first uncooked dish of the earliest menu wins, whether or not that menu is open;
      // OpenMenu finds that out.
      if (!journal_.Cooked(menus[m].dishes[d]->name)) return std::make_pair(m, d);
    }
  }
  return std::nullopt;
}

Stretch::Next Stretch::CookOne(std::size_t menu, std::size_t dish) {
  const FoodMenu& food = Data::AllMenus()[menu];
  const Dish& cooking = *food.dishes[dish];
  const std::string& name = cooking.name;
  RestaurantVisit visit(eyes_);
  Errand errand = visit.OpenMenu(menu, Data::AllMenus().size());
  // Each errand starts on the screen the one before it left, so the first that is not Done skips
  // the rest and its reason stays in why().
  if (errand == Errand::Done) errand = visit.OpenDish(menu, dish);
  if (errand == Errand::Done) errand = visit.BuyAndMake();
  if (errand == Errand::ShortOfCoins) {
    Note(name + ": " + visit.why() + "; back tomorrow", false);
    return Next::EndDay;
  }
  if (errand != Errand::Done) {
    Note(name + " in " + food.name + ": " + visit.why(), true);
    return Next::Fault;
  }
  CookingRow row{name, "", "", 0, 0};
  const bool finished = PlayPhases(cooking, row.grades);
  // The active scene is checked first because PlayPhases may already have used up the end screen's
  // load while waiting for a phase that never came.
  if (eyes_.scene() != "EndGameScreen" && !eyes_.AwaitLoad("EndGameScreen")) {
    Note(name + ": the end screen did not come after " + row.grades, true);
    return Next::Fault;
  }
  const auto end = LeaveEndScreen(eyes_);
  if (!end) {
    Note(name + ": the end screen did not lead back to the restaurant", true);
    return Next::Fault;
  }
  // Either sign of failure is enough: the end screen's own, or a phase that failed or could not be
  // played.
  row.stars = end->failed || !finished ? "failed" : std::to_string(end->stars);
  row.coins = end->coins;
  row.starsInAll = end->starsInAll;
  // The row is added only once the player is back from the end screen; the faults above leave a
  // note and no row.
  journal_.Add(row);
  return Next::Cook;
}

bool Stretch::PlayPhases(const Dish& dish, std::string& grades) {
  for (const DishCreationPhase& phase : dish.creationPhases) {
    if (!eyes_.AwaitLoad(phase.sceneName)) return false;
    // Played is asked before AddPlayed below, or no scene would ever count as a first visit.
    const std::vector<int> seen = PlayPhase({eyes_, phase, !journal_.Played(phase.sceneName)});
    journal_.AddPlayed(phase.sceneName);
    // The text is extended before the checks below, so the row also shows the grades of the phase
    // that ended the cooking.
    grades += (grades.empty() ? "" : ", ") + GradesText(phase.sceneName, seen);
    for (int grade : seen) {
      // Only grade 1 fails the dish; an unseen stroke, 0, lets it go on.
      if (grade == 1) return false;
    }
    if (seen.empty()) return false;
  }
  return true;
}

}  // namespace bistro
