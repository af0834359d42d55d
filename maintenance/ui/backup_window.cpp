/*
 * Provides the "Backup Setup" dialog. It holds three read-only folder boxes (local, flash disk,
 * cloud), each with a choose button and a clear button. Every change to a box is saved to the
 * `Backupdb` row at once, and the boxes are reloaded from that row each time the dialog is shown.
 * Backup runs `backUpMainDatabase` with today's date and shows a report of each copy. Restore runs
 * `restoreMainDatabase` on a chosen file and then ends the program, with exit code 0 on success
 * and 1 when the replacing failed.
 */
#include "maintenance/ui/backup_window.h"

#include "store/errors.h"
#include "store/store_messages.h"
#include "widgets/file_choosers.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::store {

namespace {

// What a backup could not do, folder by folder, then where each copy was written and how big
// it is: the user sees the backup happened, and where to find it.
QString reportOf(const std::vector<BackupCopy>& copies) {
  // Failures come first in the message so they are not lost below the list of written copies.
  QStringList failed;
  QStringList written;
  for (const BackupCopy& copy : copies) {
    if (!copy.failure.isEmpty())
      failed << QStringLiteral("%1 (%2): %3").arg(copy.folder, copy.file, copy.failure);
    else
      written << messages::backupWritten.arg(
          QDir::toNativeSeparators(copy.file),
          QLocale::c().formattedDataSize(QFileInfo(copy.file).size()));
  }
  return (failed + written).join(QLatin1Char('\n'));
}

} // namespace

BackupWindow::BackupWindow(DataModule& sdata, QWidget* parent) : QDialog(parent), sdata_(sdata) {
  setWindowTitle(QStringLiteral("Backup Setup"));
  auto* grid = new QGridLayout;
  // The captions double as object names. Their order (local, flash, cloud) is the index order of
  // `boxes_` that `folders()` relies on.
  const QString captions[] = {messages::localDrive, messages::flashDisk, messages::googleDrive};
  for (int row = 0; row < 3; ++row) {
    auto* box = new QLineEdit(this);
    box->setObjectName(captions[row]);
    // Read-only, so a path changes only through the choose or clear button, both of which save.
    box->setReadOnly(true);
    box->setMinimumWidth(320);
    boxes_[size_t(row)] = box;
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    choose->setObjectName(captions[row] + QStringLiteral(" folder"));
    // With auto-default off, pressing Enter in the dialog does not trigger any of these buttons.
    choose->setAutoDefault(false);
    auto* clear = new QPushButton(QStringLiteral("X"), this);
    clear->setObjectName(captions[row] + QStringLiteral(" clear"));
    clear->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this,
            [this, box, caption = captions[row]] { chooseFolder(box, caption); });
    // Clearing saves straight away; an empty box means the folder is not set.
    connect(clear, &QPushButton::clicked, this, [this, box] {
      box->clear();
      saveFolders();
    });
    grid->addWidget(new QLabel(captions[row], this), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(choose, row, 2);
    grid->addWidget(clear, row, 3);
  }

  auto* backUpButton = new QPushButton(QStringLiteral("Backup"), this);
  auto* restoreButton = new QPushButton(QStringLiteral("Restore"), this);
  backUpButton->setObjectName(QStringLiteral("Backup"));
  restoreButton->setObjectName(QStringLiteral("Restore"));
  backUpButton->setAutoDefault(false);
  restoreButton->setAutoDefault(false);
  connect(backUpButton, &QPushButton::clicked, this, &BackupWindow::backUp);
  connect(restoreButton, &QPushButton::clicked, this, &BackupWindow::restore);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(backUpButton);
  buttons->addWidget(restoreButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void BackupWindow::showEvent(QShowEvent* event) {
  try {
    // Read on every show, so folders saved elsewhere appear; if the read fails, the boxes keep
    // their last text.
    const BackupFolders stored = readBackupFolders(sdata_.markitingAdo());
    // The data folder's "Backup", which the sign-in makes, until the user chooses another.
    boxes_[0]->setText(stored.local.isEmpty()
                           ? QDir(sdata_.dataFolder()).filePath(QStringLiteral("Backup"))
                           : stored.local);
    boxes_[1]->setText(stored.flash);
    boxes_[2]->setText(stored.cloud);
  } catch (const Error& error) {
    ui::showMessage(this, error.message());
  }
  QDialog::showEvent(event);
}

BackupFolders BackupWindow::folders() const {
  return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text()};
}

void BackupWindow::saveFolders() {
  try {
    writeBackupFolders(sdata_.markitingAdo(), folders());
  } catch (const Error& error) {
    ui::showMessage(this, error.message());
  }
}

void BackupWindow::chooseFolder(QLineEdit* box, const QString& caption) {
  if (const QString folder = ui::chooseFolder(this, caption, box->text()); !folder.isEmpty())
    box->setText(folder);
  saveFolders();
}

void BackupWindow::backUp() {
  const BackupFolders chosen = folders();
  // With all three boxes empty, nothing is saved and no backup is tried.
  if (chosen.local.isEmpty() && chosen.flash.isEmpty() && chosen.cloud.isEmpty()) {
    ui::showMessage(this, messages::noBackupFolder);
    return;
  }
  // Saved before the backup, so the folders used are stored even if the backup throws.
  saveFolders();
  try {
    // Today's date decides the copies' day and weekday names.
    ui::showMessage(this, reportOf(backUpMainDatabase(sdata_, chosen, QDate::currentDate())));
  } catch (const Error& error) {
    ui::showMessage(this, error.message());
  }
}

void BackupWindow::restore() {
  const QString file = ui::chooseFileToOpen(this, QStringLiteral("Restore"));
  if (file.isEmpty())
    return; // nothing chosen, nothing changed: the program goes on
  try {
    restoreMainDatabase(sdata_, file, QDateTime::currentDateTime());
  } catch (const Refusal& refusal) {
    ui::showMessage(this, refusal.message());
    return;
  } catch (const Error& error) {
    // The main connection is closed by now: the program must be started again.
    ui::showMessage(this, error.message());
    // Exit code 1 tells the caller that the program ended after a failed restore.
    QCoreApplication::exit(1);
    return;
  }
  ui::showMessage(this, messages::restartApplication);
  // Exit code 0 after a successful restore; the restored database is only used once the program is
  // started again.
  QCoreApplication::exit(0);
}

} // namespace veltra::store
