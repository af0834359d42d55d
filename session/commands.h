#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace veltra::shell {

// The texts the main window's commands show.
namespace commandMessages {
inline const QString transactionUpdated = QStringLiteral("Transaction updated");
} // namespace commandMessages

// Every command of the main window's menus and tool bars.
enum class CommandId {
  // "File  "
  Suppliers,
  Customers,
  Salesman,
  AreaFile,
  ManufactureFile,
  CurrencyFile,
  Users,
  ExpensesFile,
  ExpensesEntry,
  StoresFile,
  Backup,
  Setup,
  Password,
  Login,
  ExitApplication,
  // "Stock   "
  Categories,
  Stock,
  Inventory,
  TransferItems,
  ItemFlow,
  ItemSearch,
  ItemProfitProgress,
  BarcodeLabels,
  ImportItemList,
  PriceUpdate,
  // "Purchase   "
  Purchasing,
  PurchaseReturn,
  // "Sales   "
  Orders,
  Sales,
  CustomersBalance,
  UpdateCustomersBalances,
  SalesReturn,
  PriceList,
  FullStatement,
  UpdateProfit,
  UpdateTransactions,
  // "Cash   "
  CashAccounts,
  CashTransaction,
  RecoveryBySalesman,
  UserToUserTransfer,
  CashDepositFromUser,
  CashAccountToUserCash,
  AccountToAccountTransfer,
  // "Reports    "
  AllStock,
  NonZeroQtyStock,
  NegativeQtyStock,
  AllStockTransaction,
  LessQty,
  StockListWithPictures,
  StoresReport,
  PurchaseReport,
  PurchaseReturnReport,
  PurchaseInvoiceReport,
  SalesReport,
  SalesReturnReport,
  SalesInvoiceReport,
  SalesByGraph,
  StockIssue,
  SupplierStatement,
  CustomerStatement,
  CashStatement,
  CashAccountStatement,
  SalesmanReport,
  TransferReports,
  ExpensesReport,
  ExpireItems,
  Summary,
  NormalPrinter,
  ThermalPrinter,
  // "WhatsApp", "Help"
  SendWhatsApp,
  About,
  // tool bar only
  DayBook,
};

enum class WindowMode { Modeless, Modal };

// One command: where the user finds it, the right its handler tests and the window it opens.
// Captions are the system's own, blanks and spelling included.
struct Command {
  CommandId id;
  QStringList menuPath;   // top menu first; empty for a tool-bar-only command
  QString toolBarCaption; // empty when no tool-bar button runs it
  QString right;          // the `Users` column tested when it runs; empty when none
  QString window;         // the caption of the window it opens; empty when it opens none
  WindowMode mode;
};

// The commands in menu order; the menu tree is built from this order.
std::span<const Command> commands();
const Command& command(CommandId id);

// The buttons of the two tool bars (0 and 1), in order.
std::span<const CommandId> toolBarCommands(int toolBar);

// A menu item that runs no command of the table.
struct MenuOnlyItem {
  QStringList menuPath;
  QString after; // the caption of the item it follows in its menu
};
std::span<const MenuOnlyItem> menuOnlyItems();

// Menu items hidden until the sign-in shows them.
std::span<const QStringList> menuItemsHiddenAtStart();

// How a right sets a menu item at sign-in: enabled or shown when set, else disabled or hidden.
enum class RightEffect { Enables, Shows };
struct MenuRight {
  QStringList menuPath; // an item, a submenu or a top menu
  QString right;
  RightEffect effect;
};
// In the order the sign-in applies them.
std::span<const MenuRight> menuRights();

// The rights a command tests when it runs: its own and every right that enables or shows its
// menu item or a menu above it, so that a tool-bar button is no way around a disabled item.
QStringList rightsTestedBy(const Command& entry);

} // namespace veltra::shell
