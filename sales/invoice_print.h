#pragma once

#include "reports/printable.h"
#include "sales/invoice_layouts.h"

#include "store/data_module.h"

#include <optional>

namespace veltra::sales {

// A saved invoice ready to print: its layout and what fills it.
using InvoiceReport = reports::Printable;

// The company's invoice layout (`SalesInvoiceType`); none for a value outside 1 to 6, which
// prints nothing.
std::optional<InvoiceLayout> companyInvoiceLayout(store::DataModule& sdata);

// The point-of-sale receipt: the roll on the receipt printer, or the A5 invoice on the report
// printer when `pos_invoice` is set.
InvoiceLayout pointOfSaleLayout(store::DataModule& sdata);

// Reads the invoice, its lines (by category where the layout groups or orders by it, as
// entered otherwise) and the company row, and puts the net amount in words.
// `posLabel`: the point-of-sale label a receipt shows; empty elsewhere.
InvoiceReport invoiceReport(store::DataModule& sdata, int invoice, InvoiceLayout layout,
                            const QString& posLabel = {});

// The invoice's lines with the item's current name and location (`invoice_data::itemName`,
// `itemLocation`), by category or as entered.
store::QueryResult invoiceLines(store::DataModule& sdata, int invoice, bool byCategory);

// "Sales Invoice # N.pdf" in the folder.
QString invoicePdfPath(const QString& folder, int invoice);

} // namespace veltra::sales
