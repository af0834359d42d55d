/*
 * Builds the "Database Setup" dialog on the settings dialog base. It holds choice boxes for the
 * database type and the sales screen type, bound through the shared field editors, a server
 * parameters group, a document-number group and a row of maintenance buttons. Edited values go
 * through `editors()`, while each button hands its work to a command that takes this window and
 * the session.
 */
#include "shell/ui/database_setup_window.h"

#include "maintenance/ui/database_maintenance.h"
#include "maintenance/ui/totals_check_window.h"
#include "session/setup_texts.h"
#include "store/recompute_messages.h"
#include "widgets/command_button.h"
#include "widgets/field_editors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::shell {

namespace texts = setupTexts;
using Kind = accounts::FieldEditors::Kind;

DatabaseSetupWindow::DatabaseSetupWindow(Session& session, QWidget* parent)
    : SettingsDialog(session, texts::databaseSetupCaption, parent) {
  setObjectName(QStringLiteral("databaseSetupWindow"));

  auto* kinds = new QGridLayout;
  // Bound to the `databasetype` column; its values are those of `databaseKinds`.
  accounts::addFieldRow(
      kinds, 0, 0, texts::databaseType,
      addChoiceBox(editors(), QStringLiteral("databasetype"), texts::databaseKinds));
  auto* nextStart = new QLabel(texts::nextStart, this);
  nextStart->setObjectName(QStringLiteral("nextStartNote"));
  nextStart->setWordWrap(true);
  // The note spans both grid columns, under the caption and its box.
  kinds->addWidget(nextStart, 1, 0, 1, 2);
  accounts::addFieldRow(
      kinds, 2, 0, texts::salesScreenType,
      addChoiceBox(editors(), QStringLiteral("SalesScreenType"), texts::salesScreenTypes));

  auto* operations = new QHBoxLayout;
  // The check first: the user sees what is out of step before repairing it.
  addCommandButton(operations, store::recomputeMessages::check, "checkButton",
                   [this, &session] { TotalsCheckWindow(session, this).exec(); });
  addCommandButton(operations, texts::zeroQuantities, "zeroQuantitiesButton",
                   [this, &session] { zeroQuantitiesCommand(this, session); });
  addCommandButton(operations, texts::updateQuantities, "updateQuantitiesButton",
                   [this, &session] { updateQuantitiesCommand(this, session); });
  operations->addStretch(1);
  auto* exit = new QPushButton(texts::exit, this);
  // Without this, Enter in a field could press Exit and close the dialog.
  exit->setAutoDefault(false);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  operations->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kinds);
  layout->addWidget(buildServerGroup());
  layout->addWidget(buildDocumentNumbersGroup(session));
  layout->addLayout(operations);
}

// Each of the four boxes is bound by its column name through `editors()`.
QWidget* DatabaseSetupWindow::buildServerGroup() {
  auto* group = new QGroupBox(texts::serverParameters, this);
  auto* grid = new QGridLayout(group);
  QLineEdit* server = editors().lineEdit(QStringLiteral("server"), Kind::Text);
  server->setToolTip(texts::serverHint);
  accounts::addFieldRow(grid, 0, 0, texts::server, server);
  accounts::addFieldRow(grid, 1, 0, texts::database,
                        editors().lineEdit(QStringLiteral("database"), Kind::Text));
  accounts::addFieldRow(grid, 2, 0, texts::userName,
                        editors().lineEdit(QStringLiteral("sqlusername"), Kind::Text));
  QLineEdit* password = editors().lineEdit(QStringLiteral("password"), Kind::Text);
  // Shown as stars, and never copied out of the box.
  password->setEchoMode(QLineEdit::Password);
  password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  accounts::addFieldRow(grid, 3, 0, texts::password, password);
  return group;
}

QWidget* DatabaseSetupWindow::buildDocumentNumbersGroup(Session& session) {
  auto* group = new QGroupBox(texts::documentNumbers, this);
  group->setObjectName(QStringLiteral("documentNumbersGroup"));
  auto* grid = new QGridLayout(group);
  QList<QLineEdit*> numbers;
  int column = 0;
  for (const QString& caption :
       {texts::purchase, texts::purchaseReturn, texts::sales, texts::salesReturn}) {
    auto* number = new QLineEdit(group);
    // Named `documentNumber0` to `documentNumber3`, from the list's size before each append.
    number->setObjectName(QStringLiteral("documentNumber%1").arg(numbers.size()));
    accounts::addFieldRow(grid, 0, column, caption, number);
    numbers << number;
    // Each caption and box pair takes two grid columns, so after four pairs the OK button lands in
    // column 8.
    column += 2;
  }
  auto* ok = new QPushButton(texts::ok, group);
  ok->setObjectName(QStringLiteral("documentNumbersButton"));
  ok->setAutoDefault(false);
  // The pointer list is captured by copy so it outlives this function, and the session by
  // reference, so it must outlive the window. The boxes are read at click time, in purchase,
  // purchase return, sales, sales return order.
  connect(ok, &QPushButton::clicked, this, [this, &session, numbers] {
    QStringList typed;
    for (const QLineEdit* number : numbers)
      typed << number->text();
    documentNumbersCommand(this, session, typed);
  });
  grid->addWidget(ok, 0, column);
  return group;
}

} // namespace veltra::shell
