/*
 * Implements the list grid. The view owns a RecordSetModel, and a reentrancy flag keeps the view's
 * current row and the record set's current row in step. A title click becomes a sort of the record
 * set itself: the column and order are stored, the set is sorted, and the grid returns to the
 * current row. Enter and double-click both emit chosen. Refusals from the model and failed moves
 * are re-emitted as refused.
 */
#include "widgets/record_grid.h"

#include "widgets/refused_cell.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace veltra::accounts {

RecordGrid::RecordGrid(store::RecordSet& rows, QList<ui::RecordSetModel::Column> columns,
                       bool titleSorting, QWidget* parent)
    : QTableView(parent), rows_(rows),
      model_(new ui::RecordSetModel(rows, std::move(columns), this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid instead of moving between cells.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(titleSorting);
  horizontalHeader()->setSortIndicatorShown(titleSorting);
  // Column -1 shows no indicator until a sort is chosen.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Every title readable in full.
  for (int column = 0; column < model_->columnCount(); ++column) {
    // Each column is its title's width plus 28 pixels, or the header's default width when that is
    // larger.
    const int titleWidth =
        horizontalHeader()->fontMetrics().horizontalAdvance(model_->columns().at(column).caption) +
        28;
    setColumnWidth(column, std::max(horizontalHeader()->defaultSectionSize(), titleWidth));
  }
  if (titleSorting)
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &RecordGrid::titleClicked);
  connect(this, &QTableView::doubleClicked, this, &RecordGrid::chosen);
  connect(model_, &ui::RecordSetModel::valueRefused, this, &RecordGrid::refused);

  // The grid and the record set stay on one row, both ways.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // following_ stops the echo: showCurrent sets the view's index while it is set, and
            // that change must not move the record set again.
            if (following_ || !current.isValid())
              return;
            following_ = true;
            try {
              model_->makeCurrent(current.row());
            } catch (const store::Error& error) {
              Q_EMIT refused(error.message());
            }
            following_ = false;
          });
  connect(&rows_, &store::RecordSet::currentChanged, this, &RecordGrid::showCurrent);
  // Queued, so the view has taken in the reset before it is moved to the current row.
  connect(model_, &QAbstractItemModel::modelReset, this, &RecordGrid::showCurrent,
          Qt::QueuedConnection);
  ui::readBeyondTheHeldRows(this, model_);
  ui::keepCursorOnRefusedCell(this, model_);
}

void RecordGrid::sortBy(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  horizontalHeader()->setSortIndicator(column, order);
  try {
    // Column -1 passes an empty field to setSort. A refused sort is reported, and the grid still
    // returns to the current row.
    rows_.setSort(column < 0 ? QString() : model_->columns().at(column).field, order);
  } catch (const store::Error& error) {
    Q_EMIT refused(error.message());
  }
  showCurrent();
}

void RecordGrid::titleClicked(int column) {
  // A click on the column sorted ascending turns it descending; every other click, including one
  // on a descending column, sorts ascending.
  const bool again = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder;
  sortBy(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void RecordGrid::showCurrent() {
  if (following_)
    return;
  following_ = true;
  const int row = model_->currentRow();
  const QModelIndex shown =
      row >= 0 ? model_->index(row, std::max(0, currentIndex().column())) : QModelIndex();
  // Acts only when the grid sits on another row; the grid's current column is kept.
  if (shown.isValid() && currentIndex().row() != shown.row()) {
    doItemsLayout(); // laid out for the rows held now: a stale bottom would read on
    setCurrentIndex(shown);
    scrollTo(shown);
  }
  following_ = false;
}

void RecordGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Q_EMIT chosen();
    return;
  }
  QTableView::keyPressEvent(event);
}

} // namespace veltra::accounts
