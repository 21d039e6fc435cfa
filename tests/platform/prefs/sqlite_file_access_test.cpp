/*
 * Checks what a SqlitePreferenceStore reports, keeps in memory and leaves on disk when its path
 * holds something other than a regular file, is locked, sits on a full disk or lies in a folder
 * without write permission. A test first prepares the path, then opens a store on it, changes
 * values and compares the file state, the result of Save and the log with what that situation
 * calls for. Where the file must stay as it was, its bytes are read before the store opens and
 * again at the end. The case tables feed the parameterized suites, which share the fixture's
 * temporary folder and path.
 */
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "fault_vfs.h"
#include "platform/log/debug_log.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "prefs_test_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
// Handed to Open as its wait for locks, so opening a file that stays locked gives up after about
// 50 ms.
constexpr std::chrono::milliseconds kShortWait{50};

// File permission checks in this thread as for a user without root's rights, so a folder
// without write permission cannot be written even when the tests run as root.
class WithoutRootFileRights {
 public:
  WithoutRootFileRights() {
    // For an ordinary user the permission bits already apply, so there is nothing to switch or to
    // restore.
    if (geteuid() != 0) return;
    setfsgid(kNobody);
    // Moving the file system user id away from 0 makes Linux drop the thread's rights to bypass
    // file permissions. The effective user id stays 0, which is how the destructor knows that it
    // has something to undo and is allowed to do it.
    setfsuid(kNobody);
  }
  ~WithoutRootFileRights() {
    if (geteuid() != 0) return;
    setfsuid(0);
    setfsgid(0);
  }
  // A copy's destructor would give root's rights back while the first object is still in scope.
  WithoutRootFileRights(const WithoutRootFileRights&) = delete;
  WithoutRootFileRights& operator=(const WithoutRootFileRights&) = delete;

 private:
  static constexpr int kNobody = 65534;
};

void MakeSocket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts out zeroed and the copy stops one byte short of the array, so the path
  // stays zero-terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Closing the descriptor does not remove the socket's name from the folder, so the path still
  // holds a socket when the store opens.
  close(fd);
}

class SqliteFileAccessTest : public ::testing::Test {
 protected:
  SqlitePreferenceStore Open() const { return SqlitePreferenceStore::Open(path_, kShortWait); }

  // The store closes on return, so the caller can lock the file, change its permissions or reopen
  // it without this connection in the way.
  void SaveMoney(int amount) const {
    SqlitePreferenceStore store = Open();
    store.SetInt("MoneyAmount", amount);
    ASSERT_TRUE(store.Save());
  }

  // Declared before path_, whose initializer uses it: members are built in the order of their
  // declaration.
  testing_support::TempDir dir_;
  fs::path path_ = dir_.path() / "progress.db";
};

struct NotAFileCase {
  const char* name;
  void (*make)(const fs::path& path);
};

const NotAFileCase kNotAFileCases[] = {
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"Socket", MakeSocket},
    {"LinkToAFolder",
     [](const fs::path& path) {
       // The target gets a name of its own beside the path: progress.db becomes a link to the
       // folder progress.db.folder.
       fs::create_directory(path.string() + ".folder");
       fs::create_directory_symlink(path.string() + ".folder", path);
     }},
    {"LinkToNothing",
     [](const fs::path& path) { fs::create_symlink(path.string() + ".missing", path); }},
};

class NotAFile : public SqliteFileAccessTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsNeverRenamedAndProgressIsKeptInMemory) {
  GetParam().make(path_);
  // symlink_status does not follow links, so in the link cases this records the link itself. With
  // status, a link replaced by a folder would look unchanged.
  const fs::file_type before = fs::symlink_status(path_).type();
  ScopedLogCapture log;

  SqlitePreferenceStore store = Open();
  store.SetInt("MoneyAmount", 30);

  EXPECT_EQ(store.fileState(), PreferenceFileState::Unusable);
  EXPECT_EQ(store.GetInt("MoneyAmount"), 30);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Error));
  EXPECT_TRUE(log.Contains("kept in memory only", LogLevel::Error));
  EXPECT_EQ(fs::symlink_status(path_).type(), before);
  EXPECT_TRUE(MovedAsideNames(dir_.path()).empty());
  // Creating a database through the dangling link would make the link's target, so this matters
  // for the LinkToNothing case.
  EXPECT_FALSE(fs::exists(path_.string() + ".missing"));
  EXPECT_FALSE(fs::exists(path_.string() + "-wal"));
}

// The case name ends the test's name, as in
// Cases/NotAFile.IsNeverRenamedAndProgressIsKeptInMemory/Folder. GoogleTest wants these names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NotAFile, ::testing::ValuesIn(kNotAFileCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct LockCase {
  const char* name;
  HeldLock lock;
};

const LockCase kLockCases[] = {
    {"WriteLock", HeldLock::Write},
    {"ExclusiveTransaction", HeldLock::Exclusive},
    {"ExclusiveLockingMode", HeldLock::ExclusiveMode},
};

class LockedAtOpen : public SqliteFileAccessTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedAtOpen, IsInUseAndLeftUntouched) {
  SaveMoney(70);
  FileLockHolder lock(path_, GetParam().lock);
  // Read once the lock is held, so a change made by taking the lock is not blamed on the store.
  const std::string original = ReadFile(path_);
  ScopedLogCapture log;

  SqlitePreferenceStore store = Open();

