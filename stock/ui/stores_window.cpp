#include "stock/ui/stores_window.h"

#include "stock/transfer_messages.h"
#include "stock/transfer_record_sets.h"
#include "stock/ui/grids.h"

#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {

StoresWindow::StoresWindow(shell::Session& session, QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(messages::storesCaption);
  grid_ = makeGrid(storeRows(session.sdata()),
                   {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Code")},
                    {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("StoreName"), QStringLiteral("Store")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty")}},
                   this, QStringLiteral("grid"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  resize(560, 320);
}

void StoresWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(event);
}

} // namespace veltra::stock::ui
