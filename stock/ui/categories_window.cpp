#include "stock/ui/categories_window.h"

#include "stock/item_filters.h"
#include "stock/look_up_lists.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {

CategoriesWindow::CategoriesWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(QStringLiteral("Categories"));
  grid_ = makeGrid(categories(),
                   {{QStringLiteral("Main_Catagory_Id"), QStringLiteral("Code")},
                    {QStringLiteral("Name_Arabic"), QStringLiteral("Categories"), true},
                    {QStringLiteral("saleprice"), QStringLiteral("Saesl Rs"), true},
                    {QStringLiteral("wholsaleprice"), QStringLiteral("Wholesale Rs"), true}},
                   this, QStringLiteral("grid"));
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  newName_ = new QLineEdit(this);
  newName_->setObjectName(QStringLiteral("newName"));
  auto* add = new QPushButton(QStringLiteral("Add New"), this);
  auto* remove = new QPushButton(QStringLiteral("-"), this);
  edit_ = new QPushButton(QStringLiteral("Edit"), this);
  edit_->setCheckable(true);
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  for (QPushButton* pushed : {add, remove, edit_, exit})
    pushed->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 0);
  layout->addWidget(search_, 0, 1, 1, 3);
  layout->addWidget(grid_, 1, 0, 1, 4);
  layout->addWidget(newName_, 2, 0, 1, 2);
  layout->addWidget(add, 2, 2);
  layout->addWidget(remove, 2, 3);
  layout->addWidget(edit_, 3, 0);
  layout->addWidget(exit, 3, 3);
  layout->setColumnStretch(1, 1);
  resize(520, 420);

  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    run([&] { categories().setFilter(categoryNameFilter(text)); });
  });
  onKey(search_, Qt::Key_Down, [this] { grid_->setFocus(); });
  connect(add, &QPushButton::clicked, this, [this] {
    run([this] {
      addListRow(categories(), QStringLiteral("Name_Arabic"), newName_->text());
      newName_->clear();
    });
  });
  // Enter in the name box adds, as in "User and Rights"; a blank box adds nothing.
  connect(newName_, &QLineEdit::returnPressed, this, [this, add] {
    if (!newName_->text().trimmed().isEmpty())
      add->click();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    run([this] {
      deleteListRow(categories(), messages::confirmDeleteCategory,
                    [this](const QString& q) { return veltra::ui::confirm(this, q); });
    });
  });
  connect(edit_, &QPushButton::toggled, this, &CategoriesWindow::setEditable);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  connect(grid_, &QTableView::doubleClicked, this, [this] {
    if (mode_ == pickMode)
      pick();
  });
  const auto enter = [this] {
    // Enter that an open cell editor passed on has done its work there.
    if (QApplication::focusWidget() != grid_)
      return;
    if (mode_ == pickMode)
      pick();
    else if (edit_->isChecked())
      grid_->edit(grid_->currentIndex());
  };
  onKey(grid_, Qt::Key_Return, enter);
  onKey(grid_, Qt::Key_Enter, enter);
}

store::RecordSet& CategoriesWindow::categories() {
  return session_.sdata().recordSet(QStringLiteral("Main_Catagory"));
}

void CategoriesWindow::setEditable(bool editable) {
  grid_->setEditTriggers(editable
                             ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

void CategoriesWindow::showEvent(QShowEvent* event) {
  run([this] { categories().reopen(); }); // other workstations may have changed it
  edit_->setChecked(false);
  setEditable(false);
  grid_->setFocus();
  QWidget::showEvent(event);
}

void CategoriesWindow::closeEvent(QCloseEvent* event) {
  try {
    closeCategories(session_.sdata());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    event->ignore();
    return;
  }
  search_->clear();
  mode_.clear();
  QWidget::closeEvent(event);
}

void CategoriesWindow::pick() {
  try {
    categories().save();
    assignCategory(session_.sdata().items(), categories());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  Q_EMIT picked();
  close();
}

void CategoriesWindow::run(const std::function<void()>& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

} // namespace veltra::stock::ui
