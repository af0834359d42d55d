#include "sales/ui/return_payment_panel.h"

#include "sales/sales_return_record_sets.h"
#include "sales/ui/sales_return_texts.h"
#include "widgets/bound_field.h"
#include "widgets/floating_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::sales::ui {

ReturnPaymentPanel::ReturnPaymentPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), headers_(returnHeaders(session.sdata())) {
  setObjectName(QStringLiteral("paymentPanel"));
  setAutoFillBackground(true);
  auto* form = new QFormLayout(this);
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    return stock::ui::addBoundRow(form, headers_, caption, column, readOnly, this);
  };
  field(QStringLiteral("Total Amount"), "Total_Amount", true);
  deduction_ = field(QStringLiteral("Deduction"), "deduction", false);
  deduction_->setObjectName(QStringLiteral("deductionBox"));
  field(QStringLiteral("Tax"), "tax", true);
  field(QStringLiteral("Net Amount"), "netamount", true);
  paid_ = field(QStringLiteral("Paid"), "paid", false);
  paid_->setObjectName(QStringLiteral("paidBox"));
  field(QStringLiteral("Remaing Amount"), "remainingamount", true);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(returnTexts::postSave, this);
  save_->setObjectName(QStringLiteral("postButton"));
  save_->installEventFilter(this);
  auto* cancel = new QPushButton(returnTexts::cancel, this);
  cancel->setObjectName(QStringLiteral("cancelPaymentButton"));
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(save_, &QPushButton::clicked, this, [this] {
    save_->setEnabled(false); // against a second press
    Q_EMIT postRequested();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    hide();
    Q_EMIT cancelled();
  });
  hide();
}

void ReturnPaymentPanel::open(int number) {
  number_ = number;
  save_->setEnabled(true);
  veltra::ui::showInMiddle(this, 380);
  deduction_->setFocus();
  deduction_->selectAll();
}

bool ReturnPaymentPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  if (watched == save_) {
    save_->click();
    return true;
  }
  auto* box = qobject_cast<stock::ui::BoundLineEdit*>(watched);
  if (!box || !box->commitAndSave())
    return true; // refused with a message: the user mends it here
  if (box == deduction_)
    paid_->setFocus();
  else if (box == paid_)
    save_->setFocus();
  return true;
}

} // namespace veltra::sales::ui
