#pragma once

#include "shell/session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace veltra::accounts {
class FieldEditors;
}

namespace veltra::shell {

// "Database Setup", opened from "Setup": the kind of main database, its server parameters
// and the sales screen type of this workstation. The main database is opened once per run,
// so a new kind or server takes effect at the next start, as the window says. Closing it
// saves the settings row. The maintenance operations' controls stay disabled until those
// operations exist.
class DatabaseSetupWindow : public QDialog {
  Q_OBJECT

public:
  explicit DatabaseSetupWindow(Session& session, QWidget* parent = nullptr);

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QWidget* buildServerGroup();
  QWidget* buildDocumentNumbersGroup();

  Session& session_;
  accounts::FieldEditors* editors_ = nullptr;
};

} // namespace veltra::shell
