#include "store/data_folder_lock.h"

#include "store/data_module.h"
#include "store/errors.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>

namespace veltra::store {

namespace {

constexpr int kRestoreWaits = 50;
constexpr int kRestoreWaitMs = 100;

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Locks the whole file, shared (F_RDLCK) or alone (F_WRLCK), without waiting. Open-file-
// description locks: each opening is a holder of its own, even in one process, and changing
// a held lock from shared to alone either happens whole or leaves it as it was.
bool lockWhole(int file, short type, const QString& path) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  if (::fcntl(file, F_OFD_SETLK, &lock) == 0)
    return true;
  if (errno == EAGAIN || errno == EACCES)
    return false;
  throw ConnectionError(QStringLiteral("The lock file %1 cannot be locked: %2")
                            .arg(QDir::toNativeSeparators(path), systemError()),
                        systemError());
}

// The locks the data modules of this process hold, by module. Stations of one process (each
// with its own module) hold the folder as separate copies would.
struct HeldLocks {
  std::mutex mutex;
  std::map<const DataModule*, std::unique_ptr<DataFolderLock>> byModule;
};

HeldLocks& heldLocks() {
  static HeldLocks held;
  return held;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder, const QString& lockFile)
    : lockFile_(lockFile) {
  file_ = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0)
    throw ConnectionError(QStringLiteral("The lock file %1 cannot be opened: %2")
                              .arg(QDir::toNativeSeparators(lockFile), systemError()),
                          systemError());
  try {
    // Alone for a moment tells whether another copy holds it; then shared like theirs.
    if (lockWhole(file_, F_WRLCK, lockFile_)) {
      lockWhole(file_, F_RDLCK, lockFile_);
      return;
    }
    sharedWithOthers_ = true;
    for (int wait = 0; wait < kRestoreWaits; ++wait) {
      if (lockWhole(file_, F_RDLCK, lockFile_))
        return;
      QThread::msleep(kRestoreWaitMs);
    }
  } catch (...) {
    ::close(file_);
    throw;
  }
  ::close(file_);
  throw ConnectionError(restoreInProgress.arg(QDir::toNativeSeparators(folder)),
                        QStringLiteral("a restore holds the lock file %1").arg(lockFile));
}

DataFolderLock::~DataFolderLock() { ::close(file_); }

bool DataFolderLock::takeAlone() { return lockWhole(file_, F_WRLCK, lockFile_); }

void DataFolderLock::share() { lockWhole(file_, F_RDLCK, lockFile_); }

void holdDataFolder(const DataModule& sdata) {
  HeldLocks& held = heldLocks();
  const std::lock_guard guard(held.mutex);
  if (held.byModule.contains(&sdata))
    return;
  held.byModule.emplace(
      &sdata, std::make_unique<DataFolderLock>(sdata.dataFolder(),
                                               sdata.mainFilePath() + QStringLiteral(".lock")));
}

void letGoOfDataFolder(const DataModule& sdata) {
  HeldLocks& held = heldLocks();
  const std::lock_guard guard(held.mutex);
  held.byModule.erase(&sdata);
}

DataFolderLock& folderLockOf(const DataModule& sdata) {
  HeldLocks& held = heldLocks();
  const std::lock_guard guard(held.mutex);
  const auto found = held.byModule.find(&sdata);
  if (found == held.byModule.end())
    throw Error(QStringLiteral("The data folder is not open."));
  return *found->second;
}

} // namespace veltra::store
