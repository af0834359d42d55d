#include "sales/ui/invoice_type_window.h"

#include "session/setup_texts.h"
#include "widgets/field_editors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace veltra::shell {

namespace texts = setupTexts;

InvoiceTypeWindow::InvoiceTypeWindow(Session& session, QWidget* parent)
    : SettingsDialog(session, texts::invoiceTypeCaption, parent) {
  setObjectName(QStringLiteral("invoiceTypeWindow"));
  auto* grid = new QGridLayout(this);
  accounts::addFieldRow(
      grid, 0, 0, texts::salesInvoiceType,
      addChoiceBox(editors(), QStringLiteral("SalesInvoiceType"), texts::invoiceTypeWindowChoices));
  auto* ext = new QPushButton(texts::ext, this);
  ext->setAutoDefault(false);
  connect(ext, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(ext, 1, 1, Qt::AlignRight);
}

void showInvoiceTypeWindow(Session& session, QWidget* documentWindow) {
  auto* window =
      documentWindow->findChild<InvoiceTypeWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window)
    window = new InvoiceTypeWindow(session, documentWindow);
  window->exec();
}

} // namespace veltra::shell
