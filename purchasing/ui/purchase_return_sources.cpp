/*
 * Shows the purchase invoices a return can copy lines from, over two record sets of its own on the
 * invoice and invoice line tables. The line set is linked to the invoice set by the invoice id, so
 * the line grid follows the invoice grid's current row. Typing in the name box refilters the
 * invoices, and Enter in the number box locates an invoice within that filter. Enter or a
 * double-click on a line emits lineChosen, and the owner then reads line(). reload() re-applies
 * the search, reopens the invoices and opens the lines on first use.
 */
#include "purchasing/ui/purchase_return_sources.h"

#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_return_messages.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace veltra::stock::ui {

namespace {

// Runs a command on the lists, showing a database error instead of letting it escape.
template <typename F> void shown(QWidget* parent, F&& command) {
  // Only store::Error is caught; whatever the command changed before throwing stays changed.
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(parent, error.message());
  }
}

} // namespace

PurchaseReturnSources::PurchaseReturnSources(shell::Session& session, QWidget* parent)
    : QWidget(parent) {
  store::DataModule& sdata = session.sdata();
  // The lambda reaches the data module by reference, so the session's data module must outlive
  // both sets.
  const auto connection = [&sdata]() -> store::Connection& { return sdata.markitingAdo(); };
  invoices_ = std::make_unique<store::RecordSet>(connection, QStringLiteral("Purchase_Main"));
  invoices_->setSort(QStringLiteral("Purchase_Main_Id"));
  lines_ = std::make_unique<store::RecordSet>(connection, QStringLiteral("Purchase_Detial"));
  // The invoice's Purchase_Main_Id is matched to the line's Purchase_Main_ID, so moving to another
  // invoice changes which lines show.
  lines_->setMasterLink(invoices_.get(), QStringLiteral("Purchase_Main_Id"),
                        QStringLiteral("Purchase_Main_ID"));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("invoiceSupplierSearch"));
  search_->setPlaceholderText(QStringLiteral("Name"));
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("invoiceNumberBox"));
  number_->setPlaceholderText(QStringLiteral("P Id"));
  // The filter lets Enter in the number box run findNumber instead of reaching the line edit.
  number_->installEventFilter(this);
  layout->addWidget(search_, 0, 0);
  layout->addWidget(number_, 0, 1);
  invoiceGrid_ = makeGrid(*invoices_,
                          {{QStringLiteral("Purchase_Main_Id"), QStringLiteral("P Id")},
                           {QStringLiteral("Date"), QStringLiteral("Date")},
                           {QStringLiteral("Suplier_Name"), QStringLiteral("Name")}},
                          this, QStringLiteral("invoiceGrid"));
  invoiceGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(invoiceGrid_, 1, 0, 1, 2);
  lineGrid_ = makeGrid(*lines_,
                       {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                        {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
                        {QStringLiteral("Qty"), QStringLiteral("Qty")}},
                       this, QStringLiteral("invoiceLineGrid"));
  lineGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lineGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The filter lets Enter on the line grid act like a double-click.
  lineGrid_->installEventFilter(this);
  layout->addWidget(lineGrid_, 2, 0, 1, 2);
  connect(search_, &QLineEdit::textChanged, this, &PurchaseReturnSources::search);
  connect(lineGrid_, &QTableView::doubleClicked, this, &PurchaseReturnSources::lineChosen);
}

PurchaseReturnSources::~PurchaseReturnSources() = default;

void PurchaseReturnSources::reload() {
  shown(this, [this] {
    // The filter is rebuilt from the box's current text, so a reload keeps the search the user
    // typed.
    invoices_->setFilter(purchaseListFilter(search_->text()));
    invoices_->reopen();
    // The lines are opened only once; after that the master link keeps them in step with the
    // invoices.
    if (!lines_->isOpen())
      lines_->open();
  });
}

void PurchaseReturnSources::search(const QString& text) {
  // Only the filter is set here; no reopen is needed for a new search text.
  shown(this, [&] { invoices_->setFilter(purchaseListFilter(text)); });
}

void PurchaseReturnSources::findNumber() {
  bool whole = false;
  // Example: " 42 " trims to 42 with whole true, while "" or "42a" leaves whole false, so no
  // locate runs and the not-found message shows.
  const int invoice = number_->text().trimmed().toInt(&whole);
  bool found = false;
  // Found among the invoices the name search shows, as the list is.
  shown(this,
        [&] { found = whole && invoices_->locate(QStringLiteral("Purchase_Main_Id"), invoice); });
  // A database error during locate shows its own message and then this one too, because found
  // stays false.
  if (!found)
    veltra::ui::showMessage(this, returnMessages::invoiceNotFound);
}

bool PurchaseReturnSources::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == number_) {
        findNumber();
        return true;
      }
      if (watched == lineGrid_) {
        // The owner cannot tell an Enter from a double-click; both read the current line.
        Q_EMIT lineChosen();
        return true;
      }
    }
  }
  // Any other key, and Enter on other watched objects, takes the normal route.
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::stock::ui
