#include "purchasing/ui/purchase_return_closing_panel.h"

#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/ui/purchase_return_texts.h"
#include "widgets/bound_field.h"
#include "widgets/floating_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::stock::ui {

PurchaseReturnClosingPanel::PurchaseReturnClosingPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(returnTexts::closingInvoice, parent),
      headers_(purchaseReturnHeaders(session.sdata())),
      lines_(purchaseReturnLines(session.sdata())) {
  setObjectName(QStringLiteral("closingPanel"));
  setAutoFillBackground(true);
  auto* form = new QFormLayout(this);
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    return addBoundRow(form, headers_, caption, column, readOnly, this);
  };
  field(returnTexts::totalAmount, "Total_Amount", true);
  deduction_ = field(QStringLiteral("Deduction"), "deduction", false);
  field(QStringLiteral("Net Amount"), "netamount", true);
  received_ = field(QStringLiteral("Recive"), "recive", false);
  field(QStringLiteral("Remaing Amount"), "remainingamount", true);
  // The header's save rule sets the tax from the company's rate: a typed tax would not stay.
  field(QStringLiteral("Tax"), "Tax", true);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(returnTexts::save, this);
  save_->setObjectName(QStringLiteral("closeReturnButton"));
  save_->installEventFilter(this);
  auto* cancel = new QPushButton(returnTexts::cancel, this);
  cancel->setObjectName(QStringLiteral("cancelClosingButton"));
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(save_, &QPushButton::clicked, this, &PurchaseReturnClosingPanel::closeRequested);
  connect(cancel, &QPushButton::clicked, this, [this] {
    hide();
    Q_EMIT cancelled();
  });
  hide();
}

void PurchaseReturnClosingPanel::open(int number) {
  number_ = number;
  veltra::ui::showInMiddle(this, 380);
  deduction_->setFocus();
  deduction_->selectAll();
}

bool PurchaseReturnClosingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  if (watched == save_) {
    Q_EMIT closeRequested();
    return true;
  }
  auto* box = qobject_cast<BoundLineEdit*>(watched);
  QWidget* next = box == deduction_  ? static_cast<QWidget*>(received_)
                  : box == received_ ? static_cast<QWidget*>(save_)
                                     : nullptr;
  if (!next)
    return true;
  if (commitAndSave(box, {&lines_, &headers_}))
    next->setFocus();
  return true;
}

} // namespace veltra::stock::ui
