/*
 * Builds the Setup window from FieldEditors bound to the session's settings data, plus PictureBox
 * and PrinterList widgets bound straight to the "Company" record set. Each showing rereads the
 * settings and refills every printer list with the printers installed at that moment. Closing the
 * window, or quitting the application while it is visible, saves through finishEditing. A refused
 * save keeps the window open. Choosing a picture commits pending edits first, then loads the file
 * into the row. A successful save or picture load emits settingsSaved.
 */
#include "shell/ui/setup_window.h"

#include "session/company_setup.h"
#include "session/default_printer.h"
#include "session/setup_texts.h"
#include "shell/ui/database_setup_window.h"
#include "shell/ui/setting_widgets.h"
#include "store/errors.h"
#include "widgets/field_editors.h"
#include "widgets/file_choosers.h"
#include "widgets/messages.h"
#include "widgets/settings_editors.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::shell {

namespace texts = setupTexts;
using Kind = accounts::FieldEditors::Kind;

SetupWindow::SetupWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(texts::setupCaption);
  setObjectName(QStringLiteral("setupWindow"));
  // editors_ must exist before the build functions run, because each of them asks it for controls
  // already bound to their columns.
  editors_ = makeSettingsEditors(session_.sdata(), this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(buildHeadingGroup(), 0, 0);
  layout->addWidget(buildSwitchesGroup(), 0, 1);
  layout->addWidget(buildPictureGroup(), 1, 0);
  layout->addWidget(buildPrintersGroup(), 1, 1);
  layout->addWidget(buildButtons(), 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);

  // Created once here and reused for every click on the database setup button.
  databaseSetup_ = new DatabaseSetupWindow(session_, this);
  // Quitting the application from the main window closes no other window: save then too.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    // Quitting cannot be refused here, so the result of the save is ignored. A hidden window is
    // skipped.
    if (isVisible())
      finishEditing();
  });
}

QWidget* SetupWindow::buildHeadingGroup() {
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  accounts::addFieldRow(grid, 0, 0, texts::companyName,
                        editors_->lineEdit(QStringLiteral("Compnayname"), Kind::Text));
  accounts::addFieldRow(grid, 1, 0, texts::address,
                        editors_->lineEdit(QStringLiteral("address1"), Kind::Text));
  // The second address line is placed straight into column 1 of row 2, with no caption of its own.
  grid->addWidget(editors_->lineEdit(QStringLiteral("address2"), Kind::Text), 2, 1);
  accounts::addFieldRow(grid, 3, 0, texts::phone,
                        editors_->lineEdit(QStringLiteral("phone"), Kind::Text));
  // The contacts the report headings print.
  accounts::addFieldRow(grid, 4, 0, texts::mobile,
                        editors_->lineEdit(QStringLiteral("mobile"), Kind::Text));
  accounts::addFieldRow(grid, 5, 0, texts::fax,
                        editors_->lineEdit(QStringLiteral("fax"), Kind::Text));
  accounts::addFieldRow(grid, 6, 0, texts::email,
                        editors_->lineEdit(QStringLiteral("email"), Kind::Text));
  QPlainTextEdit* footer = editors_->textArea(QStringLiteral("invoicefooter"));
  // The height cap stops the footer from taking all of the group's spare height.
  footer->setMaximumHeight(90);
  accounts::addFieldRow(grid, 7, 0, texts::invoiceFooter, footer);
  return group;
}

