#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace testing_support {

/// The file calls a fault can fail. Each counts the calls on any file: the database, its WAL or
/// a journal.
enum class FileCall {
  Read,     // xRead
  Write,    // xWrite
  Sync,     // xSync
  Lock,     // taking a write lock: WAL mode's, the first lock of the shared-memory index
            // (xShmLock), or one above shared on the file (xLock)
  GrowShm,  // mapping a region of the shared-memory index that its -shm file does not hold yet
};

/// One injected fault: the calls of its kind from the first-th on (counted from 1 since the
/// fault was injected) fail with result, count of them.
struct IoFault {
  FileCall call;
  int result;
  int first = 1;
  int count = std::numeric_limits<int>::max();
};

/// A full disk as the operating system layer reports it: writes fail with SQLITE_FULL, and a
/// shared-memory index that must grow fails with SQLITE_IOERR_SHMSIZE ("disk I/O error").
inline const std::vector<IoFault> kFullDisk = {{FileCall::Write, SQLITE_FULL},
                                               {FileCall::GrowShm, SQLITE_IOERR_SHMSIZE}};

/// An SQLite file layer of the test's own, made the default while it lives: it passes every
/// call to the default layer it wraps, except the calls its injected faults fail. Waits for
/// locks take no time: they are only added up (sleptMicroseconds), so a test sees whether a
/// call waited. Connections opened while it lives use it, so it must outlive them.
class FaultVfs {
 public:
  FaultVfs() : real_(sqlite3_vfs_find(nullptr)) {
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "bistro-test-faults";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
      return Real(vfs)->xDelete(Real(vfs), name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
      return Real(vfs)->xAccess(Real(vfs), name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
      return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
    };
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
      return Real(vfs)->xRandomness(Real(vfs), size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
      Of(vfs).slept_ += microseconds;
      return microseconds;
    };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
      return Real(vfs)->xCurrentTime(Real(vfs), now);
    };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
      return Real(vfs)->xGetLastError(Real(vfs), size, out);
    };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
      return Real(vfs)->xCurrentTimeInt64(Real(vfs), now);
    };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  void Inject(const std::vector<IoFault>& faults) {
    for (const IoFault& fault : faults) faults_.push_back({fault, 0});
  }
  /// Every call succeeds again, as the default layer lets it.
  void Heal() { faults_.clear(); }
  /// How long SQLite asked to sleep, in all, while waiting for locks.
  std::int64_t sleptMicroseconds() const { return slept_; }
  /// How many calls of the kind any connection has made through this layer.
  int calls(FileCall call) const { return calls_[static_cast<std::size_t>(call)]; }

 private:
  struct ActiveFault {
    IoFault fault;
    int calls;  // of its kind since it was injected
  };
  // Ours first, then the wrapped layer's own file.
  struct File {
    sqlite3_file base;
    FaultVfs* owner;
    std::string shmPath;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static constexpr int kWalWriteLock = 0;  // the index's lock that writers take

  static FaultVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FaultVfs*>(vfs->pAppData); }
  static sqlite3_vfs* Real(sqlite3_vfs* vfs) { return Of(vfs).real_; }
  static File& Own(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* RealOf(sqlite3_file* file) { return Own(file).real(); }
  static const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *RealOf(file)->pMethods;
  }

  // The result of the call's first fault that takes it, or SQLITE_OK.
  int Failing(FileCall call) {
    ++calls_[static_cast<std::size_t>(call)];
    int result = SQLITE_OK;
    for (ActiveFault& active : faults_) {
      if (active.fault.call != call) continue;
      const int number = ++active.calls;
      const bool takes =
          number >= active.fault.first && number - active.fault.first < active.fault.count;
      if (takes && result == SQLITE_OK) result = active.fault.result;
    }
    return result;
  }

  static std::int64_t SizeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                  int* outFlags) {
    File& own = *new (file) File{{nullptr}, &Of(vfs), name ? std::string(name) + "-shm" : ""};
    const int result = Real(vfs)->xOpen(Real(vfs), name, own.real(), flags, outFlags);
    own.base.pMethods = own.real()->pMethods ? &kMethods : nullptr;
    if (!own.base.pMethods) own.~File();
    return result;
  }

  static int Close(sqlite3_file* file) {
    const int result = RealMethods(file).xClose(RealOf(file));
    Own(file).~File();
    return result;
  }

  static int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    if (const int fault = Own(file).owner->Failing(FileCall::Read)) return fault;
    return RealMethods(file).xRead(RealOf(file), data, amount, offset);
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (const int fault = Own(file).owner->Failing(FileCall::Write)) return fault;
    return RealMethods(file).xWrite(RealOf(file), data, amount, offset);
  }

  static int Sync(sqlite3_file* file, int flags) {
    if (const int fault = Own(file).owner->Failing(FileCall::Sync)) return fault;
    return RealMethods(file).xSync(RealOf(file), flags);
  }

  static int Lock(sqlite3_file* file, int lock) {
    if (lock > SQLITE_LOCK_SHARED) {
      if (const int fault = Own(file).owner->Failing(FileCall::Lock)) return fault;
    }
    return RealMethods(file).xLock(RealOf(file), lock);
  }

  // Only WAL mode's write lock is failed: SQLite finds its way round the other locks of the
  // index (the readers' marks), and letting a lock go always works, as on a real system.
  static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    if (offset == kWalWriteLock && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE)) {
      if (const int fault = Own(file).owner->Failing(FileCall::Lock)) return fault;
    }
    return RealMethods(file).xShmLock(RealOf(file), offset, n, flags);
  }

  static int ShmMap(sqlite3_file* file, int region, int regionSize, int extend,
                    void volatile** mapped) {
    File& own = Own(file);
    const bool grows = extend && SizeOf(own.shmPath) < std::int64_t{region + 1} * regionSize;
    if (grows) {
      if (const int fault = own.owner->Failing(FileCall::GrowShm)) return fault;
    }
    return RealMethods(file).xShmMap(RealOf(file), region, regionSize, extend, mapped);
  }

  static constexpr sqlite3_io_methods kMethods = {
      3,
      Close,
      Read,
      Write,
      [](sqlite3_file* f, sqlite3_int64 size) { return RealMethods(f).xTruncate(RealOf(f), size); },
      Sync,
      [](sqlite3_file* f, sqlite3_int64* size) {
        return RealMethods(f).xFileSize(RealOf(f), size);
      },
      Lock,
      [](sqlite3_file* f, int lock) { return RealMethods(f).xUnlock(RealOf(f), lock); },
      [](sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(RealOf(f), out); },
      [](sqlite3_file* f, int op, void* arg) {
        return RealMethods(f).xFileControl(RealOf(f), op, arg);
      },
      [](sqlite3_file* f) { return RealMethods(f).xSectorSize(RealOf(f)); },
      [](sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(RealOf(f)); },
      ShmMap,
      ShmLock,
      [](sqlite3_file* f) { RealMethods(f).xShmBarrier(RealOf(f)); },
      [](sqlite3_file* f, int deleteFlag) {
        return RealMethods(f).xShmUnmap(RealOf(f), deleteFlag);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return RealMethods(f).xFetch(RealOf(f), offset, amount, out);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return RealMethods(f).xUnfetch(RealOf(f), offset, page);
      },
  };

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  std::vector<ActiveFault> faults_;
  std::array<int, 5> calls_{};  // one count per FileCall
  std::int64_t slept_ = 0;
};

}  // namespace testing_support
