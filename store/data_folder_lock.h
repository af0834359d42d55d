#pragma once

#include <QString>

namespace veltra::store {

class DataModule;

// What a copy of the program is told when another copy holds its data folder.
inline const QString anotherCopyRunning = QStringLiteral(
    "Another copy of VeltraSoft is already working on this data folder (%1). Both may work, "
    "but a restore is refused until only one copy is running.");
inline const QString shopOpenElsewhere = QStringLiteral(
    "Another copy of VeltraSoft has this shop's database open. Close every other copy working "
    "on this data folder, then restore again.");
inline const QString restoreInProgress = QStringLiteral(
    "A restore is replacing the database of this data folder (%1). Start the program again "
    "once it is done.");

// The lock on a data folder's main database that every running copy of the program holds,
// shared with the other copies, and that a restore takes alone. It is the operating system's
// lock on a file beside the database (`Zizurariz2.db.lock`), so the system lets go of it
// when a program ends, however it ends: a crashed copy never leaves the shop locked.
class DataFolderLock {
public:
  // Takes the lock shared. A restore holding it alone is waited for a few seconds, then
  // refused with ConnectionError, as is a lock file that cannot be opened or locked.
  explicit DataFolderLock(const QString& folder, const QString& lockFile);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Whether another copy held the lock when this one took it.
  bool sharedWithOthers() const { return sharedWithOthers_; }
  // Takes the lock alone; false, the lock still shared, while another copy holds it.
  bool takeAlone();
  // Shares the lock again after takeAlone().
  void share();

private:
  QString lockFile_;
  int file_ = -1;
  bool sharedWithOthers_ = false;
};

// The lock a data module holds on its folder: taken when it opens its company database (a
// restore holding the folder refuses that with ConnectionError), let go of when the module
// ends. Kept beside the module rather than in it: only the start of the program and the
// restore ask for it.
void holdDataFolder(const DataModule& sdata);
void letGoOfDataFolder(const DataModule& sdata);
// Throws Error when the module holds no lock (its company database was never opened).
DataFolderLock& folderLockOf(const DataModule& sdata);

} // namespace veltra::store
