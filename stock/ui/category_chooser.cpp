#include "stock/ui/category_chooser.h"

#include "stock/item_filters.h"
#include "stock/look_up_lists.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {

CategoryChooser::CategoryChooser(store::DataModule& sdata, QWidget* parent)
    : QFrame(parent, Qt::Popup), sdata_(sdata) {
  setObjectName(QStringLiteral("categoryChooser"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  grid_ = makeGrid(categories(),
                   {{QStringLiteral("Main_Catagory_Id"), QStringLiteral("Code")},
                    {QStringLiteral("Name_Arabic"), QStringLiteral("Catagory")}},
                   this, QStringLiteral("grid"));
  newName_ = new QLineEdit(this);
  newName_->setObjectName(QStringLiteral("newName"));
  auto* add = new QPushButton(QStringLiteral("Add"), this);
  add->setAutoDefault(false);
  auto* layout = new QGridLayout(this);
  layout->addWidget(search_, 0, 0, 1, 2);
  layout->addWidget(grid_, 1, 0, 1, 2);
  layout->addWidget(newName_, 2, 0);
  layout->addWidget(add, 2, 1);
  resize(320, 300);

  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    run([&] { categories().setFilter(categoryNameFilter(text)); });
  });
  onKey(search_, Qt::Key_Down, [this] { grid_->setFocus(); });
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    onKey(grid_, key, [this] { choose(); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { choose(); });
  const auto addCategory = [this] {
    run([this] {
      addDescribedCategory(categories(), newName_->text());
      newName_->clear();
      grid_->setFocus();
    });
  };
  connect(add, &QPushButton::clicked, this, addCategory);
  connect(newName_, &QLineEdit::returnPressed, this, addCategory);
}

store::RecordSet& CategoryChooser::categories() {
  return sdata_.recordSet(QStringLiteral("Main_Catagory"));
}

void CategoryChooser::popUp(const QPoint& at) {
  run([this] { categories().open(); });
  move(at);
  show();
  search_->setFocus();
}

void CategoryChooser::choose() {
  try {
    assignCategory(sdata_.items(), categories());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(parentWidget(), error.message());
    return;
  }
  hide();
  Q_EMIT chosen();
}

void CategoryChooser::run(const std::function<void()>& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(parentWidget(), error.message());
  }
}

} // namespace veltra::stock::ui
