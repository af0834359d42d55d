/*
 * Edits one small list chosen by `Setup`: the record set named there, its columns, the field a new
 * row's name goes into, the delete question and an optional pick function. Showing reopens the
 * list, and closing saves it; when the save fails, the window stays open. In pick mode, pick()
 * saves, writes the current row into the current item and emits picked() before closing. A
 * successful close clears the mode, so pick mode lasts one opening.
 */
#include "stock/ui/list_grid_window.h"

#include "stock/look_up_lists.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::stock::ui {

ListGridWindow::ListGridWindow(shell::Session& session, Setup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), setup_(std::move(setup)) {
  setWindowTitle(setup_.caption);
  grid_ = makeGrid(list(), setup_.columns, this, QStringLiteral("grid"));
  // Editing starts only from the keyboard, which leaves double-click free for picking.
  grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  newName_ = new QLineEdit(this);
  newName_->setObjectName(QStringLiteral("newName"));
  auto* add = new QPushButton(QStringLiteral("&New"), this);
  auto* remove = new QPushButton(QStringLiteral("&Delete"), this);
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  for (QPushButton* pushed : {add, remove, exit})
    pushed->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(newName_, 1);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addLayout(buttons);
  resize(460, 380);

  connect(add, &QPushButton::clicked, this, &ListGridWindow::addRow);
  connect(newName_, &QLineEdit::returnPressed, this, &ListGridWindow::addRow);
  connect(remove, &QPushButton::clicked, this, [this] {
    try {
      deleteListRow(list(), setup_.deleteQuestion,
                    [this](const QString& q) { return veltra::ui::confirm(this, q); });
    } catch (const store::Error& error) {
      veltra::ui::showMessage(this, error.message());
    }
  });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  connect(grid_, &QTableView::doubleClicked, this, [this] {
    // Outside pick mode a double-click does nothing. Without a pick function, pick() returns at
    // once.
    if (mode_ == pickMode)
      pick();
  });
  const auto enter = [this] {
    // Enter that an open cell editor passed on has done its work there.
    if (QApplication::focusWidget() != grid_)
      return;
    // When there is no pick function, Enter edits the cell even in pick mode.
    if (mode_ == pickMode && setup_.pick)
      pick();
    else
      grid_->edit(grid_->currentIndex());
  };
  onKey(grid_, Qt::Key_Return, enter);
  onKey(grid_, Qt::Key_Enter, enter);
}

// The record set is looked up by name on every call.
store::RecordSet& ListGridWindow::list() { return session_.sdata().recordSet(setup_.recordSet); }

void ListGridWindow::showEvent(QShowEvent* event) {
  try {
    list().reopen(); // other workstations may have changed it
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  grid_->setFocus();
  QWidget::showEvent(event);
}

void ListGridWindow::closeEvent(QCloseEvent* event) {
  try {
    list().save();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    // Ignoring the event keeps the window open, so the unsaved edit is not lost.
    event->ignore();
    return;
  }
  mode_.clear();
  QWidget::closeEvent(event);
}

void ListGridWindow::addRow() {
  // A blank name adds nothing and sends focus back to the box. The name itself is passed
  // untrimmed.
  if (newName_->text().trimmed().isEmpty()) {
    newName_->setFocus();
    return;
  }
  try {
    addListRow(list(), setup_.nameField, newName_->text());
    newName_->clear();
    grid_->setFocus();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ListGridWindow::pick() {
  if (!setup_.pick)
    return;
  try {
    // A pending edit is saved before the pick reads the current row.
    list().save();
    setup_.pick(session_.sdata());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  // Emitted only after the pick has succeeded.
  Q_EMIT picked();
  close();
}

} // namespace veltra::stock::ui
