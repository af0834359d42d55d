/*
 * Holds the main window's command table and the menu rules built around it. The table is made
 * once, on first use, and commands() and command() read that same vector. The tool bars, menu-only
 * items, items hidden at start and menu rights are fixed arrays, tied to the table by id or by
 * menu path. rightsTestedBy joins the two: it collects a command's own right and the right of
 * every rule whose path is a prefix of the command's menu path.
 */
#include "session/commands.h"

#include "session/rights.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace veltra::shell {

using namespace Qt::StringLiterals;

namespace {

// Short aliases that keep each table row on one line.
constexpr auto modeless = WindowMode::Modeless;
constexpr auto modal = WindowMode::Modal;

// The top menus, blanks included: they space the menu bar.
const QString file = u"File  "_s;
// Every path in this file reuses these constants rather than retyping the captions. A rule matches
// an item only when each string of its path is equal, trailing blanks included.
const QString stock = u"Stock   "_s;
const QString purchase = u"Purchase   "_s;
const QString sales = u"Sales   "_s;
const QString cash = u"Cash   "_s;
const QString reports = u"Reports    "_s;
const QString whatsApp = u"WhatsApp"_s;
const QString help = u"Help"_s;

// The fields of each row are, in order: id, menu path, tool-bar caption, right, window caption and
// mode; `none` fills any field that is absent. A three-string path such as {reports, "Stock", "All
// Stock"} puts the item in a submenu. DayBook's empty path leaves it on the tool bar only.
std::vector<Command> makeCommands() {
  using enum CommandId;
  const QString none;
  // clang-format off
  return {
      {Suppliers, {file, u"Suppliers"_s}, u"Suppliers"_s, rights::suppliers, u"Suppliers"_s, modeless},
      {Customers, {file, u"Customers"_s}, u"Customers"_s, rights::customers, u"Customers"_s, modeless},
      {Salesman, {file, u"Salesman"_s}, none, none, u"Salesman File"_s, modeless},
      {AreaFile, {file, u"Area File"_s}, none, none, u"Area File"_s, modeless},
      {ManufactureFile, {file, u"Manufacture File"_s}, none, none, u"Mantufacturer File"_s, modeless},
      {CurrencyFile, {file, u"Currency File"_s}, none, none, u"Currency File"_s, modeless},
      {Users, {file, u"Users"_s}, none, none, u"User and Rights"_s, modeless},
      {ExpensesFile, {file, u"Expenses File"_s}, none, none, u"Expenses File"_s, modal},
      {ExpensesEntry, {file, u"Expenses Entry"_s}, u"Expensess"_s, none, u"Expancess Details Entry"_s, modal},
      {StoresFile, {file, u"Stores File"_s}, none, none, u"Store File"_s, modal},
      {Backup, {file, u"Backup"_s}, none, rights::backup, u"Backup Setup"_s, modeless},
      {Setup, {file, u"Setup"_s}, none, rights::usersAdmin, u"Setup"_s, modeless},
      {Password, {file, u"Password"_s}, none, none, u"Password Change"_s, modeless},
      // The sign-in window belongs to the application; the main window asks for it.
      {Login, {file, u"Login"_s}, none, none, none, modeless},
      {ExitApplication, {file, u"Exit Application"_s}, u"Exit"_s, none, none, modeless},

      {Categories, {stock, u"Categories"_s}, none, none, u"Categories"_s, modeless},
      {Stock, {stock, u"Stock"_s}, u"Stock"_s, rights::stock, u"Stock"_s, modal},
      {Inventory, {stock, u"Inventory"_s}, none, rights::inventory, u"Enventory"_s, modeless},
      {TransferItems, {stock, u"Transfer Items"_s}, none, none, u"Transfer Stock"_s, modal},
      {ItemFlow, {stock, u"Item Flow"_s}, none, none, u"Item Flow"_s, modeless},
      {ItemSearch, {stock, u"Search"_s}, u"Stock Enquiry"_s, none, u"Item Search "_s, modeless},
      {ItemProfitProgress, {stock, u"Item Profit Progress"_s}, none, none, u"Items Profit "_s, modeless},
      {BarcodeLabels, {stock, u"Barcode Lables"_s}, u"Barcode Lables"_s, none, u"Barcode"_s, modeless},
      {ImportItemList, {stock, u"Import Item List"_s}, none, none, u"Customer Order Retrive"_s, modeless},
      {PriceUpdate, {stock, u"Price Update"_s}, none, none, u"Price Update"_s, modeless},

      {Purchasing, {purchase, u"Purchasing"_s}, u"Purchase"_s, rights::purchase, u"Purchasing Entry"_s, modeless},
      {PurchaseReturn, {purchase, u"Purchase Return"_s}, u"Purchase Return"_s, none, u"Purchase Return"_s, modeless},

      {Orders, {sales, u"Orders"_s}, u"Sales Order"_s, none, u"Customers Orders"_s, modeless},
      // The sales invoice window; with `SalesScreenType` 1 its preparation opens the point of
      // sale ("VeltraSoft-POS") instead.
      {Sales, {sales, u"Sales"_s}, u"Sales"_s, none, u"VeltraSoft"_s, modal},
      {CustomersBalance, {sales, u"Cutomers Balance"_s}, none, none, u"Customers Balancess"_s, modeless},
      {UpdateCustomersBalances, {sales, u"Upadte Cstomers Balanes"_s}, none, none, none, modeless},
      {SalesReturn, {sales, u"Sales Return"_s}, u"Sales Return"_s, none, u"Sales Return"_s, modeless},
      {PriceList, {sales, u"Price List"_s}, none, none, u"Price List"_s, modeless},
      {FullStatement, {sales, u"Full Statment"_s}, u"Full Statment"_s, none, u"Full Statment"_s, modeless},
      {UpdateProfit, {sales, u"Update Profit"_s}, none, none, u"Update Profit"_s, modeless},
      {UpdateTransactions, {sales, u"Update Transactions"_s}, none, none, none, modeless},

      {CashAccounts, {cash, u"Cash Accounts"_s}, none, none, u"Cash Accounts"_s, modeless},
      {CashTransaction, {cash, u"Cash Transaction"_s}, u"Cash Transaction"_s, none, u"Payments Entry"_s, modal},
      {RecoveryBySalesman, {cash, u"Recovery By Salesman"_s}, none, none, u"Recovery Entry"_s, modeless},
      {UserToUserTransfer, {cash, u"User to User Transfer"_s}, none, none, u"User to User Cash"_s, modeless},
      {CashDepositFromUser, {cash, u"Cash Deposit from User"_s}, none, none, u"Cash Deposit"_s, modeless},
      {CashAccountToUserCash, {cash, u"Cash Account to User Cash"_s}, none, none, u"Cash Account to User Cash"_s, modeless},
      {AccountToAccountTransfer, {cash, u"Account to Account Transfer"_s}, none, none, u"Cash Transfer"_s, modeless},

      // The three stock lists are report previews, which their preparation opens.
      {AllStock, {reports, u"Stock"_s, u"All Stock"_s}, none, none, none, modeless},
      {NonZeroQtyStock, {reports, u"Stock"_s, u"Non Zero Qty Stock"_s}, none, none, none, modeless},
      {NegativeQtyStock, {reports, u"Stock"_s, u"Nagative Qty Stock"_s}, none, none, none, modeless},
      {AllStockTransaction, {reports, u"Stock"_s, u"All Stock Transaction"_s}, none, none, u"Stock Report"_s, modeless},
      {LessQty, {reports, u"Stock"_s, u"Less Qty"_s}, none, none, u"LesQty"_s, modeless},
      {StockListWithPictures, {reports, u"Stock"_s, u"Stock List with Pcitures"_s}, none, none, u"Stock List with Pcitures"_s, modeless},
      {StoresReport, {reports, u"Stores Report"_s}, none, none, u"Stores_Reports"_s, modeless},
      {PurchaseReport, {reports, u"Purchase"_s, u"Purchase"_s}, none, none, u"Purchase Reports"_s, modeless},
      {PurchaseReturnReport, {reports, u"Purchase"_s, u"Return"_s}, none, none, u"Purcahse Return"_s, modeless},
      {PurchaseInvoiceReport, {reports, u"Purchase"_s, u"Invoice Report"_s}, none, none, u"Purchase Invoice Report Menu"_s, modal},
      {SalesReport, {reports, u"Sales"_s, u"Sales"_s}, u"Sales Report"_s, rights::salesReports, u"Sales Report Menu"_s, modeless},
      {SalesReturnReport, {reports, u"Sales"_s, u"Return"_s}, none, none, u"Sales Return Report Menu"_s, modeless},
      {SalesInvoiceReport, {reports, u"Sales"_s, u"Invoice Report"_s}, none, none, u"Sale Invoice Report"_s, modeless},
      {SalesByGraph, {reports, u"Sales"_s, u"Sales by Graph"_s}, none, none, u"Sales Graph"_s, modeless},
      {StockIssue, {reports, u"Stock Issu"_s}, none, none, u"Stock Issu Report"_s, modeless},
      {SupplierStatement, {reports, u"Transaction"_s, u"Suppliers"_s}, u"Sup. Statment"_s, none, u"Supplier Transaction Menu"_s, modeless},
      {CustomerStatement, {reports, u"Transaction"_s, u"Customers"_s}, u"Cust. Statment"_s, none, u"Customer Transaction Report Menu"_s, modeless},
      {CashStatement, {reports, u"Transaction"_s, u"Cash"_s}, u"Cash  Statment"_s, none, u"Cash Transection"_s, modeless},
      {CashAccountStatement, {reports, u"Transaction"_s, u"Cash Account"_s}, none, none, u"Cash Accounts Transaction Report"_s, modeless},
      {SalesmanReport, {reports, u"Salesman Report"_s}, u"Salesman"_s, none, u"Sales Man Report"_s, modeless},
      {TransferReports, {reports, u"Transfer Reports"_s}, none, none, u"Transfer Report Menu"_s, modal},
      {ExpensesReport, {reports, u"Expenses Report"_s}, none, none, u"Expanses Report Menu"_s, modeless},
      {ExpireItems, {reports, u"Expire Items"_s}, none, none, u"Menu Expire Items"_s, modeless},
      {Summary, {reports, u"Summary"_s}, none, none, u"Income & Expancess"_s, modal},
      {NormalPrinter, {reports, u"Set to Normal Printer"_s}, u"Normal Printer"_s, none, none, modeless},
      {ThermalPrinter, {reports, u"Set Printer to Termal Printer"_s}, u"Termal Printer"_s, none, none, modeless},

      {SendWhatsApp, {whatsApp, u"Send WhatsApp"_s}, none, none, u"Send WthasApp"_s, modeless},
      {About, {help, u"About"_s}, none, none, u"About"_s, modal},

      {DayBook, {}, u"Day Book"_s, none, u"Day Book"_s, modeless},
  };
  // clang-format on
}

const std::vector<Command>& table() {
  // A function-local static, made on the first call and kept for the program's life. The spans and
  // references handed out below therefore stay valid.
  static const std::vector<Command> commands = makeCommands();
  return commands;
}

// Documents and the day book on the first bar; parties, statements, reports and the printer
// mode on the second. Each fits a screen 1024 pixels wide.
constexpr CommandId kFirstToolBar[] = {
    CommandId::Sales,           CommandId::SalesReturn,    CommandId::Orders,
    CommandId::Purchasing,      CommandId::PurchaseReturn, CommandId::Stock,
    CommandId::ItemSearch,      CommandId::BarcodeLabels,  CommandId::ExpensesEntry,
    CommandId::CashTransaction, CommandId::DayBook,        CommandId::ExitApplication,
};
// The first bar has twelve buttons and this one has ten. toolBarCommands returns views of these
// arrays, so the array order is the button order.
constexpr CommandId kSecondToolBar[] = {
    CommandId::Customers,         CommandId::Suppliers,         CommandId::FullStatement,
    CommandId::CustomerStatement, CommandId::SupplierStatement, CommandId::CashStatement,
    CommandId::SalesReport,       CommandId::SalesmanReport,    CommandId::NormalPrinter,
    CommandId::ThermalPrinter,
};

} // namespace

