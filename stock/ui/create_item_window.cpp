#include "stock/ui/create_item_window.h"

#include "stock/item_creation.h"
#include "stock/stock_messages.h"
#include "stock/ui/add_new_item_window.h"
#include "stock/ui/stock_captions.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltra::stock::ui {

CreateItemWindow::CreateItemWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), registry_(registry) {
  setWindowTitle(captions::createItem);
  barcode_ = new QLineEdit(this);
  barcode_->setObjectName(QStringLiteral("barcode"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  auto* create = new QPushButton(QStringLiteral("Creat"), this);
  auto* createExit = new QPushButton(QStringLiteral("F2: Creat && Exit"), this);
  auto* createContinue = new QPushButton(QStringLiteral("F3: Creat && Continue"), this);
  auto* exit = new QPushButton(QStringLiteral("Esc:Exit"), this);
  for (QPushButton* pushed : {create, createExit, createContinue, exit})
    pushed->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Barcode"), this), 0, 0);
  layout->addWidget(barcode_, 0, 1, 1, 2);
  layout->addWidget(new QLabel(messages::autoCodeHint, this), 0, 3);
  layout->addWidget(new QLabel(QStringLiteral("Item Name"), this), 1, 0);
  layout->addWidget(name_, 1, 1, 1, 3);
  layout->addWidget(create, 2, 0);
  layout->addWidget(createExit, 2, 1);
  layout->addWidget(createContinue, 2, 2);
  layout->addWidget(exit, 2, 3);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(2, 1);

  connect(create, &QPushButton::clicked, this, [this] {
    if (this->create())
      sayCategoryTaken();
  });
  connect(createExit, &QPushButton::clicked, this, &CreateItemWindow::createAndSave);
  connect(createContinue, &QPushButton::clicked, this, &CreateItemWindow::createAndContinue);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  onKey(this, Qt::Key_F2, [this] { createAndSave(); });
  onKey(this, Qt::Key_F3, [this] { createAndContinue(); });
  onKey(this, Qt::Key_Escape, [this] { close(); });
  const auto toName = [this] { name_->setFocus(); };
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down})
    onKey(barcode_, key, toName);
  onKey(name_, Qt::Key_Up, [this] { barcode_->setFocus(); });
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2})
    onKey(name_, key, [this] { createAndSave(); });
  for (QLineEdit* box : {barcode_, name_}) {
    onKey(box, Qt::Key_F3, [this] { createAndContinue(); });
    onKey(box, Qt::Key_Escape, [this] { close(); });
  }
}

void CreateItemWindow::showEvent(QShowEvent* event) {
  barcode_->setFocus();
  QWidget::showEvent(event);
}

bool CreateItemWindow::create() {
  try {
    createItem(session_.sdata(), name_->text(), barcode_->text());
  } catch (const DuplicateBarcode& refusal) {
    veltra::ui::showMessage(this, refusal.message());
    name_->setText(refusal.existingName());
    return false;
  } catch (const store::Refusal& refusal) {
    veltra::ui::showMessage(this, refusal.message());
    name_->setFocus();
    return false;
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return false;
  }
  barcode_->clear();
  name_->clear();
  return true;
}

void CreateItemWindow::createAndSave() {
  if (!create())
    return;
  auto* details = registry_.window<AddNewItemWindow>(captions::addNewItem);
  if (details) {
    details->setCallerMark(callerMark_);
    if (!details->save())
      return;
  }
  sayCategoryTaken();
  close();
}

// "Creat" and "Creat && Exit" show no category: the user learns which one the item took.
void CreateItemWindow::sayCategoryTaken() {
  const QString category = session_.sdata().items().text(u"Main_Catagory_Name").trimmed();
  if (!category.isEmpty())
    veltra::ui::showMessage(this, messages::categoryTaken.arg(category));
}

void CreateItemWindow::createAndContinue() {
  if (!create())
    return;
  if (auto* details = registry_.window<AddNewItemWindow>(captions::addNewItem))
    details->setCallerMark(callerMark_);
  registry_.show(captions::addNewItem, veltra::ui::WindowRegistry::Mode::Modal);
  close();
}

} // namespace veltra::stock::ui
