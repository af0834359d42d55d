/*
 * Shows the sales graph window and registers it. The constructor lays out the Sales/Profit choice,
 * a year box limited to 1900–9999, and a chart view. Refresh, or Enter in the year box, calls
 * refresh. refresh asks buildSalesGraph for one amount per month and rebuilds the chart's series
 * and axes from scratch. Nothing is drawn until refresh first runs.
 */
#include "sales/ui/sales_graph_window.h"

#include "sales/sales_graph.h"
#include "widgets/messages.h"
#include "widgets/window_registry.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace veltra::reports::ui {

SalesGraphWindow::SalesGraphWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(QStringLiteral("Sales Graph"));
  auto* by = new QGroupBox(QStringLiteral("Ghrap by"), this);
  sales_ = new QRadioButton(QStringLiteral("Sales"), by);
  profit_ = new QRadioButton(QStringLiteral("Profit"), by);
  sales_->setChecked(true);
  auto* byRow = new QHBoxLayout(by);
  byRow->addWidget(sales_);
  byRow->addWidget(profit_);
  year_ = new QLineEdit(QString::number(QDate::currentDate().year()), this);
  year_->setObjectName(QStringLiteral("year"));
  // QIntValidator accepts partial input while typing, so refresh still checks that the text parses
  // as a number.
  year_->setValidator(new QIntValidator(1900, 9999, year_));
  year_->setMaximumWidth(80);
  auto* refreshButton = new QPushButton(QStringLiteral("Refresh"), this);
  connect(refreshButton, &QPushButton::clicked, this, &SalesGraphWindow::refresh);
  connect(year_, &QLineEdit::returnPressed, this, &SalesGraphWindow::refresh);

  // The chart is created without a parent; the QChartView built next takes ownership of it.
  chart_ = new QChart;
  chart_->legend()->hide();
  auto* view = new QChartView(chart_, this);
  view->setRenderHint(QPainter::Antialiasing);

  auto* top = new QHBoxLayout;
  top->addWidget(by);
  top->addWidget(new QLabel(QStringLiteral("Year"), this));
  top->addWidget(year_);
  top->addWidget(refreshButton);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view, 1);
  resize(900, 560);
}

void SalesGraphWindow::refresh() {
  bool number = false;
  const int year = year_->text().toInt(&number);
  // An empty or non-numeric year leaves the previous chart as it was.
  if (!number)
    return;
  const GraphBy by = profit_->isChecked() ? GraphBy::Profit : GraphBy::Sales;
  try {
    // The data is fetched before anything is removed, so a store error leaves the old chart on
    // screen.
    const std::vector<double> months = buildSalesGraph(session_.sdata(), year, by);
    // The old series and axes are removed so that repeated refreshes don't stack bars or axes.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes())
      chart_->removeAxis(axis);
    auto* bars = new QBarSet(QString());
    QStringList monthNumbers;
    // The labels are 1-based month numbers: months[0] is labelled 1 and months[11] is labelled 12.
    for (size_t month = 0; month < months.size(); ++month) {
      *bars << months[month];
      monthNumbers << QString::number(month + 1);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    chart_->addSeries(series);
    auto* months12 = new QBarCategoryAxis;
    months12->append(monthNumbers);
    chart_->addAxis(months12, Qt::AlignBottom);
    // Attaching the series to both axes ties the bar positions to the month labels and the bar
    // heights to the amounts.
    series->attachAxis(months12);
    auto* amounts = new QValueAxis;
    chart_->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    chart_->setTitle(salesGraphTitle(year, by));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

// The factory captures the session by reference, so the session must outlive every window the
// registry creates.
void registerReportWindows(veltra::ui::WindowRegistry& registry, shell::Session& session) {
  registry.add(QStringLiteral("Sales Graph"),
               [&session](QWidget* main) { return new SalesGraphWindow(session, main); });
}

} // namespace veltra::reports::ui