std::span<const Command> commands() { return table(); }

const Command& command(CommandId id) {
  const auto& all = table();
  // A linear search by id that returns the first row with that id.
  const auto found =
      std::find_if(all.begin(), all.end(), [id](const Command& entry) { return entry.id == id; });
  // An id with no row raises std::out_of_range instead of giving a default row.
  if (found == all.end())
    throw std::out_of_range("unknown command");
  return *found;
}

// Only 0 and 1 name a bar. Any other number, negative ones included, gives an empty span, so a
// caller looping over it adds no buttons.
std::span<const CommandId> toolBarCommands(int toolBar) {
  if (toolBar == 0)
    return kFirstToolBar;
  if (toolBar == 1)
    return kSecondToolBar;
  return {};
}

std::span<const MenuOnlyItem> menuOnlyItems() {
  // The single "POS" item sits in the "Sales   " menu right after "Sales". It is also listed in
  // menuItemsHiddenAtStart, so it starts hidden.
  static const MenuOnlyItem items[] = {{{sales, u"POS"_s}, u"Sales"_s}};
  return items;
}

std::span<const QStringList> menuItemsHiddenAtStart() {
  // "Suppliers" is also governed by a Shows rule in menuRights, which decides at sign-in whether
  // it appears.
  static const QStringList items[] = {{file, u"Suppliers"_s}, {sales, u"POS"_s}};
  return items;
}

