#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace veltra::stock {

// The mode words a screen writes into the item search window before opening it.
namespace itemSearchModes {
inline const QString itemsWindow;                               // empty: the Items window
inline const QString barcodeLabels = QStringLiteral("barcode"); // the Barcode window
inline const QString pointOfSale = QStringLiteral("pos");
inline const QString salesInvoice = QStringLiteral("SAL");
inline const QString purchaseInvoice = QStringLiteral("PUR");
inline const QString orderLine = QStringLiteral("Orders");
inline const QString newOrderLine = QStringLiteral("Ord");
inline const QString transferLine = QStringLiteral("TRA");
inline const QString itemFlow = QStringLiteral("itemflow");
inline const QString items = QStringLiteral("stock");
inline const QString mainItem = QStringLiteral("stock_mainitem");
inline const QString stockReport = QStringLiteral("stock_rep");
} // namespace itemSearchModes

// The mode of the item search window and what each mode does with the chosen item, which
// "Select" has made the current row of the shared item list. The screen that receives the
// item adds its mode's action, so a mode whose screen is not there hands nothing over.
class ItemPicker {
public:
  using Action = std::function<void()>;

  void setAction(const QString& mode, Action action) { actions_[mode] = std::move(action); }
  bool hasAction(const QString& mode) const { return actions_.count(mode) > 0; }

  void setMode(const QString& mode) { mode_ = mode; }
  const QString& mode() const { return mode_; }

  // Clears the mode, then runs its action; false when the mode has none.
  bool choose() {
    const QString mode = std::exchange(mode_, QString());
    const auto action = actions_.find(mode);
    if (action == actions_.end())
      return false;
    action->second();
    return true;
  }

private:
  QString mode_;
  std::map<QString, Action> actions_;
};

} // namespace veltra::stock
