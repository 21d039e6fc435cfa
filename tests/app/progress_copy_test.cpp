// Copies of the progress loaded through the settings popup's "Load a copy", picked from the list
// of the copies beside the progress file: a copy the game cannot use changes nothing and says
// why; a good one is loaded in one save, after a backup that never replaces an older one.

#include "platform/prefs/progress_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "fault_vfs.h"
#include "platform/content/content_folder.h"
#include "platform/ui/text.h"
#include "prefs_test_files.h"
#include "session_script.h"
#include "shell/progress_copies.h"
#include "shell/progress_copy_rules.h"
#include "shell/screens/screen_contract.h"
#include "temp_dir.h"

namespace bistro {
namespace {

namespace fs = std::filesystem;
using platform::Rows;

constexpr platform::LocalDateTime kSaved{2026, 11, 30, 8, 0, 0};
// The first home screen of a player with progress: today's gift taken, the popup gone.
constexpr const char* kSeed =
    "clock set 2026-12-01T09:00:00\nwait 0.7\n"
    "tap Canvas/PopUps/PopUpDailyReward/Holder/TakeReward\nwait 1.4\n"
    "pref set MoneyAmount 345\npref set StarsAmount 6\npref set \"Fried EggsStars\" 2\n"
    "pref set SoundOn 0\npref set MusicOn 1\n";
constexpr const char* kOpenTheCopies =
    "tap Canvas/SettingsButton\nwait 1\ntap-text \"Load a copy\"\nwait 1\n";
constexpr const char* kPickTheNewest =
    "tap \"Canvas/ProgressCopies/PopUpCopies/AnimationHolder/Body/ButtonsHolder/Copies/"
    "Scroll View/Viewport/Content/#0\"\n";

// A player's progress on the home screen, in a folder of its own with its copies beside it.
class CopiesFolder {
 public:
  CopiesFolder() { fs::create_directories(copies()); }
  fs::path progress() const { return dir_.path() / "progress.db"; }
  fs::path copies() const { return dir_.path() / "copies"; }
  RunOptions Home() const {
    RunOptions options;
    options.headless = true;
    options.prefsFile = progress().string();
    options.scene = "HomeScene";
    return options;
  }
  /// A copy's file, the newest of the folder unless `age` says how much older it is.
  fs::path Put(const std::string& name, const std::string& text,
               std::chrono::hours age = std::chrono::hours(0)) const {
    const fs::path path = copies() / name;
    platform::WriteFile(path, text);
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return path;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(copies())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  testing_support::TempDir dir_;
};

std::string TextAt(GameSession& session, const std::string& path) {
  platform::ScreenObject* canvas = session.engine().scenes().FindObject("Canvas");
  platform::ScreenObject* found = canvas ? canvas->Find(path) : nullptr;
  auto* text = found ? found->Find<platform::Text>() : nullptr;
  return text ? text->text : "(no text at " + path + ")";
}

// A copy of a player further on, as the game writes one, with `change` made to its text.
std::string GoodCopy() {
  platform::PreferenceValues values;
  values.Set("MoneyAmount", 1200);
  values.Set("StarsAmount", 30);
  values.Set("Fried EggsStars", 3);
  values.Set("KnifeUNLOCKED", std::string("yes"));
  values.Set("SoundOn", 1);
  return platform::WriteProgressCopy(values, kSaved);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct RefusedCopy {
  const char* name;
  std::string text;
  std::string reason;
};

class RefusedCopyLoad : public ::testing::TestWithParam<RefusedCopy> {};

TEST_P(RefusedCopyLoad, ChangesNothingAndSaysWhy) {
  CopiesFolder folder;
  folder.Put("copy.json", GetParam().text);
  GameSession session(folder.Home());
  ASSERT_TRUE(session.start()) << session.start().message();
  ASSERT_EQ(RunScript(session, std::string(kSeed) + kOpenTheCopies), "");
  const platform::PreferenceValues before = session.engine().preferences().AllValues();
  const Rows rowsBefore = platform::FileRows(folder.progress());

  ASSERT_EQ(RunScript(session, std::string(kPickTheNewest) + "wait 0.5\n"), "");

  const auto& message = screen_contract::kPopUpMessage;
  EXPECT_EQ(TextAt(session, message.title()), "Copy not loaded");
  EXPECT_EQ(TextAt(session, message.text()).rfind(GetParam().reason, 0), 0u)
      << TextAt(session, message.text());
  EXPECT_EQ(session.engine().preferences().AllValues(), before);
  EXPECT_EQ(platform::FileRows(folder.progress()), rowsBefore);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"copy.json"}) << "a backup was written";
  EXPECT_EQ(session.engine().scenes().activeSceneName(), "HomeScene");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCopyLoad,
    ::testing::Values(
        RefusedCopy{"newer_version", Replaced(GoodCopy(), "\"version\": 1", "\"version\": 7"),
                    "It was saved by a newer version of the game (copy version 7"},
        RefusedCopy{"damaged", GoodCopy().substr(0, GoodCopy().size() - 40),
                    "It is damaged (not valid JSON at line"},
        RefusedCopy{"foreign", std::string("GIF89a\x01\0\x01\0\0\0\0", 13),
                    "It is not a copy of Tiny Bistro progress."},
        RefusedCopy{"coins_as_a_text",
                    Replaced(GoodCopy(), "{\"kind\":\"int\",\"value\":1200}",
                             "{\"kind\":\"string\",\"value\":\"1200\"}"),
                    "\"MoneyAmount\" holds a text, not a whole number"},
        RefusedCopy{"coins_below_zero", Replaced(GoodCopy(), "1200", "-1"),
                    "\"MoneyAmount\" holds -1, but the coins are from 0 to 2147483647"},
        RefusedCopy{"stars_below_zero", Replaced(GoodCopy(), "\"value\":30", "\"value\":-30"),
                    "\"StarsAmount\" holds -30, but the stars are from 0 to 2147483647"},
        RefusedCopy{"a_dish_with_four_stars", Replaced(GoodCopy(), "\"value\":3}", "\"value\":4}"),
                    "\"Fried EggsStars\" holds 4, but a dish's stars are from 0 to 3"},
        RefusedCopy{"a_switch_neither_on_nor_off",
                    Replaced(GoodCopy(), "\"SoundOn\": {\"kind\":\"int\",\"value\":1}",
                             "\"SoundOn\": {\"kind\":\"int\",\"value\":2}"),
                    "\"SoundOn\" holds 2, but the sound switch is from 0 to 1"},
        RefusedCopy{"coins_beyond_an_int", Replaced(GoodCopy(), "1200", "99999999999"),
                    "It is damaged (\"MoneyAmount\" holds 99999999999, not a whole number of 32 "
                    "bits)"},
        RefusedCopy{"huge", GoodCopy() + std::string(2 << 20, ' '),
                    "It is 2049 KB, more than a copy can be, 1024 KB."}),
    [](const auto& test) { return std::string(test.param.name); });

platform::PreferenceValues ValuesOf(const std::string& copy) {
  platform::PreferenceValues values;
  const platform::Status checked = progress_copy::Check(copy, values);
  EXPECT_TRUE(checked) << checked.message();
  return values;
}

TEST(CopyLoadTest, KeepsTheProgressBeforeItAsABackupThatNeverReplacesAnOlderOne) {
  CopiesFolder folder;
  // The name the backup takes at the clock's time, already taken by an older backup.
  const fs::path older =
      folder.Put("backup-2026-12-01-09-00-00.json", "an older backup", std::chrono::hours(5));
  folder.Put("progress-2026-11-30-08-00-00.json", GoodCopy());
  GameSession session(folder.Home());
  ASSERT_TRUE(session.start()) << session.start().message();
  ASSERT_EQ(RunScript(session, std::string(kSeed) + kOpenTheCopies), "");
  const platform::PreferenceValues before = session.engine().preferences().AllValues();

  ASSERT_EQ(RunScript(session, std::string(kPickTheNewest) + "frames 1\n"), "");

  EXPECT_EQ(platform::ReadFile(older), "an older backup");
  const fs::path backup = folder.copies() / "backup-2026-12-01-09-00-00-2.json";
  ASSERT_TRUE(fs::exists(backup));
  EXPECT_EQ(ValuesOf(platform::ReadFile(backup)), before);
  EXPECT_EQ(session.engine().preferences().AllValues(), ValuesOf(GoodCopy()));
}

// The file's rows before and after a good copy is picked, and the file layer's writes for it.
struct Picked {
  Rows before;
  Rows after;
  int writes = 0;
};

Picked PickAGoodCopy(testing_support::FaultVfs& vfs,
                     const std::vector<testing_support::IoFault>& faults) {
  CopiesFolder folder;
  folder.Put("progress-2026-11-30-08-00-00.json", GoodCopy());
  GameSession session(folder.Home());
  EXPECT_TRUE(session.start()) << session.start().message();
  EXPECT_EQ(RunScript(session, std::string(kSeed) + kOpenTheCopies), "");
  Picked picked;
  picked.before = platform::FileRows(folder.progress());
  const int writesBefore = vfs.calls(testing_support::FileCall::Write);
  vfs.Inject(faults);
  EXPECT_EQ(RunScript(session, std::string(kPickTheNewest) + "frames 1\n"), "");
  vfs.Heal();
  picked.writes = vfs.calls(testing_support::FileCall::Write) - writesBefore;
  picked.after = platform::FileRows(folder.progress());
  return picked;
}

// The copy replaces the progress in one save: a write that fails anywhere in it, each in turn,
// leaves the file with the progress from before, whole.
TEST(CopyLoadTest, IsOneSaveSoAWriteFailingAnywhereLeavesTheOldProgressWhole) {
  testing_support::FaultVfs vfs;
  const Picked clean = PickAGoodCopy(vfs, {});
  ASSERT_NE(clean.after, clean.before);
  ASSERT_GT(clean.writes, 1);

  for (int write = 1; write <= clean.writes; ++write) {
    const Picked failed =
        PickAGoodCopy(vfs, {{testing_support::FileCall::Write, SQLITE_IOERR_WRITE, write, 1}});
    EXPECT_EQ(failed.after, failed.before)
        << "with write " << write << " of " << clean.writes << " failing";
  }
}

std::string TestScript(const std::string& name) {
  return platform::ReadFile(platform::DefaultContentRoot().parent_path() / "tests/scripts" /
                            (name + ".script"));
}

// The copy's rules know every key a played game stores, so each is checked for its kind and
// range: a player takes the day's gift, declines the rate prompt, switches the sound off and on,
// then cooks Fried Eggs from the restaurant through its phases and takes the reward.
TEST(CopyRulesTest, KnowEveryKeyAPlayedGameStores) {
  testing_support::TempDir dir;
  RunOptions options;
  options.headless = true;
  options.prefsFile = (dir.path() / "progress.db").string();
  {
    GameSession home(options);
    ASSERT_EQ(RunScript(home, TestScript("rate_no_thanks") +
                                  "tap Canvas/SettingsButton\nwait 1\n"
                                  "tap Canvas/SettingsPanel/AnimationHolder/Body/ButtonsHolder/"
                                  "Switches/SoundButton\nexpect pref SoundOn 0\n"
                                  // the restaurant's script counts the coins from none
                                  "pref set MoneyAmount 0\n"),
              "");
  }
  options.scene = "GroceriesAndRestaurant";
  GameSession restaurant(options);
  // As the game plays a script: after its first frame.
  ASSERT_EQ(RunScript(restaurant, "frames 1\n" + TestScript("end_screen_whole_loop")), "");

  const platform::PreferenceValues values = restaurant.engine().preferences().AllValues();
  for (const auto& [key, value] : values) EXPECT_TRUE(IsKnownProgressKey(key)) << key;
  EXPECT_TRUE(CheckProgressRules(values));
  for (const char* key : {"MoneyAmount", "SoundOn", "RateNoThanks", "Fried EggsStars", "EggStock",
                          "Frying PanUNLOCKED", "Breakfast", "TutorialTapAtTheRightTime"}) {
    EXPECT_TRUE(values.Contains(key)) << key;
  }
}

}  // namespace
}  // namespace bistro
