/*
 * Lists every purchase invoice in a top-level window through its own record set on Purchase_Main,
 * apart from the screen's header set, so searching and sorting here leave the screen's row alone.
 * Typing filters by purchaseListFilter. A header click sorts by that column's field and bolds its
 * title. Showing the window reopens the set with the current search text; closing it closes the
 * set and clears the mode. choose reads the row's Purchase_Main_Id and either hands it to the
 * callback or makes it the screen's invoice.
 */
#include "purchasing/ui/purchase_list_window.h"

#include "purchasing/purchase_entry.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QFont>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {

// The grid's rows as the record set gives them, with one column title in bold.
class BoldTitleModel : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Both the old and the new section are refreshed so the view repaints them; −1 is skipped.
  // Moving the bold from 2 to 5 refreshes sections 2 and 5.
  void setBoldSection(int section) {
    const int previous = bold_;
    bold_ = section;
    for (int changed : {previous, section})
      if (changed >= 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, changed, changed);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role == Qt::FontRole && orientation == Qt::Horizontal && section == bold_) {
      QFont font;
      font.setBold(true);
      return font;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

private:
  int bold_ = -1;
};

PurchaseListWindow::PurchaseListWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(purchaseTexts::listCaption);
  setObjectName(QStringLiteral("purchaseListWindow"));
  store::DataModule& sdata = session.sdata();
  // The connection lambda captures the data module by reference, so the module must outlive this
  // window.
  invoices_ = std::make_unique<store::RecordSet>(
      [&sdata]() -> store::Connection& { return sdata.markitingAdo(); },
      QStringLiteral("Purchase_Main"));
  auto* layout = new QVBoxLayout(this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("supplierNameSearch"));
  layout->addWidget(search_);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("purchaseList"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->installEventFilter(this);
  auto* rows = new veltra::ui::RecordSetModel(
      *invoices_,
      {{QStringLiteral("Purchase_Main_Id"), QStringLiteral("Ref No")},
       {QStringLiteral("Date"), QStringLiteral("Date")},
       {QStringLiteral("Suplier_Name"), QStringLiteral("Supplier Name")},
       {QStringLiteral("invoiceno"), QStringLiteral("Sup Inv #")},
       {QStringLiteral("Descripton"), QStringLiteral("Remarks")},
       {QStringLiteral("Total_Amount"), QStringLiteral("Total Amount")},
       {QStringLiteral("discount"), QStringLiteral("Discount")},
       {QStringLiteral("Net_Amount"), QStringLiteral("Net Amount")},
       {QStringLiteral("paid"), QStringLiteral("Paid")},
       {QStringLiteral("outstanding"), QStringLiteral("Outstanding")}},
      grid_);
  titles_ = new BoldTitleModel(grid_);
  titles_->setSourceModel(rows);
  grid_->setModel(titles_);
  veltra::ui::readBeyondTheHeldRows(grid_, rows);
  // Section 2 is Supplier Name.
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  layout->addWidget(grid_);
  connect(search_, &QLineEdit::textChanged, this, &PurchaseListWindow::search);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &PurchaseListWindow::sortBy);
  connect(grid_, &QTableView::doubleClicked, this, &PurchaseListWindow::choose);
  resize(900, 500);
}

PurchaseListWindow::~PurchaseListWindow() = default;

void PurchaseListWindow::showEvent(QShowEvent* event) {
  try {
    // The filter is set before the reopen, so the rows are read already filtered by the text left
    // in the search box.
    invoices_->setFilter(purchaseListFilter(search_->text()));
    invoices_->reopen();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  QWidget::showEvent(event);
  search_->setFocus();
}

void PurchaseListWindow::closeEvent(QCloseEvent* event) {
  invoices_->close();
  // Clearing the mode on close makes the next opening an ordinary purchase list unless setMode is
  // called again.
  mode_.clear();
  chosen_ = {};
  QWidget::closeEvent(event);
}

void PurchaseListWindow::search(const QString& text) {
  try {
    invoices_->setFilter(purchaseListFilter(text));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PurchaseListWindow::sortBy(int column) {
  // The proxy keeps the columns in order, so a clicked section indexes the model's column list
  // directly; the title is bolded only once setSort has succeeded.
  auto* rows = static_cast<veltra::ui::RecordSetModel*>(titles_->sourceModel());
  try {
    invoices_->setSort(rows->columns().at(column).field);
    titles_->setBoldSection(column);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PurchaseListWindow::choose() {
  const QModelIndex at = grid_->currentIndex();
  if (!at.isValid())
    return;
  auto* rows = static_cast<veltra::ui::RecordSetModel*>(titles_->sourceModel());
  const int invoice = rows->value(at.row(), QStringLiteral("Purchase_Main_Id")).toInt();
  if (!mode_.isEmpty()) {
    // The callback is copied before close(), because closeEvent empties chosen_ and calling it
    // afterwards would call an empty std::function.
    const std::function<void(int)> chosen = chosen_;
    close();
    chosen(invoice);
    return;
  }
  try {
    // When the move fails, the message is shown and the list stays open.
    goToPurchase(session_, invoice);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  close();
}

bool PurchaseListWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the grid chooses the current row instead of the view's own handling.
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      choose();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::stock::ui
