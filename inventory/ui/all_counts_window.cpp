/*
 * Shows every line of every inventory count in a grid backed by the window's own record set over
 * "Enventorydetails", narrowed by the code box or the name box. Each edit of either box sets the
 * set's filter to the one allCountsCodeFilter or allCountsNameFilter builds from that box's text
 * alone, so the box edited last decides what is listed. The set is reopened each time the window
 * is shown.
 */
#include "inventory/ui/all_counts_window.h"

#include "inventory/inventory_count.h"
#include "inventory/ui/count_texts.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {

// The window owns this record set instead of using one of the data module's shared sets. The
// lambda captures the session by reference and asks it for the connection on each call, so the
// session must outlive the window.
AllCountsWindow::AllCountsWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lines_(std::make_unique<store::RecordSet>(
          [&session]() -> store::Connection& { return session.sdata().markitingAdo(); },
          QStringLiteral("Enventorydetails"))) {
  setWindowTitle(countTexts::allCountsCaption);
  setObjectName(QStringLiteral("allCountsWindow"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("codeBox"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("nameBox"));
  form->addRow(countTexts::itemCode, code_);
  form->addRow(countTexts::itemName, name_);
  layout->addLayout(form);
  grid_ = makeGrid(*lines_,
                   {{QStringLiteral("Enventorymain"), countTexts::countNumber},
                    {QStringLiteral("Sub_Catatory_id"), QStringLiteral("Item Code")},
                    {QStringLiteral("Description"), QStringLiteral("Item Name")},
                    {QStringLiteral("Main_Catagory_Name"), QStringLiteral("Category")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty")},
                    {QStringLiteral("Cost_Price"), QStringLiteral("Cost Price")},
                    {QStringLiteral("Sales_Price"), QStringLiteral("Sales Price")}},
                   this, QStringLiteral("allCountsGrid"));
  // Column 2 is "Description", the item name, which takes the spare width.
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  layout->addWidget(grid_, 1);
  auto* exit = new QPushButton(countTexts::closeSearch, this);
  exit->setObjectName(QStringLiteral("exitButton"));
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(exit);
  layout->addLayout(row);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  connect(code_, &QLineEdit::textChanged, this,
          [this](const QString& text) { filterBy(allCountsCodeFilter, text); });
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { filterBy(allCountsNameFilter, text); });
  resize(900, 560);
}

AllCountsWindow::~AllCountsWindow() = default;

// Catching store::Error here keeps a refused filter from leaving the textChanged slot as an
// exception; the user sees the message instead.
void AllCountsWindow::filterBy(QString (*filter)(const QString&), const QString& typed) {
  try {
    lines_->setFilter(filter(typed));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

// Reopened on every showing, not only the first, so counts saved while the window was hidden are
// listed.
void AllCountsWindow::showEvent(QShowEvent* event) {
  lines_->reopen();
  QWidget::showEvent(event);
}

} // namespace veltra::stock::ui
