/*
 * Writes, reads and lists the copy files in a folder. A new file is written and synced under a
 * temporary name, then hard-linked to its final name, so that name never shows a half-written file
 * and an existing file is never replaced. Writing a copy repeats this with numbered names until
 * one is free. Reading accepts only regular files and checks the size both before and after the
 * bytes are read.
 */
#include "platform/prefs/copy_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/prefs/progress_copy.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyExtension = ".json";

// What the system said about the latest call that failed: "No space left on device".
Status SystemError() {
  return Status::Error(std::strerror(errno));
}

// Closes the descriptor when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // Close leaves -1 behind even when it fails, so the number is not closed a second time, when
  // another open may already have been given it.
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  /// Closes now, reporting a failure (a write the system could only report at close).
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A name beside path that no file holds: made and opened for writing, exclusively.
int OpenTemporaryBeside(const fs::path& path, fs::path& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = path;
    temporary += ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a name already in use leads to another attempt; any other failure goes back to the
    // caller with errno still set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

Status WriteSynced(int fd, std::string_view text) {
  if (!WriteAll(fd, text)) return SystemError();
  if (::fsync(fd) != 0) return SystemError();
  return Status::Ok();
}

// Makes the new name itself durable.
void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// Sets `taken` when the path is taken: the link does not replace a file there.
Status LinkInPlace(const fs::path& temporary, const fs::path& path, bool& taken) {
  // Unlike rename, link fails with EEXIST when the target exists, which makes the test and the
  // claim of the name one step.
  if (::link(temporary.c_str(), path.c_str()) != 0) {
    taken = errno == EEXIST;
    return taken ? Status::Error("it is already there") : SystemError();
  }
  SyncFolder(path.parent_path());
  return Status::Ok();
}

Status WriteNew(const fs::path& path, std::string_view text, bool& taken) {
  taken = false;
  fs::path temporary;
  FileDescriptor fd(OpenTemporaryBeside(path, temporary));
  if (fd.get() < 0) return SystemError();
  Status written = WriteSynced(fd.get(), text);
  if (written && !fd.Close()) written = SystemError();
  // Linking comes last, after write, sync and close have all succeeded. The temporary name is then
  // removed in either case; after a successful link the file lives on under its final name.
  if (written) written = LinkInPlace(temporary, path, taken);
  ::unlink(temporary.c_str());
  return written;
}

fs::path CandidateName(const fs::path& folder, const std::string& stem, int attempt) {
  // With the stem "a", attempt 1 gives "a.json" and attempt 2 gives "a-2.json".
  const std::string suffix = attempt > 1 ? "-" + std::to_string(attempt) : "";
  return folder / (stem + suffix + kCopyExtension);
}

bool IsCopyFile(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && entry.path().extension() == kCopyExtension;
}

fs::file_time_type WrittenAt(const fs::path& path) {
  // On an error the time is the smallest possible one, so CopiesIn puts such a file last.
  std::error_code error;
  return fs::last_write_time(path, error);
}

}  // namespace

Status WriteNewFile(const fs::path& path, std::string_view text) {
  bool taken = false;
  return WriteNew(path, text, taken);
}

Status WriteNewCopyFile(const fs::path& folder, const std::string& stem, std::string_view text,
                        fs::path& written) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return Status::Error("its folder cannot be made (" + error.message() + ")");
  }
  for (int attempt = 1;; ++attempt) {
    const fs::path candidate = CandidateName(folder, stem, attempt);
    bool taken = false;
    Status status = WriteNew(candidate, text, taken);
    // A taken name is the only reason to go on; a full disk, for example, would fail again under
    // each name.
    if (taken) continue;
    if (status) written = candidate;
    return status;
  }
}

Status ReadCopyFile(const fs::path& path, std::string& text) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here; with it the open
  // returns and the file type check below turns the pipe away.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return SystemError();
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return SystemError();
  if (!S_ISREG(status.st_mode)) return Status::Error("it is not a file");
  if (Status size = CheckCopySize(static_cast<std::uint64_t>(status.st_size)); !size) return size;
  // The extra byte reveals a file that grew after fstat: filled can reach kMostCopyBytes + 1,
  // which the second check sees, instead of the text being cut at the limit unnoticed.
  std::string read(kMostCopyBytes + 1, '\0');
  std::size_t filled = 0;
  while (filled < read.size()) {
    const ssize_t got = ::read(fd.get(), read.data() + filled, read.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemError();
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (Status size = CheckCopySize(filled); !size) return size;
  read.resize(filled);
  // The caller's text changes only here, so a failed read leaves it as it was.
  text = std::move(read);
  return Status::Ok();
}

std::vector<fs::path> CopiesIn(const fs::path& folder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code error;
  // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
  // what was found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsCopyFile(*it)) found.emplace_back(WrittenAt(it->path()), it->path());
  }
  // Newest first; files with equal times are ordered by path, descending.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<fs::path> copies;
  for (auto& [time, path] : found) copies.push_back(std::move(path));
  return copies;
}

}  // namespace platform
