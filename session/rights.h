#pragma once

#include <QString>

#include <span>

namespace veltra::shell {

// A user's right: a yes/no column of `Users`, shown in "User and Rights" as a check box of
// its group. A null column counts as not set.
struct RightBox {
  const char* group;   // "Sales", "Purchase", "Reports", "Stock", "File", "Cash"
  const char* column;  // the column of `Users`
  const char* caption; // the check box's caption
};

// Every right with a check box, group by group in the window's order.
std::span<const RightBox> rightBoxes();

// The rights the code tests by name.
namespace rights {
inline const QString sales = QStringLiteral("Sales");
inline const QString salesReturn = QStringLiteral("Sales_Return");
inline const QString salesEdit = QStringLiteral("sedit");
inline const QString salesReturnEdit = QStringLiteral("salesreturnedit");
inline const QString purchase = QStringLiteral("Purchase");
inline const QString purchaseReturn = QStringLiteral("Purchase_Return");
inline const QString purchaseEdit = QStringLiteral("pedit");
inline const QString transactionReports = QStringLiteral("transaction");
inline const QString purchaseReports = QStringLiteral("Reports_Purchase");
inline const QString salesReports = QStringLiteral("Reports_Sales");
inline const QString profit = QStringLiteral("profit");
inline const QString inventory = QStringLiteral("Enventory");
inline const QString categories = QStringLiteral("catagory");
inline const QString stock = QStringLiteral("stock");
inline const QString stockProgress = QStringLiteral("stockprogress");
inline const QString expireItems = QStringLiteral("expireitems");
inline const QString barcodeLabels = QStringLiteral("barcodelabels");
inline const QString purchasePrice = QStringLiteral("pprice");
inline const QString protectQtyEdit = QStringLiteral("qtyedit");
inline const QString customers = QStringLiteral("costumers");
inline const QString usersAdmin = QStringLiteral("UsersAdmin");
inline const QString suppliers = QStringLiteral("supliers");
inline const QString backup = QStringLiteral("backup");
inline const QString setup = QStringLiteral("setup");
inline const QString customerOpeningBalance = QStringLiteral("custedit");
inline const QString supplierOpeningBalance = QStringLiteral("supedit");
inline const QString cashPaid = QStringLiteral("cashpaid");
inline const QString cash = QStringLiteral("cash");
inline const QString cashAdjust = QStringLiteral("cashadjust");
inline const QString cashOther = QStringLiteral("cashother");
inline const QString cashTransfer = QStringLiteral("cashtransfer");
inline const QString cashDelete = QStringLiteral("cashdel");
} // namespace rights

} // namespace veltra::shell