QWidget* SetupWindow::buildPictureGroup() {
  auto* group = new QGroupBox(this);
  auto* row = new QHBoxLayout(group);
  // The picture boxes bypass editors_. They follow the record set's current-row and reset signals
  // themselves.
  store::RecordSet& company = session_.sdata().recordSet(QStringLiteral("Company"));
  // Each pair is a column name and its caption. The column name also names the PictureBox, which
  // is how pictureBox() finds it, and prefixes the chooser's object name, for example
  // "logoChooser".
  const std::pair<QString, QString> pictures[] = {
      {QStringLiteral("logo"), texts::logo}, {QStringLiteral("frontimage"), texts::frontPicture}};
  for (const auto& [column, caption] : pictures) {
    auto* box = new PictureBox(company, column, group);
    auto* chooser = new QPushButton(texts::chooseFile, group);
    chooser->setObjectName(column + QStringLiteral("Chooser"));
    chooser->setMaximumWidth(40);
    connect(chooser, &QPushButton::clicked, this,
            [this, column = column, caption = caption] { choosePicture(column, caption); });
    auto* label = new QLabel(caption, group);
    auto* stack = new QVBoxLayout;
    stack->addWidget(label);
    stack->addWidget(box);
    stack->addWidget(chooser, 0, Qt::AlignRight);
    stack->addStretch(1);
    row->addLayout(stack);
  }
  row->addStretch(1);
  return group;
}

QWidget* SetupWindow::buildSwitchesGroup() {
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  const std::pair<const char*, QString> switches[] = {
      {"purchaseprice", texts::averagePrice}, {"salesmanmsg", texts::salesmanMessage},
      {"qtymsg", texts::quantityMessage},     {"lastsalesprice", texts::lastSalePrice},
      {"salesiteminsert", texts::itemOnce},   {"pos_invoice", texts::posOnNormalPrinter}};
  int row = 0;
  for (const auto& [field, caption] : switches)
    grid->addWidget(editors_->checkBox(QString::fromLatin1(field), caption), row++, 0, 1, 2);
  accounts::addFieldRow(
      grid, row++, 0, texts::salesInvoiceType,
      addChoiceBox(*editors_, QStringLiteral("SalesInvoiceType"), texts::invoiceTypes));
  // The WhatsApp switch has a caption of its own: a placeholder would go once it holds a value.
  QLineEdit* whatsApp = editors_->lineEdit(QStringLiteral("smssystem"), Kind::Amount);
  whatsApp->setToolTip(texts::whatsAppSwitchHint);
  whatsApp->setMaximumWidth(60);
  auto* whatsAppSwitch = new QWidget(group);
  auto* whatsAppRow = new QHBoxLayout(whatsAppSwitch);
  whatsAppRow->setContentsMargins(0, 0, 0, 0);
  auto* whatsAppCaption = new QLabel(texts::whatsAppSwitch, whatsAppSwitch);
  whatsAppCaption->setBuddy(whatsApp);
  whatsAppRow->addWidget(whatsAppCaption);
  whatsAppRow->addWidget(whatsApp);
  // The caption-and-editor widget for the switch goes in as an extra widget of the computer ID
  // row, so both fields share one grid row.
  accounts::addFieldRow(grid, row++, 0, texts::computerId,
                        editors_->lineEdit(QStringLiteral("POSID"), Kind::Amount), whatsAppSwitch);
  // The till's number printed on its receipts.
  accounts::addFieldRow(grid, row++, 0, texts::tillNumber,
                        editors_->lineEdit(QStringLiteral("POSName"), Kind::Amount));
  accounts::addFieldRow(grid, row++, 0, texts::tax,
                        editors_->lineEdit(QStringLiteral("salestax"), Kind::Amount));
  accounts::addFieldRow(
      grid, row++, 0, texts::paymentReceipt,
      addChoiceBox(*editors_, QStringLiteral("paymentrecipt"), texts::paymentReceipts));
  accounts::addFieldRow(
      grid, row++, 0, texts::smsLanguage,
      addChoiceBox(*editors_, QStringLiteral("smslanguage"), texts::smsLanguages));
  // Stretching the row after the last one keeps the fields packed at the top of the group.
  grid->setRowStretch(row, 1);
  return group;
}

