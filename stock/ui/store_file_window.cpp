#include "stock/ui/store_file_window.h"

#include "stock/store_file.h"
#include "stock/store_file_messages.h"
#include "stock/store_record_sets.h"
#include "widgets/grids.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {

namespace {

QPushButton* commandButton(const QString& caption, const char* name, QWidget* parent) {
  auto* pushed = new QPushButton(caption, parent);
  pushed->setObjectName(QString::fromLatin1(name));
  pushed->setAutoDefault(false);
  return pushed;
}

QCheckBox* ticked(const QString& caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(true);
  return box;
}

} // namespace

StoreFileWindow::StoreFileWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(messages::storeFileCaption);
  store::DataModule& sdata = session.sdata();
  stores_ = makeGrid(stores(sdata),
                     {{QStringLiteral("Brachid"), QStringLiteral("Store Id")},
                      {QStringLiteral("name"), QStringLiteral("Store Name"), true}},
                     this, QStringLiteral("stores"));
  rows_ = makeGrid(storeRows(sdata),
                   {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Code")},
                    {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty")},
                    {QStringLiteral("Unit_Prince"), QStringLiteral("Price")}},
                   this, QStringLiteral("storeRows"));
  // The names take the width the other columns leave.
  for (QTableView* grid : {stores_, rows_}) {
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  }
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  newStore_ = new QLineEdit(this);
  newStore_->setObjectName(QStringLiteral("newStore"));
  showQuantity_ = ticked(QStringLiteral("Show QTY"), "showQuantity", this);
  showPrice_ = ticked(QStringLiteral("Price"), "showPrice", this);
  showAmount_ = ticked(QStringLiteral("Amount"), "showAmount", this);

  auto* add = commandButton(QStringLiteral("&New"), "newStoreButton", this);
  auto* addNamed = commandButton(QStringLiteral("Add Store"), "addStore", this);
  auto* edit = commandButton(QStringLiteral("Edit"), "edit", this);
  auto* remove = commandButton(QStringLiteral("&Delete"), "delete", this);
  auto* print = commandButton(QStringLiteral("Print"), "print", this);
  auto* exit = commandButton(QStringLiteral("&Exit"), "exit", this);

  auto* storeSide = new QVBoxLayout;
  auto* adding = new QHBoxLayout;
  adding->addWidget(newStore_);
  adding->addWidget(addNamed);
  storeSide->addLayout(adding);
  storeSide->addWidget(stores_);
  auto* rowSide = new QVBoxLayout;
  auto* searching = new QHBoxLayout;
  auto* searchCaption = new QLabel(QStringLiteral("Search"), this);
  searchCaption->setBuddy(search_);
  searching->addWidget(searchCaption);
  searching->addWidget(search_);
  rowSide->addLayout(searching);
  rowSide->addWidget(rows_);
  auto* buttons = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{add, edit, remove, print, showQuantity_,
                                                         showPrice_, showAmount_})
    buttons->addWidget(widget);
  buttons->addStretch();
  buttons->addWidget(exit);
  auto* layout = new QGridLayout(this);
  layout->addLayout(storeSide, 0, 0);
  layout->addLayout(rowSide, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);
  layout->setColumnStretch(1, 2);
  resize(900, 520);

  connect(&stores(sdata), &store::RecordSet::currentChanged, this, &StoreFileWindow::followStore);
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& typed) {
    accounts::runGuarded(this, [&] { showStoreRows(session_.sdata(), typed); });
  });
  connect(add, &QPushButton::clicked, this, [this] {
    accounts::runGuarded(this, [this] {
      addStore(session_.sdata(), QString());
      stores_->setEditTriggers(QAbstractItemView::AllEditTriggers);
      stores_->setFocus();
      stores_->edit(stores_->model()->index(stores_->currentIndex().row(), 1));
    });
  });
  connect(addNamed, &QPushButton::clicked, this, &StoreFileWindow::addNamedStore);
  connect(newStore_, &QLineEdit::returnPressed, this, &StoreFileWindow::addNamedStore);
  connect(edit, &QPushButton::clicked, this,
          [this] { stores_->setEditTriggers(QAbstractItemView::AllEditTriggers); });
  connect(remove, &QPushButton::clicked, this, [this] {
    accounts::runGuarded(this, [this] {
      deleteStore(session_.sdata(),
                  [this](const QString& q) { return veltra::ui::confirm(this, q); });
    });
  });
  connect(print, &QPushButton::clicked, this, [this] {
    Q_EMIT printWanted(showQuantity_->isChecked(), showPrice_->isChecked(),
                       showAmount_->isChecked());
  });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  connect(stores_, &QTableView::doubleClicked, this, [this] {
    const std::function<void()> chosen = chosen_;
    close();
    if (chosen)
      chosen();
  });
  connect(rows_, &QTableView::doubleClicked, this, &QWidget::close);
}

void StoreFileWindow::showEvent(QShowEvent* event) {
  shownStore_ = -1;
  accounts::runGuarded(this, [this] {
    openStoreFile(session_.sdata());
    followStore();
  });
  stores_->setFocus();
  QWidget::showEvent(event);
}

void StoreFileWindow::closeEvent(QCloseEvent* event) {
  commitCellEditor(stores_);
  try {
    stores(session_.sdata()).save();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    event->ignore();
    return;
  }
  stores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  chosen_ = {};
  QWidget::closeEvent(event);
}

// Another store became current: its rows are shown.
void StoreFileWindow::followStore() {
  store::RecordSet& list = stores(session_.sdata());
  const int store = list.isEmpty() ? 0 : list.integer(u"Brachid");
  if (store == shownStore_ || list.isEditing())
    return;
  shownStore_ = store;
  accounts::runGuarded(this, [this] { showStoreRows(session_.sdata(), search_->text()); });
}

void StoreFileWindow::addNamedStore() {
  if (newStore_->text().trimmed().isEmpty()) {
    newStore_->setFocus();
    return;
  }
  accounts::runGuarded(this, [this] {
    addStore(session_.sdata(), newStore_->text().trimmed());
    newStore_->clear();
  });
}

} // namespace veltra::stock::ui
