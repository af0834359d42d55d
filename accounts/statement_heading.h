#pragma once

#include "reports/report_blocks.h"
#include "reports/report_data.h"
#include "reports/report_layout.h"
#include "store/data_module.h"

#include <QDate>

namespace veltra::accounts {

// The data set of the company row every statement heads with.
inline const QString kCompanyRow = QStringLiteral("company");

// The company heading of a statement: logo, name, address, phone and e-mail, the statement's
// title under them, and the print date and time at the right. Returns the height it takes.
double addCompanyHeading(std::vector<reports::ReportElement>& elements, double width,
                         const QString& title);

// The company row, for the data of a statement.
void addCompanyRow(store::DataModule& sdata, reports::ReportData& data);

// A list column of a statement: a field as it stands (left) or through a mask (right).
reports::Column textColumn(const char* caption, const char* field, double width);
reports::Column amountColumn(const char* caption, const char* field, double width,
                             const QString& mask);
// Gives the column at `stretched` the page width the others leave.
void stretchToWidth(std::vector<reports::Column>& columns, size_t stretched, double width);

// A date as statements print it: dd/MM/yyyy.
QString printedDate(const QDate& date);

} // namespace veltra::accounts
