#include "stock/ui/stores_window.h"

#include "stock/store_file.h"
#include "stock/store_file_messages.h"
#include "stock/store_record_sets.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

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

void showItemInStores(veltra::ui::WindowRegistry& registry, shell::Session& session, int item) {
  store::RecordSet& rows = storeRows(session.sdata());
  try {
    if (!rows.isOpen())
      rows.open();
    rows.setFilter(itemInStoresFilter(item));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(registry.window(messages::storesCaption), error.message());
    return;
  }
  registry.show(messages::storesCaption, veltra::ui::WindowRegistry::Mode::Modeless);
}

} // namespace veltra::stock::ui
