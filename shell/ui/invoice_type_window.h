#pragma once

#include "shell/session.h"

#include <QDialog>

namespace veltra::accounts {
class FieldEditors;
}

namespace veltra::shell {

// "InvoiceType": the layout sales invoices and returns print on (`SalesInvoiceType`).
// "Ext", like any other way of closing it, saves the settings row.
class InvoiceTypeWindow : public QDialog {
  Q_OBJECT

public:
  explicit InvoiceTypeWindow(Session& session, QWidget* parent = nullptr);

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  Session& session_;
  accounts::FieldEditors* editors_ = nullptr;
};

// Opens "InvoiceType" over a document window, modally; the window is made once per
// document window and reused.
void showInvoiceTypeWindow(Session& session, QWidget* documentWindow);

} // namespace veltra::shell
