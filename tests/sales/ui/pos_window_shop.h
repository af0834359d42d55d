#pragma once

#include "sales/ui/pos_entry_strip.h"
#include "sales/ui/pos_payment_group.h"
#include "sales/ui/pos_texts.h"
#include "sales/ui/pos_window.h"
#include "tests/sales/ui/sales_window_shop.h"

#include <QLabel>
#include <QPushButton>

namespace veltra::sales::ui {

// The sales window shop with `SalesScreenType` 1: "Sales" opens the point-of-sale screen. Two
// items with barcodes, "111" at 12.5 and "222" at 30, 20 of each in stock.
class PosWindowShop : public SalesWindowShop {
protected:
  void SetUp() override {
    SalesWindowShop::SetUp();
    setCompany(QStringLiteral("SalesScreenType"), 1);
    setCompany(QStringLiteral("POSName"), 7);
    addItem(1, QStringLiteral("111"), 12.5);
    addItem(2, QStringLiteral("222"), 30);
  }
  void addItem(int code, const QString& barcode, double price, bool quick = false) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Sales_Price", )"
            R"("Unit_Prince", "Production_item") VALUES (:c, :n, :b, 20, :p, 1, :q))"),
        {{QStringLiteral("c"), code},
         {QStringLiteral("n"), QStringLiteral("item %1").arg(code)},
         {QStringLiteral("b"), barcode},
         {QStringLiteral("p"), price},
         {QStringLiteral("q"), quick ? 1 : 0}});
  }

  // "Sales" from the tool bar, then the window made active as the user's click would.
  PosWindow* openPos() {
    mainWindow->setCommandsEnabled(true);
    mainWindow->toolBarAction(QStringLiteral("Sales"))->trigger();
    pos = registry.window<PosWindow>(pos_texts::caption);
    EXPECT_NE(pos, nullptr);
    if (!pos)
      return nullptr;
    EXPECT_TRUE(pos->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pos));
    QApplication::setActiveWindow(pos);
    EXPECT_TRUE(QTest::qWaitForWindowActive(pos));
    return pos;
  }
  void scan(const QString& barcode) {
    ASSERT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
    type(barcode, Qt::Key_Return);
  }
  double stock(int code) {
    return number(
        QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = %1)").arg(code));
  }
  double count(const char* table) {
    return number(QStringLiteral(R"(SELECT COUNT(*) FROM "%1")").arg(QLatin1String(table)));
  }
  QString shown(const char* name) {
    if (auto* label = pos->findChild<QLabel*>(QString::fromLatin1(name)))
      return label->text();
    return pos->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
  }

  PosWindow* pos = nullptr;
};

} // namespace veltra::sales::ui
