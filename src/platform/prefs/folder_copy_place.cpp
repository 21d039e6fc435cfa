/*
 * Keeps progress copies as files in one folder and lists them by what their names say. Keep builds
 * a name from the purpose and the device clock's time, and List turns it back into a label through
 * CopyLabel, so the text inside a copy plays no part in listing. Both directions share kNames and
 * the same fixed-width time format, so the writing and parsing sides must change together.
 */
#include "platform/prefs/folder_copy_place.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/device/device_clock.h"
#include "platform/prefs/copy_files.h"
#include "platform/run/game_run.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// How a copy's file is named for each purpose, and what the list calls it.
struct PurposeNames {
  CopyPurpose purpose;
  std::string_view stem;
  std::string_view label;
};
// Neither stem begins the other, so a file name matches at most one row. Files named with a stem
// no longer listed here would show under their bare names.
constexpr PurposeNames kNames[] = {{CopyPurpose::Copy, "progress-", "Copy of "},
                                   {CopyPurpose::Backup, "backup-", "Backup of "}};

// False for empty text, which is how a name ending in a lone "-" fails in TimeOfName.
bool Digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "2026-12-01 09:00:00" from a name's "2026-12-01-09-00-00", as CopyFileStem writes it, with
// nothing after it but the "-2" of a name that was taken.
std::optional<std::string> TimeOfName(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-dd-dd-dd-dd";
  if (text.size() < kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool fits = kShape[i] == 'd' ? Digits(text.substr(i, 1)) : text[i] == '-';
    if (!fits) return std::nullopt;
  }
  const std::string_view rest = text.substr(kShape.size());
  // After the time, "" and "-2" pass, while "-", "-x" and "2" make the name one that CopyFileStem
  // did not write.
  if (!rest.empty() && (rest[0] != '-' || !Digits(rest.substr(1)))) return std::nullopt;
  return fmt::format("{} {}:{}:{}", text.substr(0, 10), text.substr(11, 2), text.substr(14, 2),
                     text.substr(17, 2));
}

// The path as the player reads it: "~/..." inside the home folder.
std::string Shown(const fs::path& path) {
  const char* home = std::getenv("HOME");
  const std::string text = path.string();
  if (!home || !*home) return text;
  // The "/" added below keeps a home of "/home/a" from matching "/home/ab/copies".
  const std::string prefix = fs::path(home).lexically_normal().string();
  if (text.starts_with(prefix + "/")) return "~" + text.substr(prefix.size());
  return text;
}

}  // namespace

fs::path CopiesFolderFor(const fs::path& progressFile) {
  return progressFile.parent_path() / "copies";
}

std::string CopyFileStem(CopyPurpose purpose, const LocalDateTime& at) {
  // The result is used directly, so a new CopyPurpose needs its row in kNames first.
  const auto names =
      std::find_if(std::begin(kNames), std::end(kNames),
                   [purpose](const PurposeNames& n) { return n.purpose == purpose; });
  return fmt::format("{}{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", names->stem, at.year, at.month,
                     at.day, at.hour, at.minute, at.second);
}

std::string CopyLabel(const fs::path& file) {
  const std::string stem = file.stem().string();
  for (const PurposeNames& names : kNames) {
    // A matching stem with no valid time after it, as in "backup-old", falls through to the bare
    // name.
    if (!stem.starts_with(names.stem)) continue;
    if (const auto time = TimeOfName(std::string_view(stem).substr(names.stem.size()))) {
      return std::string(names.label) + *time;
    }
  }
  return stem;
}

Status FolderCopyPlace::Keep(CopyPurpose purpose, std::string_view text, std::string& where) {
  fs::path written;
  Status kept = WriteNewCopyFile(
      folder_, CopyFileStem(purpose, GameRun::Current().deviceClock().Now()), text, written);
  // On failure `where` keeps what the caller had in it.
  if (kept) where = Shown(written);
  return kept;
}

std::vector<ListedCopy> FolderCopyPlace::List() const {
  std::vector<ListedCopy> listed;
  for (const fs::path& copy : CopiesIn(folder_)) {
    // The last field is the full path, not the "~" form, because Open hands it to ReadCopyFile.
    listed.push_back({copy.filename().string(), CopyLabel(copy), copy.string()});
  }
  return listed;
}

std::string FolderCopyPlace::Where() const {
  return Shown(folder_);
}

OpenedCopy FolderCopyPlace::Open(const ListedCopy& copy) const {
  OpenedCopy opened{copy.name, Status::Ok(), {}};
  opened.read = ReadCopyFile(copy.where, opened.text);
  return opened;
}

}  // namespace platform
