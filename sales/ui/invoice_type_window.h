#pragma once

#include "widgets/settings_editors.h"

namespace veltra::shell {

// "InvoiceType": the layout sales invoices and returns print on (`SalesInvoiceType`).
// "Ext", like any other way of closing it, saves the settings row.
class InvoiceTypeWindow : public SettingsDialog {
  Q_OBJECT

public:
  explicit InvoiceTypeWindow(Session& session, QWidget* parent = nullptr);
};

// Opens "InvoiceType" over a document window, modally; the window is made once per
// document window and reused.
void showInvoiceTypeWindow(Session& session, QWidget* documentWindow);

} // namespace veltra::shell
