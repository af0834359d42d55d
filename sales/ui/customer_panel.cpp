#include "sales/ui/customer_panel.h"

#include "sales/ui/sales_screen_messages.h"
#include "shell/ui/messages.h"
#include "stock/item_filters.h"
#include "store/ui/record_set_model.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::sales::ui {

CustomerPanel::CustomerPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), session_(session) {
  setObjectName(QStringLiteral("customerPanel"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("customerSearch"));
  search_->setPlaceholderText(texts::searchCustomer);
  search_->installEventFilter(this);
  layout->addWidget(search_);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("customerGrid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->installEventFilter(this);
  layout->addWidget(grid_);
  auto* adding = new QHBoxLayout;
  newName_ = new QLineEdit(this);
  newName_->setPlaceholderText(texts::addNewCustomer);
  auto* add = new QPushButton(QStringLiteral("+"), this);
  adding->addWidget(newName_);
  adding->addWidget(add);
  layout->addLayout(adding);
  connect(search_, &QLineEdit::textChanged, this, &CustomerPanel::search);
  connect(add, &QPushButton::clicked, this, &CustomerPanel::addCustomer);
  connect(grid_, &QTableView::doubleClicked, this, &CustomerPanel::chosen);
  hide();
}

store::RecordSet& CustomerPanel::customers() {
  return session_.sdata().recordSet(QStringLiteral("Costumers"));
}

void CustomerPanel::open() {
  search_->clear(); // every search starts afresh, over all customers
  showOnly();
  search_->setFocus();
}

void CustomerPanel::reset() {
  hide();
  search_->clear();
  newName_->clear();
}

void CustomerPanel::showOnly() {
  if (!customers().isOpen())
    customers().open();
  if (!grid_->model()) {
    auto* model = new veltra::ui::RecordSetModel(
        customers(),
        {{QStringLiteral("Costumer_name"), QStringLiteral("Customer Name")},
         {QStringLiteral("AreaName2"), QStringLiteral("Area Name")}},
        grid_);
    grid_->setModel(model);
    veltra::ui::bindToRecordSet(grid_, model);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // A panel floating under the header, opaque over the grid.
  if (QWidget* host = parentWidget()) {
    resize(480, 340);
    move((host->width() - width()) / 2, host->height() / 5);
  }
  show();
  raise();
}

void CustomerPanel::search(const QString& text) {
  try {
    customers().setFilter(text.isEmpty() ? QString()
                                         : QStringLiteral("Costumer_name  like ") +
                                               stock::quoted(u'*' + text + u'*'));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void CustomerPanel::addCustomer() {
  if (newName_->text().trimmed().isEmpty())
    return;
  try {
    customers().insert();
    customers().setValue(QStringLiteral("Costumer_name"), newName_->text());
    customers().save();
    newName_->clear();
  } catch (const store::Error& error) {
    customers().cancel();
    veltra::ui::showMessage(this, error.message());
  }
}

bool CustomerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape) {
    hide();
    Q_EMIT dismissed();
    return true;
  }
  if (watched == search_ && key == Qt::Key_Down) {
    grid_->setFocus();
    return true;
  }
  if (watched == grid_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    Q_EMIT chosen();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
