#pragma once

#include "store/record_set.h"

#include <QLabel>
#include <QListWidget>

namespace veltra::shell {

// A list of the installed printers on a printer column of the settings row: it marks the
// printer the row names, and the printer the user chooses goes into the row.
class PrinterList : public QListWidget {
  Q_OBJECT

public:
  PrinterList(store::RecordSet& company, QString field, QWidget* parent = nullptr);
  const QString& field() const { return field_; }
  // Lists these printers, marking the one the row names.
  void fill(const QStringList& printers);

Q_SIGNALS:
  void refused(const QString& message);

private:
  void choose(const QString& printer);
  void markStoredPrinter();

  store::RecordSet& company_;
  QString field_;
  bool filling_ = false;
};

// A picture column of the settings row, shown scaled to fit the box.
class PictureBox : public QLabel {
  Q_OBJECT

public:
  PictureBox(store::RecordSet& company, QString field, QWidget* parent = nullptr);
  bool hasPicture() const;

private:
  void showPicture();

  store::RecordSet& company_;
  QString field_;
};

} // namespace veltra::shell
