#pragma once

#include "session/session.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace veltra::accounts {
class FieldEditors;
}

namespace veltra::shell {

class DatabaseSetupWindow;
class PictureBox;
class PrinterList;

// "Setup": the company heading, pictures, invoice footer, behaviour switches, layouts,
// workstation number, tax and printers of this workstation's settings row. The controls
// edit the row; closing the window by any means saves it.
class SetupWindow : public QWidget {
  Q_OBJECT

public:
  explicit SetupWindow(Session& session, QWidget* parent = nullptr);

  PrinterList* printerList(const QString& field) const;
  PictureBox* pictureBox(const QString& field) const;
  DatabaseSetupWindow* databaseSetup() const { return databaseSetup_; }

Q_SIGNALS:
  // The settings row was saved: what shows a setting shows it again.
  void settingsSaved();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QWidget* buildHeadingGroup();
  QWidget* buildPictureGroup();
  QWidget* buildSwitchesGroup();
  QWidget* buildPrintersGroup();
  QWidget* buildButtons();
  void choosePicture(const QString& column, const QString& caption);
  // Saves the row if it is being edited; false, with the reason shown, when it cannot be.
  bool finishEditing();

  Session& session_;
  accounts::FieldEditors* editors_ = nullptr;
  std::vector<PrinterList*> printers_;
  DatabaseSetupWindow* databaseSetup_ = nullptr;
};

} // namespace veltra::shell
