/*
 * Saves the running game's progress to a copy file and loads it back, with the device clock fixed
 * so that the file names are known beforehand. The round trip goes through Save, ReadCopyFile,
 * Check and Load in that order, each handing its result to the next. Load writes a backup of the
 * current progress first, and when that fails the stored values must stay as they were.
 */
#include "shell/progress_copies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/device/device_clock.h"
#include "platform/prefs/copy_files.h"
#include "platform/prefs/folder_copy_place.h"
#include "temp_dir.h"

namespace bistro {
namespace {

namespace fs = std::filesystem;

// The running game's progress with its copies in a folder of their own.
class ProgressCopiesTest : public testing_support::EngineTest {
 protected:
  ProgressCopiesTest() : place_(dir_.path() / "copies") {
    engine.SetCopyPlace(&place_);
    engine.deviceClock().Set({2026, 12, 1, 9, 0, 0});
  }
  // The engine holds a plain pointer to place_, so it is cleared here, before the members are
  // destroyed.
  ~ProgressCopiesTest() override { engine.SetCopyPlace(nullptr); }

  platform::PreferenceStore& store() { return engine.preferences(); }
  fs::path copies() const { return place_.folder(); }

  // Declared before place_, whose constructor argument reads its path.
  testing_support::TempDir dir_;
  platform::FolderCopyPlace place_;
};

TEST_F(ProgressCopiesTest, ACopySavedAndLoadedBackHoldsEveryValueAsItWas) {
  store().SetInt("MoneyAmount", 2147483647);
  store().SetInt("StarsAmount", 0);
  store().SetInt("Fried EggsStars", 3);
  store().SetInt("EggStock", 12);
  store().SetString("KnifeUNLOCKED", "yes");
  store().SetString("Breakfast", "y");
  store().SetString("TutorialSliceFood", "CA");
  store().SetString("DailyRewardClaimed", "12/1/2026 9:00:00 AM");
  store().SetString("CookingDish", "Fried Eggs");
  store().SetInt("CookingPhase", 1);
  store().SetString("CookingRecords", "5 Tap at the right time|right on time");
  store().SetInt("SoundOn", 0);
  // A key the game does not know must survive the round trip too.
  store().SetString("AKeyOfANewerGame", "kept as it is");
  const platform::PreferenceValues saved = store().AllValues();
  std::string where;
  ASSERT_TRUE(progress_copy::Save(where));
  EXPECT_EQ(where, (copies() / "progress-2026-12-01-09-00-00.json").string());

  // One value changed, one key removed and one added: the load has to replace the whole store,
  // since a mere merge would leave PancakesStars behind.
  store().SetInt("MoneyAmount", 5);
  store().DeleteKey("KnifeUNLOCKED");
  store().SetInt("PancakesStars", 1);
  std::string text;
  ASSERT_TRUE(platform::ReadCopyFile(where, text));
  platform::PreferenceValues values;
  const platform::Status checked = progress_copy::Check(text, values);
  ASSERT_TRUE(checked) << checked.message();
  std::string backup;
  ASSERT_TRUE(progress_copy::Load(values, backup));

  EXPECT_EQ(store().AllValues(), saved);
  EXPECT_EQ(backup, (copies() / "backup-2026-12-01-09-00-00.json").string());
}

TEST_F(ProgressCopiesTest, ALoadWhoseBackupCannotBeKeptChangesNothing) {
  store().SetInt("MoneyAmount", 5);
  platform::PreferenceValues values;
  values.Set("MoneyAmount", 900);
  fs::create_directories(dir_.path());
  // A plain file now holds the folder's path, so no backup can be written there. The parent must
  // exist first, or this file would not be created either.
  std::ofstream(copies()) << "a file where the folder would be";

  std::string backup;
  const platform::Status loaded = progress_copy::Load(values, backup);

  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.message().find("a backup of the progress could not be written first"),
            std::string::npos)
      << loaded.message();
  EXPECT_EQ(store().GetInt("MoneyAmount"), 5);
}

}  // namespace
}  // namespace bistro
