#include "shell/ui/invoice_type_window.h"

#include "accounts/ui/field_editors.h"
#include "shell/setup_texts.h"
#include "shell/ui/settings_editors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace veltra::shell {

namespace texts = setupTexts;

InvoiceTypeWindow::InvoiceTypeWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setWindowTitle(texts::invoiceTypeCaption);
  setObjectName(QStringLiteral("invoiceTypeWindow"));
  editors_ = makeSettingsEditors(session_.sdata(), this);
  auto* grid = new QGridLayout(this);
  accounts::addFieldRow(
      grid, 0, 0, texts::salesInvoiceType,
      addChoiceBox(*editors_, QStringLiteral("SalesInvoiceType"), texts::invoiceTypeWindowChoices));
  auto* ext = new QPushButton(texts::ext, this);
  ext->setAutoDefault(false);
  connect(ext, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(ext, 1, 1, Qt::AlignRight);
}

void InvoiceTypeWindow::showEvent(QShowEvent* event) {
  rereadSettings(this, session_.sdata());
  QDialog::showEvent(event);
}

void InvoiceTypeWindow::done(int result) {
  if (saveSettings(this, *editors_, session_.sdata()))
    QDialog::done(result);
}

void showInvoiceTypeWindow(Session& session, QWidget* documentWindow) {
  auto* window =
      documentWindow->findChild<InvoiceTypeWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window)
    window = new InvoiceTypeWindow(session, documentWindow);
  window->exec();
}

} // namespace veltra::shell
