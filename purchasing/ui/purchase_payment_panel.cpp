#include "purchasing/ui/purchase_payment_panel.h"

#include "purchasing/purchase_record_sets.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "widgets/bound_field.h"
#include "widgets/floating_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::stock::ui {

PurchasePaymentPanel::PurchasePaymentPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), headers_(purchaseHeaders(session.sdata())) {
  setObjectName(QStringLiteral("paymentPanel"));
  setAutoFillBackground(true);
  auto* form = new QFormLayout(this);
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    return addBoundRow(form, headers_, caption, column, readOnly, this);
  };
  field(QStringLiteral("Total Amount"), "Total_Amount", true);
  discount_ = field(QStringLiteral("Discount"), "discount", false);
  netAmount_ = field(QStringLiteral("Net Amount"), "Net_Amount", true);
  paid_ = field(QStringLiteral("Paid"), "paid", false);
  field(QStringLiteral("Outstanding"), "outstanding", true);
  tax_ = field(QStringLiteral("Sale Tax"), "tax", false);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(purchaseTexts::postSave, this);
  save_->setObjectName(QStringLiteral("postButton"));
  save_->installEventFilter(this);
  auto* cancel = new QPushButton(purchaseTexts::cancel, this);
  cancel->setObjectName(QStringLiteral("cancelPaymentButton"));
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(save_, &QPushButton::clicked, this, &PurchasePaymentPanel::postRequested);
  connect(cancel, &QPushButton::clicked, this, [this] {
    hide();
    Q_EMIT cancelled();
  });
  hide();
}

void PurchasePaymentPanel::open(int invoice) {
  invoice_ = invoice;
  veltra::ui::showInMiddle(this, 380);
  discount_->setFocus();
  discount_->selectAll();
}

bool PurchasePaymentPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  if (watched == save_) {
    Q_EMIT postRequested();
    return true;
  }
  auto* box = qobject_cast<BoundLineEdit*>(watched);
  QWidget* next = box == discount_ ? static_cast<QWidget*>(paid_)
                  : box == paid_   ? static_cast<QWidget*>(save_)
                  : box == tax_    ? static_cast<QWidget*>(netAmount_)
                                   : nullptr;
  if (!next)
    return true;
  if (box->commitAndSave()) // refused with a message: the user mends it here
    next->setFocus();
  return true;
}

} // namespace veltra::stock::ui
