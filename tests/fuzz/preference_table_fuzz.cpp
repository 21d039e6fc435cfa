// Feeds arbitrary bytes to the progress store's reader as the contents of a database file. A
// damaged or foreign file must only ever be refused or read: no crash, no sanitizer report.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/prefs/preference_file.h"
#include "platform/prefs/preference_table.h"
#include "temp_dir.h"

namespace {

// A folder of its own for the file each input is written to, removed at exit.
const testing_support::TempDir& Folder() {
  static const testing_support::TempDir folder;
  return folder;
}

// A fresh file holding exactly the input, with no companions left by the previous input.
std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = Folder().path() / "progress.db";
  for (const char* companion : {"progress.db-wal", "progress.db-shm"}) {
    std::filesystem::remove(Folder().path() / companion);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = WriteInput(data, size);
  platform::PreferenceFile file = platform::OpenPreferenceFile(path, std::chrono::milliseconds(0));
  if (!file.db) return 0;
  // A file that was read takes a save, as the game's first write would give it.
  file.values.Set("MoneyAmount", 100);
  file.values.Set("SoundOn", std::string("0"));
  file.values.Erase("MusicOn");
  platform::WritePreferences(file.db.get(), file.values, {"MoneyAmount", "SoundOn", "MusicOn"});
  return 0;
}