std::span<const MenuRight> menuRights() {
  // A Shows rule hides its item instead of disabling it; only the Suppliers and Summary rules use
  // it.
  constexpr auto enables = RightEffect::Enables;
  constexpr auto shows = RightEffect::Shows;
  // A rule's path may stop at a top menu ({cash}) or a submenu ({reports, "Sales"}), covering
  // everything below it. "Cash Transaction" is therefore covered twice by rights::cash: once by
  // its own rule and once through {cash}.
  static const MenuRight items[] = {
      {{sales, u"Sales"_s}, rights::sales, enables},
      {{sales, u"Sales Return"_s}, rights::salesReturn, enables},
      {{purchase, u"Purchasing"_s}, rights::purchase, enables},
      {{purchase, u"Purchase Return"_s}, rights::purchaseReturn, enables},
      {{reports, u"Purchase"_s}, rights::purchaseReports, enables},
      {{reports, u"Sales"_s}, rights::salesReports, enables},
      {{reports, u"Transaction"_s}, rights::transactionReports, enables},
      {{file, u"Suppliers"_s}, rights::suppliers, shows},
      {{file, u"Customers"_s}, rights::customers, enables},
      {{file, u"Users"_s}, rights::usersAdmin, enables},
      {{cash, u"Cash Transaction"_s}, rights::cash, enables},
      {{file, u"Backup"_s}, rights::backup, enables},
      {{file, u"Setup"_s}, rights::setup, enables},
      {{stock, u"Categories"_s}, rights::categories, enables},
      {{stock, u"Stock"_s}, rights::stock, enables},
      {{stock, u"Inventory"_s}, rights::inventory, enables},
      {{stock, u"Item Profit Progress"_s}, rights::stockProgress, enables},
      {{reports, u"Expire Items"_s}, rights::expireItems, enables},
      {{stock, u"Barcode Lables"_s}, rights::barcodeLabels, enables},
      {{cash}, rights::cash, enables},
      {{cash, u"Account to Account Transfer"_s}, rights::cashTransfer, enables},
      {{reports, u"Summary"_s}, rights::profit, shows},
  };
  return items;
}

// Example: AccountToAccountTransfer has no right of its own and the path {cash, "Account to
// Account Transfer"}. The rule {cash} adds rights::cash, then the item's own rule adds
// rights::cashTransfer, giving both in menuRights order. DayBook has an empty path and no right,
// so it gets an empty list, because no rule path is that short.
QStringList rightsTestedBy(const Command& entry) {
  QStringList tested;
  if (!entry.right.isEmpty())
    tested << entry.right;
  for (const MenuRight& rule : menuRights()) {
    // The size test must come first: QStringList::first(n) needs n no larger than the list, and &&
    // skips the call when the rule's path is longer. A rule path equal to the whole command path
    // also governs.
    const bool governsItem = rule.menuPath.size() <= entry.menuPath.size() &&
                             entry.menuPath.first(rule.menuPath.size()) == rule.menuPath;
    // A right already collected is not added again. For example, CashTransaction meets
    // rights::cash through both its item rule and the {cash} rule.
    if (governsItem && !tested.contains(rule.right))
      tested << rule.right;
  }
  return tested;
}

} // namespace veltra::shell
