/*
 * Shows the shared "Areafile" record set in a one-column grid whose edit triggers follow the
 * editable flag. Every database step goes through run(), which turns a store::Error into a message
 * and reports failure. As a result, a failed save stops the close and a failed deletion check
 * stops the removal. The Insert and Ctrl+Delete keys are caught by an event filter on the grid.
 */
#include "accounts/ui/area_window.h"

#include "accounts/party_accounts.h"
#include "widgets/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::accounts {

AreaWindow::AreaWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      areas_(session.sdata().recordSet(QStringLiteral("Areafile"))) {
  setWindowTitle(QStringLiteral("Area File"));
  grid_ = new RecordGrid(
      areas_,
      {ui::RecordSetModel::Column{QStringLiteral("Areaname"), QStringLiteral("Area"), true}}, false,
      this);
  grid_->setObjectName(QStringLiteral("areas"));
  grid_->installEventFilter(this);
  connect(grid_, &RecordGrid::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });

  auto* edit = new QPushButton(QStringLiteral("Edit"), this);
  connect(edit, &QPushButton::clicked, this, [this] {
    setEditable(true);
    grid_->setFocus();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(edit);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  setEditable(false);
  resize(360, 420);
}

void AreaWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The record set is reloaded on each show, so rows changed while the window was hidden appear.
  run([this] { areas_.reopen(); });
  grid_->setFocus();
}

void AreaWindow::closeEvent(QCloseEvent* event) {
  // A pending edit is saved before closing. If that fails, the close is ignored and the window
  // stays open with the typed text.
  if (!run([this] {
        if (areas_.isEditing())
          areas_.save();
      })) {
    event->ignore();
    return;
  }
  setEditable(false);
  QWidget::closeEvent(event);
}

void AreaWindow::setEditable(bool editable) {
  editable_ = editable;
  // AnyKeyPressed lets typing on a cell start editing it. While the window is read-only, no
  // trigger opens an editor at all.
  grid_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

void AreaWindow::addArea() {
  // The new area is saved at once, empty, so that the grid holds its row for the name.
  if (!run([this] {
        areas_.insert();
        areas_.setValue(QStringLiteral("Areaname"), QString());
        areas_.save();
      }))
    return;
  const QModelIndex current = grid_->currentIndex();
  if (current.isValid())
    grid_->edit(current);
}

void AreaWindow::removeArea() {
  if (areas_.isEmpty())
    return;
  if (!ui::confirm(this, QStringLiteral("Delete the area \"%1\"?").arg(areas_.text(u"Areaname"))))
    return;
  run([this] {
    // When the check throws a store::Error, run() catches it and remove() is never reached.
    checkAreaMayBeDeleted(session_.sdata().markitingAdo(), areas_.value(u"ID"));
    areas_.remove();
  });
}

bool AreaWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && editable_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert) {
      addArea();
      return true;
    }
    // The modifiers must equal Control exactly, so Ctrl+Shift+Delete is not taken.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
      removeArea();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Only store::Error is caught; any other exception passes out of run().
bool AreaWindow::run(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
  return false;
}

} // namespace veltra::accounts
