#pragma once

#include "maintenance/backup.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace veltra::store {

// "Backup Setup": the three backup folders, each chosen or cleared and saved at once, and
// the backup and restore of the main database.
class BackupWindow : public QDialog {
  Q_OBJECT

public:
  explicit BackupWindow(DataModule& sdata, QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;

private:
  BackupFolders folders() const;
  void saveFolders();
  void chooseFolder(QLineEdit* box, const QString& caption);
  void backUp();
  void restore();

  DataModule& sdata_;
  std::array<QLineEdit*, 3> boxes_{}; // local, flash disk, cloud
};

} // namespace veltra::store
