/*
 * Provides the shared parts of the statement windows. PeriodFields is a pair of date boxes that
 * start at today and are read as one StatementPeriod. PartyChooser pairs a button with a read-only
 * name box. Its PartySearchPanel floats over the host window, and when the panel signals a choice
 * the chooser copies the current row's id and name from the panel's record set. commandRow lays
 * out a window's buttons with "Exit" at the right. sendStatementPdf writes a statement as a PDF
 * and, if the user agrees, queues it for the customer's WhatsApp number.
 */
#include "accounts/ui/statement_fields.h"

#include "accounts/party_accounts.h"
#include "accounts/statement_report.h"
#include "accounts/statement_sending.h"
#include "messaging/whatsapp_queue.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "widgets/file_choosers.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"

#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltra::accounts {

namespace {

// The box starts at today, so a new window's period is a single day until the user changes it.
QDateEdit* dateBox(const QString& objectName, QWidget* parent) {
  auto* box = new QDateEdit(QDate::currentDate(), parent);
  box->setObjectName(objectName);
  box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  box->setCalendarPopup(true);
  return box;
}

} // namespace

PeriodFields::PeriodFields(QWidget* parent) : QWidget(parent) {
  from_ = dateBox(QStringLiteral("from"), this);
  to_ = dateBox(QStringLiteral("to"), this);
  auto* layout = new QHBoxLayout(this);
  // No margins, so the two date boxes line up with the other rows of the window's form.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* fromLabel = new QLabel(QStringLiteral("From"), this);
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(QStringLiteral("To"), this);
  toLabel->setBuddy(to_);
  layout->addWidget(fromLabel);
  layout->addWidget(from_);
  layout->addSpacing(12);
  layout->addWidget(toLabel);
  layout->addWidget(to_);
  layout->addStretch(1);
}

// Both dates are read as they stand; nothing here keeps "From" on or before "To".
StatementPeriod PeriodFields::period() const { return {from_->date(), to_->date()}; }

void PeriodFields::setPeriod(const StatementPeriod& period) {
  from_->setDate(period.from);
  to_->setDate(period.to);
}

void PeriodFields::setToday() {
  const QDate today = QDate::currentDate();
  setPeriod({today, today});
}

// The layout is returned without a parent and belongs to whichever layout the caller adds it to;
// buttons keep the given order, then a stretch pushes `exit` right.
QHBoxLayout* commandRow(std::initializer_list<QPushButton*> commands, QPushButton* exit) {
  auto* row = new QHBoxLayout;
  for (QPushButton* command : commands)
    row->addWidget(command);
  row->addStretch(1);
  row->addWidget(exit);
  return row;
}

PartyChooser::PartyChooser(shell::Session& session, Kind kind, QWidget* host) : QWidget(host) {
  // The kind picks the record set and its field names: "Costumers" with
  // "Costumer_id"/"Costumer_name", or "Supliers" with "Suplier_id"/"Suplier_name"; the prefix
  // gives object names such as "customerButton" and "customerName".
  const bool customer = kind == Kind::Customer;
  keyField_ = customer ? QStringLiteral("Costumer_id") : QStringLiteral("Suplier_id");
  nameField_ = customer ? QStringLiteral("Costumer_name") : QStringLiteral("Suplier_name");
  const QString prefix = customer ? QStringLiteral("customer") : QStringLiteral("supplier");
  button_ =
      new QPushButton(customer ? QStringLiteral("Customer") : QStringLiteral("Supplier"), this);
  button_->setObjectName(prefix + QStringLiteral("Button"));
  name_ = new QLineEdit(this);
  name_->setObjectName(prefix + QStringLiteral("Name"));
  name_->setReadOnly(true);
  name_->setMinimumWidth(260);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(button_);
  layout->addWidget(name_, 1);

  // The panel is parented to `host`, not to this chooser, so it can cover the whole statement
  // window; it searches by the name field and lists name then code.
  panel_ = new PartySearchPanel(
      session,
      {customer ? QStringLiteral("Costumers") : QStringLiteral("Supliers"),
       nameField_,
       {{nameField_, QStringLiteral("Name")}, {keyField_, QStringLiteral("Code")}},
       QStringLiteral("Search by name"),
       QString(),
       prefix},
      host);
  connect(button_, &QPushButton::clicked, panel_, &PartySearchPanel::open);
  connect(panel_, &PartySearchPanel::chosen, this, &PartyChooser::takeCurrent);
}

QString PartyChooser::partyName() const { return name_->text(); }

// Also callable directly to preset a party; it emits chosen just as a pick from the panel does.
void PartyChooser::choose(int id, const QString& name) {
  partyId_ = id;
  name_->setText(name);
  Q_EMIT chosen();
}

// Reads the panel's current party row; with an empty set nothing is chosen and the panel stays as
// it is.
void PartyChooser::takeCurrent() {
  store::RecordSet& parties = panel_->parties();
  if (parties.isEmpty())
    return;
  choose(parties.integer(keyField_), parties.text(nameField_));
  panel_->reset();
  button_->setFocus();
}

// The PDF is written before the question, so answering no still leaves the file in the documents
// folder; the number comes from the marketing connection by the chosen id, and the queue entry
// goes through the company connection.
void sendStatementPdf(QWidget* window, store::DataModule& sdata, const StatementReport& report,
                      const PartyChooser& customer, const QString& doneMessage) {
  runGuarded(window, [&] {
    const QString path =
        QDir(ui::documentsFolder()).filePath(statementFileName(customer.partyName()));
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    if (!ui::confirm(window, messaging::whatsAppTexts::askSend))
      return;
    messaging::queueDocumentForWhatsApp(
        sdata.companyAdo(), customerWhatsAppNumber(sdata.markitingAdo(), customer.partyId()),
        path);
    ui::showMessage(window, doneMessage);
  });
}

} // namespace veltra::accounts