QWidget* SetupWindow::buildPrintersGroup() {
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  store::RecordSet& company = session_.sdata().recordSet(QStringLiteral("Company"));
  const std::pair<const char*, QString> printers[] = {{"reportprinter", texts::reportPrinter},
                                                      {"reciptprinter", texts::receiptPrinter},
                                                      {"barcodeprinter", texts::barcodePrinter}};
  int column = 0;
  // Each printer column gets a caption, a read-only editor showing the stored value, and a
  // PrinterList that writes the user's choice. Each printer has its own grid column.
  for (const auto& [field, caption] : printers) {
    const QString name = QString::fromLatin1(field);
    auto* label = new QLabel(caption, group);
    QLineEdit* shown = editors_->lineEdit(name, Kind::ReadOnly);
    // The suffix keeps the editor's object name apart from the PrinterList's, because the list
    // takes the bare column name.
    shown->setObjectName(name + QStringLiteral("Shown"));
    auto* list = new PrinterList(company, name, group);
    label->setBuddy(list);
    connect(list, &PrinterList::refused, this,
            [this](const QString& message) { ui::showMessage(this, message); });
    // printers_ is the list that showEvent refills and printerList() searches.
    printers_.push_back(list);
    grid->addWidget(label, 0, column);
    grid->addWidget(shown, 1, column);
    grid->addWidget(list, 2, column);
    ++column;
  }
  return group;
}

QWidget* SetupWindow::buildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  auto* databaseSetup = new QPushButton(texts::databaseSetup, bar);
  // exec runs the database setup window modally and returns only when it closes.
  connect(databaseSetup, &QPushButton::clicked, this, [this] { databaseSetup_->exec(); });
  // The modem window comes with the messaging part of the system.
  auto* smsSetup = new QPushButton(texts::smsSetup, bar);
  smsSetup->setEnabled(false);
  auto* exit = new QPushButton(texts::exit, bar);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  row->addWidget(databaseSetup);
  row->addWidget(smsSetup);
  row->addStretch(1);
  row->addWidget(exit);
  return bar;
}

// Searches the printer lists by their column; any other name gives nullptr.
PrinterList* SetupWindow::printerList(const QString& field) const {
  for (PrinterList* list : printers_)
    if (list->field() == field)
      return list;
  return nullptr;
}

PictureBox* SetupWindow::pictureBox(const QString& field) const {
  return findChild<PictureBox*>(field);
}

void SetupWindow::choosePicture(const QString& column, const QString& caption) {
  // The caption is trimmed and used as the file dialog's title.
  const QString path = ui::chooseFileToOpen(this, caption.trimmed(), pictureFileFilter());
  if (path.isEmpty())
    return; // cancelled: nothing changes
  // Pending edits are saved first. If that commit fails, the picture is not loaded.
  if (!editors_->commit())
    return;
  try {
    loadCompanyPicture(session_.sdata(), column, path);
  } catch (const store::Error& error) {
    // A failed load shows its message and skips settingsSaved, so nothing reloads a picture that
    // was not stored.
    ui::showMessage(this, error.message());
    return;
  }
  // Through the connection made in registerShellWindows, this makes the main window reload its
  // front image.
  Q_EMIT settingsSaved();
}

void SetupWindow::showEvent(QShowEvent* event) {
  // The settings are reread before the base event, so the window appears with the row's current
  // values. The printers are queried on every show, so newly installed ones appear.
  rereadSettings(this, session_.sdata());
  const QStringList installed = installedPrinters();
  for (PrinterList* list : printers_)
    list->fill(installed);
  QWidget::showEvent(event);
}

void SetupWindow::closeEvent(QCloseEvent* event) {
  // A refused save keeps the window open with the edits intact. This also covers the Exit button,
  // which calls close.
  if (finishEditing())
    event->accept();
  else
    event->ignore();
}

bool SetupWindow::finishEditing() {
  if (!saveSettings(this, *editors_, session_.sdata()))
    return false;
  Q_EMIT settingsSaved();
  return true;
}

} // namespace veltra::shell