  EXPECT_EQ(store.fileState(), PreferenceFileState::InUse);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("in use by another process", LogLevel::Error));
  // A locked file must not be mistaken for a damaged one and renamed under the process that uses
  // it.
  EXPECT_TRUE(MovedAsideNames(dir_.path()).empty());
  EXPECT_EQ(ReadFile(path_), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockedAtOpen, ::testing::ValuesIn(kLockCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Another process takes the write lock during play: saves fail at once rather than wait for
// it, and the first save after it is gone writes every change made meanwhile.
TEST_F(SqliteFileAccessTest, ASaveFindingTheFileLockedDoesNotWaitAndTheNextOneSavesAll) {
  testing_support::FaultVfs vfs;  // adds up the waits, which take no time
  // Opened without kShortWait, so the default wait for locks applies at open. The zero checked
  // below then shows that saves do not fall back on that wait.
  SqlitePreferenceStore store = SqlitePreferenceStore::Open(path_);
  {
    FileLockHolder lock(path_, HeldLock::Exclusive);
    store.SetInt("MoneyAmount", 80);
    EXPECT_FALSE(store.Save());
    // A second change between two failed saves: the save that works must carry both 80 and 3, not
    // just what was set since the last attempt.
    store.SetInt("StarsAmount", 3);
    const Status saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("database is locked"), std::string::npos) << saved.message();
  }
  EXPECT_EQ(vfs.sleptMicroseconds(), 0);

  store.SetString("TutorialDone", "AA");
  ASSERT_TRUE(store.Save());
  const SqlitePreferenceStore reopened = Open();
  EXPECT_EQ(reopened.GetInt("MoneyAmount"), 80);
  EXPECT_EQ(reopened.GetInt("StarsAmount"), 3);
  EXPECT_EQ(reopened.GetString("TutorialDone"), "AA");
}

// The disk fills up between two runs: the next run reads everything, says it cannot save, and
// saves every change from the first save after room is made.
TEST_F(SqliteFileAccessTest, AFullDiskAtStartIsReadAndSavingResumesWhenThereIsRoom) {
  // Saved before the fault is injected, so there is a good file to read.
  SaveMoney(70);
  testing_support::FaultVfs vfs;
  // The fault must be in place before Open, since the store finds out while opening that it cannot
  // write.
  vfs.Inject(testing_support::kFullDisk);
  ScopedLogCapture log;

  SqlitePreferenceStore store = Open();
  EXPECT_EQ(store.fileState(), PreferenceFileState::ReadOnly);
  EXPECT_FALSE(store.CanSave());
  EXPECT_EQ(store.GetInt("MoneyAmount"), 70);
  EXPECT_TRUE(log.Contains("changes cannot be saved", LogLevel::Error));
  store.SetInt("StarsAmount", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.CanSave());

  vfs.Heal();
  store.SetString("TutorialDone", "AA");
  // CanSave was false when last asked, yet Save is tried again and its success turns CanSave true.
  // A caller that stopped saving on a false CanSave would not get out of this state.
  const Status saved = store.Save();

  ASSERT_TRUE(saved) << saved.message();
  EXPECT_TRUE(store.CanSave());
  const SqlitePreferenceStore reopened = Open();
  EXPECT_EQ(reopened.GetInt("MoneyAmount"), 70);
  EXPECT_EQ(reopened.GetInt("StarsAmount"), 2);
  EXPECT_EQ(reopened.GetString("TutorialDone"), "AA");
}

// A good store, then the folder (and for some the file) loses write permission.
struct ReadOnlyCase {
  const char* name;
  // True lets the store create the file itself; false builds the same table with plain SQL that
  // sets no journal mode.
  bool walMode;
  fs::perms filePermissions;
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"WalFileReadOnly", true, fs::perms::owner_read | fs::perms::others_read},
    {"WalFileWritable", true, fs::perms::all},
    {"RollbackJournalFileWritable", false, fs::perms::all},
    {"RollbackJournalFileReadOnly", false, fs::perms::owner_read | fs::perms::others_read},
};

class ReadOnlyFolder : public SqliteFileAccessTest,
                       public ::testing::WithParamInterface<ReadOnlyCase> {
 protected:
  void SetUp() override {
    fs::permissions(dir_.path(), fs::perms::all);
    if (GetParam().walMode) {
      SaveMoney(70);
    } else {
      RunSql(path_,
             "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
             "value NOT NULL) WITHOUT ROWID; INSERT INTO preferences VALUES ('MoneyAmount', "
             "'int', 70)");
    }
    fs::permissions(path_, GetParam().filePermissions);
    // Done last, because creating the database needs a writable folder. SQLite puts its journal or
    // WAL beside the database, so without write permission here even a writable file cannot be
    // saved to. Others keep read and execute, which lets the test's thread reach the file when it
    // runs without root's rights.
    fs::permissions(dir_.path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  }
  // Runs after the test body, when WithoutRootFileRights has already been undone, and makes the
  // folder's contents removable again.
  void TearDown() override { fs::permissions(dir_.path(), fs::perms::all); }
};

TEST_P(ReadOnlyFolder, AGoodStoreIsReadAndSavesSayTheyCannotBeMade) {
  const std::string original = ReadFile(path_);
  ScopedLogCapture log;
  // Declared before the store, so it outlives it: opening, saving and closing happen under the
  // reduced rights.
  WithoutRootFileRights unprivileged;

  SqlitePreferenceStore store = Open();
  store.SetInt("StarsAmount", 2);
  const Status saved = store.Save();

  EXPECT_EQ(store.fileState(), PreferenceFileState::ReadOnly);
  EXPECT_EQ(store.GetInt("MoneyAmount"), 70);
  EXPECT_EQ(store.GetInt("StarsAmount"), 2);
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.message().find("cannot be written"), std::string::npos) << saved.message();
  EXPECT_TRUE(log.Contains("changes cannot be saved", LogLevel::Error));
  EXPECT_TRUE(MovedAsideNames(dir_.path()).empty());
  EXPECT_EQ(ReadFile(path_), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyFolder, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
