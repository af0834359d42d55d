/*
 * Builds the payment panel of the point-of-sale screen and keeps its amount due, cash and change
 * boxes in step with the sale header. The constructor binds the total, items-discount and
 * other-discount rows to the sales header record set, adds unbound boxes for the amount due, the
 * cash tendered and the change, and leaves the panel hidden until open() is called. Typing in the
 * cash box recomputes the change from the header's current amount due. A key filter on the cash
 * box, the other-discount box and the save button moves the cashier between them and emits
 * saveRequested; the owning window does the posting.
 */
#include "sales/ui/pos_payment_group.h"

#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "sales/ui/pos_texts.h"
#include "store/money_columns.h"
#include "widgets/bound_field.h"
#include "widgets/field_box.h"
#include "widgets/floating_panel.h"
#include "widgets/keyboard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::sales::ui {

PosPaymentGroup::PosPaymentGroup(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), session_(session) {
  setObjectName(QStringLiteral("posPaymentGroup"));
  setAutoFillBackground(true);
  auto* form = new QFormLayout(this);
  store::RecordSet& header = salesHeaders(session.sdata());
  stock::ui::addBoundRow(form, header, pos_texts::totalAmount, "Total_Amount", true);
  stock::ui::addBoundRow(form, header, pos_texts::itemsDiscount, "discount", true);
  // Only the other-discount row is kept, because the key filter must recognise it and move the
  // focus to it.
  otherDiscount_ =
      stock::ui::addBoundRow(form, header, pos_texts::otherDiscount, "otherdiscount", false, this);
  otherDiscount_->setObjectName(QStringLiteral("otherDiscountBox"));
  // What the customer pays, tax included: `Net_Amount` of the cash customer stays before tax.
  due_ = new QLineEdit(this);
  due_->setObjectName(QStringLiteral("dueBox"));
  // Read-only and out of the focus chain, so Enter and Tab pass over it and only open() and
  // showChange() write it.
  due_->setReadOnly(true);
  due_->setFocusPolicy(Qt::NoFocus);
  due_->setAlignment(Qt::AlignRight);
  form->addRow(pos_texts::netAmount, due_);
  cash_ = new QLineEdit(this);
  cash_->setObjectName(QStringLiteral("cashBox"));
  cash_->setValidator(new veltra::ui::NumberValidator(false, cash_));
  // Key presses in the cash box reach eventFilter first, where Enter and Up are handled.
  cash_->installEventFilter(this);
  form->addRow(pos_texts::cash, cash_);
  change_ = new QLineEdit(this);
  change_->setObjectName(QStringLiteral("changeBox"));
  change_->setReadOnly(true);
  form->addRow(pos_texts::change, change_);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(pos_texts::saveAndPrint, this);
  save_->setObjectName(QStringLiteral("saveAndPrintButton"));
  save_->installEventFilter(this);
  auto* cancel = new QPushButton(pos_texts::cancel, this);
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(save_, &QPushButton::clicked, this, &PosPaymentGroup::saveRequested);
  // Hidden before the signal, so the window that receives it can move the focus back to its own
  // boxes.
  connect(cancel, &QPushButton::clicked, this, [this] {
    hide();
    Q_EMIT cancelled();
  });
  // textEdited fires only for the user's typing, not for the setText calls in open() and
  // showChange(), so those calls do not re-enter showChange().
  connect(cash_, &QLineEdit::textEdited, this, [this] { showChange(); });
  zeroAmounts();
  hide();
}

void PosPaymentGroup::zeroAmounts() {
  due_->setText(store::moneyText(0));
  cash_->setText(store::moneyText(0));
  change_->setText(store::moneyText(0));
}

// Read from the header each time, so a discount just saved is reflected at once.
double PosPaymentGroup::due() const { return amountDue(salesHeaders(session_.sdata())); }

void PosPaymentGroup::open() {
  due_->setText(store::moneyText(due()));
  // Cash starts equal to the amount due, so a cashier who only presses Enter sees a change of
  // zero; selectAll lets the first digit typed replace it.
  cash_->setText(store::moneyText(due()));
  change_->setText(store::moneyText(0));
  veltra::ui::showInMiddle(this, 360);
  cash_->setFocus();
  cash_->selectAll();
}

void PosPaymentGroup::showChange() {
  // An emptied box becomes "0": with 150 due, clearing the cash gives a change of -150, while
  // typing 200 gives 50.
  if (cash_->text().isEmpty())
    cash_->setText(QStringLiteral("0"));
  // Text that does not parse counts as zero tendered.
  const double tendered = veltra::ui::typedNumber(cash_->text()).value_or(0);
  due_->setText(store::moneyText(due()));
  change_->setText(store::moneyText(tendered - due()));
}

bool PosPaymentGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == save_ && stock::ui::isEnter(key)) {
    Q_EMIT saveRequested();
    return true;
  }
  // Enter in the cash box only moves to "Save/Print"; a second Enter there saves.
  if (watched == cash_ && stock::ui::isEnter(key)) {
    save_->setFocus();
    return true;
  }
  if (watched == cash_ && key == Qt::Key_Up) {
    otherDiscount_->setFocus();
    return true;
  }
  if (watched == otherDiscount_ && stock::ui::isEnter(key)) {
    // Saved through the header rules, which give the new net amount; the change follows it.
    if (stock::ui::commitAndSave(otherDiscount_, {&salesHeaders(session_.sdata())})) {
      showChange();
      cash_->setFocus();
    }
    // Enter is consumed even when the save is refused, and the focus then stays in the discount
    // box.
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
