/*
 * Shows the day book of a period. refresh collects the checked sections, fills a work table on the
 * marketing connection with fillDayBook, and then showRows reads that table back into the model,
 * filtered by the description and number boxes. Typing in either box only re-reads the table, so
 * searching never rebuilds it. Printing builds its own report from the period. Closing empties the
 * work table and clears the grid. Every store call goes through runGuarded.
 */
#include "accounts/ui/day_book_window.h"

#include "accounts/statement_work_table.h"
#include "widgets/guarded_command.h"
#include "widgets/report_preview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

// This order sets the checkboxes from left to right and the order in which sections are passed to
// fillDayBook.
constexpr DayBookSection kSections[] = {DayBookSection::Purchase, DayBookSection::PurchaseReturn,
                                        DayBookSection::Sales,    DayBookSection::SalesReturn,
                                        DayBookSection::Cash,     DayBookSection::Expenses};

} // namespace

DayBookWindow::DayBookWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(caption);
  period_ = new PeriodFields(this);
  auto* sectionsRow = new QHBoxLayout;
  for (DayBookSection section : kSections) {
    auto* box = new QCheckBox(dayBookCaption(section), this);
    // Only Sales and Cash start checked.
    box->setChecked(section == DayBookSection::Sales || section == DayBookSection::Cash);
    // Every section in kSections gets a box here, so sections_.at never meets a missing key for
    // these sections.
    sections_[section] = box;
    sectionsRow->addWidget(box);
  }
  sectionsRow->addStretch(1);
  auto* refreshButton = new QPushButton(QStringLiteral("Refresh"), this);
  connect(refreshButton, &QPushButton::clicked, this, &DayBookWindow::refresh);

  descriptionSearch_ = new QLineEdit(this);
  descriptionSearch_->setObjectName(QStringLiteral("descriptionSearch"));
  descriptionSearch_->setPlaceholderText(QStringLiteral("Description"));
  numberSearch_ = new QLineEdit(this);
  numberSearch_->setObjectName(QStringLiteral("numberSearch"));
  numberSearch_->setPlaceholderText(QStringLiteral("Number"));
  connect(descriptionSearch_, &QLineEdit::textChanged, this, &DayBookWindow::showRows);
  connect(numberSearch_, &QLineEdit::textChanged, this, &DayBookWindow::showRows);

  model_ = new WorkRowsModel({{QStringLiteral("Date"), QStringLiteral("col1")},
                              {QStringLiteral("Description"), QStringLiteral("col2")},
                              {QStringLiteral("Number"), QStringLiteral("col3")},
                              {QStringLiteral("Cash"), QStringLiteral("col4"), true},
                              {QStringLiteral("Credit"), QStringLiteral("col5"), true},
                              {QStringLiteral("Total"), QStringLiteral("col6"), true},
                              {QStringLiteral("Type"), QStringLiteral("col7")}},
                             true, this);
  grid_ = workRowsGrid(model_, this);

  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  auto* thermalButton = new QPushButton(QStringLiteral("Printer on Termal Printer"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(printButton, &QPushButton::clicked, this, [this] { print(false); });
  connect(thermalButton, &QPushButton::clicked, this, [this] { print(true); });
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

  auto* top = new QHBoxLayout;
  top->addWidget(period_);
  top->addWidget(refreshButton);
  auto* searches = new QHBoxLayout;
  searches->addWidget(descriptionSearch_, 2);
  searches->addWidget(numberSearch_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(sectionsRow);
  layout->addLayout(searches);
  layout->addWidget(grid_, 1);
  layout->addLayout(commandRow({printButton, thermalButton}, exitButton));
  resize(1000, 640);
}

// The table is rebuilt on every show, so reopening the window reflects documents added meanwhile.
void DayBookWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void DayBookWindow::closeEvent(QCloseEvent* event) {
  // The work table is emptied on close, and the grid is given empty rows so it holds nothing stale
  // until the next refresh.
  runGuarded(this, [this] { workTable::empty(session_.sdata().markitingAdo()); });
  model_->setRows({{}, {}});
  QWidget::closeEvent(event);
}

void DayBookWindow::refresh() {
  std::vector<DayBookSection> chosen;
  for (DayBookSection section : kSections)
    if (sections_.at(section)->isChecked())
      chosen.push_back(section);
  // showRows runs even if the fill failed, and then shows whatever the work table holds.
  runGuarded(this,
             [&] { fillDayBook(session_.sdata().markitingAdo(), period_->period(), chosen); });
  showRows();
}

void DayBookWindow::showRows() {
  runGuarded(this, [this] {
    // Both search texts go to the work-table query. With both boxes empty, every row is shown.
    model_->setRows(workTable::rows(session_.sdata().markitingAdo(), descriptionSearch_->text(),
                                    numberSearch_->text()));
  });
}

void DayBookWindow::print(bool thermal) {
  runGuarded(this, [&] {
    // The report is built from the period and the thermal flag alone. The section boxes and the
    // search texts do not reach it.
    const StatementReport report = dayBookReport(session_.sdata(), period_->period(), thermal);
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

} // namespace veltra::accounts
