#pragma once

#include <filesystem>
#include <utility>

#include "platform/device/local_date_time.h"
#include "platform/prefs/copy_place.h"

namespace platform {

/// The folder of copies beside a progress file: "copies" in the file's folder.
std::filesystem::path CopiesFolderFor(const std::filesystem::path& progressFile);

/// The name a new copy's file takes, without ".json", from the purpose and the local time it
/// is kept at: "progress-2026-12-01-09-00-00" or "backup-2026-12-01-09-00-00".
std::string CopyFileStem(CopyPurpose purpose, const LocalDateTime& at);

/// What a copy's file is, from its name: "Copy of 2026-12-01 09:00:00" or "Backup of ..." for
/// a name CopyFileStem made (a "-2" after it included), else the name without ".json".
std::string CopyLabel(const std::filesystem::path& file);

/// A desktop's copies: files in one folder, the player's copies and the backups alike, each
/// named by its purpose and the device clock's local time when it was kept (WriteNewCopyFile:
/// never over another file), listed newest first for the player to pick from. Paths shown to
/// the player begin with "~" for the home folder.
class FolderCopyPlace : public CopyPlace {
 public:
  explicit FolderCopyPlace(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Status Keep(CopyPurpose purpose, std::string_view text, std::string& where) override;
  bool Lists() const override { return true; }
  std::vector<ListedCopy> List() const override;
  OpenedCopy Open(const ListedCopy& copy) const override;
  std::string Where() const override;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
