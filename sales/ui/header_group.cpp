#include "sales/ui/header_group.h"

#include "sales/sales_record_sets.h"
#include "sales/ui/customer_panel.h"
#include "sales/ui/sales_screen_messages.h"
#include "session/users.h"
#include "widgets/bound_field.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace veltra::sales::ui {

using stock::ui::BoundLineEdit;

HeaderGroup::HeaderGroup(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), session_(session), headers_(salesHeaders(session.sdata())) {
  setObjectName(QStringLiteral("headerGroup"));
  auto* grid = new QGridLayout(this);
  int slot = 0;
  const auto place = [&](const QString& caption, QWidget* widget) {
    grid->addWidget(new QLabel(caption, this), slot / 3, (slot % 3) * 2);
    grid->addWidget(widget, slot / 3, (slot % 3) * 2 + 1);
    ++slot;
  };
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    auto* box = new BoundLineEdit(headers_, QString::fromLatin1(column), this);
    box->setReadOnly(readOnly);
    box->installEventFilter(this);
    place(caption, box);
    return box;
  };
  field(QStringLiteral("Invoice #"), "Sales_Main_Id", true);
  field(QStringLiteral("Date"), "Date", false);
  customerName_ = field(QString(), "Costumer_Name", false);
  auto* customerButtons = new QHBoxLayout;
  customer_ = new QPushButton(texts::customer, this);
  cash_ = new QPushButton(QStringLiteral("X"), this);
  customerButtons->addWidget(customer_);
  customerButtons->addWidget(cash_);
  grid->addLayout(customerButtons, slot / 3, (slot % 3) * 2, 1, 2);
  ++slot;
  connect(customer_, &QPushButton::clicked, this, &HeaderGroup::customerWanted);
  chain_ << field(QStringLiteral("Mobile #"), "Phone", false)
         << field(QStringLiteral("WhatApp"), "WhatsAppNo", false)
         << field(QStringLiteral("Address"), "address", false)
         << field(QStringLiteral("Remarks"), "Descripton", false);
  field(QStringLiteral("Price Type"), "pricetype", false);
  profit_ = field(QStringLiteral("Profit %"), "ProfitPer", false);
  salesman_ = new QComboBox(this);
  salesman_->setObjectName(QStringLiteral("salesmanBox"));
  place(QStringLiteral("Salesman"), salesman_);
  field(QStringLiteral("Creat By"), "username", true);
  time_ = new QLineEdit(this);
  time_->setObjectName(QStringLiteral("time"));
  time_->setReadOnly(true);
  place(QStringLiteral("Time"), time_);
  field(QStringLiteral("Days"), "InvoicePaymentDays", false);
  field(QStringLiteral("Due Date"), "DueDate", true);

  // The drop-down sets `salesman_id` only, as the header's other columns stay.
  connect(salesman_, &QComboBox::activated, this, [this](int index) {
    if (headers_.isEmpty())
      return;
    try {
      headers_.edit();
      headers_.setValue(QStringLiteral("salesman_id"), salesman_->itemData(index));
      headers_.save();
    } catch (const store::Error& error) {
      veltra::ui::showMessage(this, error.message());
    }
  });
  connect(&headers_, &store::RecordSet::currentChanged, this, &HeaderGroup::showSalesman);
  reloadSalesmen();
}

void HeaderGroup::reloadSalesmen() {
  salesman_->clear();
  salesman_->addItem(QString(), 0);
  for (const shell::SalesmanEntry& salesman : shell::salesmanList(session_))
    salesman_->addItem(salesman.name, salesman.id);
  showSalesman();
}

void HeaderGroup::showSalesman() {
  const bool hasRow = headers_.isOpen() && !headers_.isEmpty();
  // The posting's time as hours:minutes am/pm.
  const QDateTime posted = hasRow ? headers_.value(u"time").toDateTime() : QDateTime();
  time_->setText(posted.isValid() ? posted.time().toString(QStringLiteral("h:mm ap")) : QString());
  const int id = hasRow ? headers_.integer(u"salesman_id") : 0;
  const int index = salesman_->findData(id);
  salesman_->setCurrentIndex(index);
}

bool HeaderGroup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == customerName_ && event->type() == QEvent::FocusIn && customers_ &&
      !customerName_->isReadOnly())
    customers_->showOnly();
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == customerName_ && customers_ && customers_->isVisible()) {
    if (key == Qt::Key_Down) {
      customers_->grid()->setFocus();
      return true;
    }
    if (key == Qt::Key_Escape) {
      customers_->hide();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      customers_->hide();
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  auto* box = qobject_cast<BoundLineEdit*>(watched);
  if (!box)
    return QGroupBox::eventFilter(watched, event);
  box->commit();
  if (box == customerName_) {
    chain_.front()->setFocus();
    return true;
  }
  if (box == profit_) {
    Q_EMIT profitFinished();
    return true;
  }
  const qsizetype at = chain_.indexOf(box);
  if (at >= 0 && at + 1 < chain_.size()) {
    chain_[at + 1]->setFocus();
    return true;
  }
  if (at >= 0)
    Q_EMIT entryFinished();
  return at >= 0;
}

} // namespace veltra::sales::ui
