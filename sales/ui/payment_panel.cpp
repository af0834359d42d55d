#include "sales/ui/payment_panel.h"

#include "sales/invoice_entry.h"
#include "sales/sales_record_sets.h"
#include "sales/ui/sales_screen_messages.h"
#include "widgets/bound_field.h"
#include "widgets/field_box.h"
#include "widgets/floating_panel.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::sales::ui {

using stock::ui::BoundLineEdit;

PaymentPanel::PaymentPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(texts::payment, parent), session_(session) {
  setObjectName(QStringLiteral("paymentPanel"));
  setAutoFillBackground(true);
  store::RecordSet& header = salesHeaders(session.sdata());
  auto* form = new QFormLayout(this);
  const auto bound = [&](const QString& caption, const char* field, bool readOnly) {
    auto* box = new BoundLineEdit(header, QString::fromLatin1(field), this);
    box->setReadOnly(readOnly);
    form->addRow(caption, box);
    box->installEventFilter(this);
    return box;
  };
  bound(QStringLiteral("Total Amount"), "Total_Amount", true);
  bound(QStringLiteral("Items Discount"), "discount", true);
  otherDiscount_ = bound(QStringLiteral("Other Discount"), "otherdiscount", false);
  percent_ = new QLineEdit(this);
  percent_->setObjectName(QStringLiteral("percentDiscount"));
  percent_->setPlaceholderText(texts::percentDiscount);
  percent_->setValidator(new veltra::ui::NumberValidator(false, percent_));
  percent_->installEventFilter(this);
  form->addRow(QString(), percent_);
  bound(QStringLiteral("GS Tax"), "tax", true);
  bound(QStringLiteral("Net Amount"), "Net_Amount", true);
  received_ = bound(QStringLiteral("Received"), "Paid", false);
  bound(QStringLiteral("Outstanding"), "outstanding", true);

  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(texts::save, this);
  save_->setObjectName(QStringLiteral("postButton"));
  save_->installEventFilter(this);
  auto* cancel = new QPushButton(texts::escCancel, this);
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(save_, &QPushButton::clicked, this, &PaymentPanel::postRequested);
  connect(cancel, &QPushButton::clicked, this, [this] {
    close();
    Q_EMIT cancelled();
  });
  hide();
}

void PaymentPanel::open() {
  veltra::ui::showInMiddle(this, 380);
  otherDiscount_->setFocus();
  otherDiscount_->selectAll();
}

void PaymentPanel::close() {
  percent_->clear();
  hide();
}

void PaymentPanel::saveHeader() {
  store::RecordSet& header = salesHeaders(session_.sdata());
  try {
    if (header.isEditing())
      header.save();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

bool PaymentPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  if (watched == save_) {
    Q_EMIT postRequested();
    return true;
  }
  if (watched == percent_) {
    if (const std::optional<double> percent = veltra::ui::typedNumber(percent_->text())) {
      try {
        applyPercentDiscount(session_, *percent);
      } catch (const store::Error& error) {
        veltra::ui::showMessage(this, error.message());
      }
    }
    return true;
  }
  if (auto* box = qobject_cast<BoundLineEdit*>(watched)) {
    if (!box->commit())
      return true; // refused with a message: the user mends it here
    saveHeader();
    if (box == received_)
      save_->setFocus();
    else if (box != received_ && box->field() != QStringLiteral("outstanding") &&
             box->field() != QStringLiteral("Net_Amount") &&
             box->field() != QStringLiteral("Total_Amount"))
      received_->setFocus();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
