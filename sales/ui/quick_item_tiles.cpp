/*
 * Builds the quick-item tiles. The constructor sizes a scroll area around a grid panel, and reload
 * replaces the tiles with one button per row of the Stock query, laid out two to a row. A click on
 * a tile emits itemChosen with its code, and Return or Enter on a focused tile clicks it, so the
 * keyboard and the mouse take the same path. focusFirst does nothing until reload has made at
 * least one tile.
 */
#include "sales/ui/quick_item_tiles.h"

#include "widgets/keyboard.h"

#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>

namespace veltra::sales::ui {

namespace {

constexpr int kColumns = 2;
constexpr int kRowsShown = 6;
constexpr QSize kTileSize(120, 96);

} // namespace

QuickItemTiles::QuickItemTiles(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("quickItemTiles"));
  panel_ = new QWidget(this);
  grid_ = new QGridLayout(panel_);
  grid_->setSpacing(4);
  setWidget(panel_);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The width fits two tiles with their margins plus room for the vertical scroll bar: 2 × (120 +
  // 8) + 24 = 280.
  setFixedWidth(kColumns * (kTileSize.width() + 8) + 24);
  // The height runs from half of six rows to six rows: the minimum is 6 × 100 / 2 = 300 and the
  // maximum is 6 × 100 + 8 = 608.
  setMinimumHeight(kRowsShown * (kTileSize.height() + 4) / 2);
  setMaximumHeight(kRowsShown * (kTileSize.height() + 4) + 8);
}

void QuickItemTiles::reload(store::Connection& main) {
  // The old tiles are deleted before the new ones are built, so reloading never duplicates a tile.
  qDeleteAll(tiles_);
  tiles_.clear();
  const store::QueryResult items = main.query(QStringLiteral(
      R"(SELECT "Sub_Catagory_id", "Arabic_Name", "picture" FROM "Stock" WHERE "Production_item" = 1 )"
      R"(ORDER BY "Lineno")"));
  for (qsizetype i = 0; i < items.rowCount(); ++i) {
    const int code = items.value(i, 0).toInt();
    auto* tile = new QToolButton(panel_);
    tile->setObjectName(QStringLiteral("tile%1").arg(code));
    tile->setText(items.value(i, 1).toString());
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setFixedSize(kTileSize);
    // The icon is the tile less room for the caption under it: 104 × 64.
    tile->setIconSize(kTileSize - QSize(16, 32));
    QPixmap picture;
    // A row with no picture, or with bytes that are not an image, keeps a text-only tile.
    if (picture.loadFromData(items.value(i, 2).toByteArray()))
      tile->setIcon(QIcon(picture));
    tile->setFocusPolicy(Qt::StrongFocus);
    // The code is captured by value, so each tile reports its own item.
    connect(tile, &QToolButton::clicked, this, [this, code] { Q_EMIT itemChosen(code); });
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
      stock::ui::onKey(tile, enter, [tile] { tile->click(); });
    // Tile i goes to row i / 2 and column i % 2. For example, the fifth tile (i = 4) lands at row
    // 2, column 0.
    grid_->addWidget(tile, int(i) / kColumns, int(i) % kColumns);
    tiles_ << tile;
  }
  // A stretch on the first empty row pushes the tiles to the top. With 5 tiles, (5 + 1) / 2 = 3;
  // with 4 tiles it is row 2.
  grid_->setRowStretch(int(tiles_.size() + 1) / kColumns, 1);
}

void QuickItemTiles::focusFirst() {
  if (!tiles_.isEmpty())
    tiles_.first()->setFocus();
}

} // namespace veltra::sales::ui
