/*
 * Drives a borderless item-flow window. Each change to the typed item code looks up the item's
 * name, Apply rebuilds the item's flow for that code, and Print builds a report from the code, the
 * shown name and the date range and then previews it. Both commands read the code through
 * typedCode, which gives nothing for an empty box and shows a message for text that itemFlowCode
 * rejects. The window's rounded shape comes from a mask that is rebuilt on every resize.
 */
#include "stock/ui/item_flow_window.h"

#include "stock/item_flow.h"
#include "stock/item_flow_report.h"
#include "widgets/field_box.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>

namespace veltra::stock::ui {

namespace {
// Radius in pixels of both the x and y rounding of the window mask.
constexpr double kCornerRadius = 40;
}

ItemFlowWindow::ItemFlowWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), session_(session) {
  setWindowTitle(QStringLiteral("Item Flow"));
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("codeBox"));
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("itemName"));
  name_->setMinimumWidth(260);
  auto* search = new QPushButton(QStringLiteral(":::"), this);
  search->setObjectName(QStringLiteral("itemSearch"));
  from_ = veltra::ui::dateBox(QStringLiteral("fromBox"), this);
  to_ = veltra::ui::dateBox(QStringLiteral("toBox"), this);
  setToday();
  auto* applyButton = new QPushButton(QStringLiteral("Apply"), this);
  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  for (QPushButton* pushed : {search, applyButton, printButton, exitButton})
    pushed->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  // The 40-pixel side margins equal kCornerRadius.
  layout->setContentsMargins(40, 30, 40, 30);
  layout->addWidget(new QLabel(QStringLiteral("Item Code"), this), 0, 0);
  layout->addWidget(code_, 0, 1);
  layout->addWidget(search, 0, 2);
  layout->addWidget(name_, 1, 1, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("From"), this), 2, 0);
  layout->addWidget(from_, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("To"), this), 3, 0);
  layout->addWidget(to_, 3, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* pushed : {applyButton, printButton, exitButton})
    buttons->addWidget(pushed);
  layout->addLayout(buttons, 4, 0, 1, 4);
  resize(480, 260);

  // Looks the name up on every text change, including the one setItemCode makes.
  connect(code_, &QLineEdit::textChanged, this, &ItemFlowWindow::showName);
  connect(search, &QPushButton::clicked, this, &ItemFlowWindow::itemSearchWanted);
  connect(applyButton, &QPushButton::clicked, this, &ItemFlowWindow::apply);
  connect(printButton, &QPushButton::clicked, this, &ItemFlowWindow::print);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void ItemFlowWindow::setToday() {
  from_->setDate(QDate::currentDate());
  to_->setDate(QDate::currentDate());
}

void ItemFlowWindow::setItemCode(int code) { code_->setText(QString::number(code)); }

void ItemFlowWindow::showName() {
  try {
    name_->setText(itemFlowName(session_.sdata().markitingAdo(), code_->text()));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

std::optional<int> ItemFlowWindow::typedCode() {
  // An empty or blank code gives nothing and shows no message.
  if (code_->text().trimmed().isEmpty())
    return std::nullopt;
  try {
    return itemFlowCode(code_->text());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return std::nullopt;
  }
}

void ItemFlowWindow::apply() {
  const std::optional<int> code = typedCode();
  if (!code)
    return;
  try {
    rebuildItemFlow(session_.sdata().markitingAdo(), *code);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemFlowWindow::print() {
  const std::optional<int> code = typedCode();
  if (!code)
    return;
  try {
    const ItemFlowReport report =
        itemFlowReport(session_.sdata(), *code, name_->text(), from_->date(), to_->date());
    // The window steps aside while the preview is shown and comes back when it closes.
    hide();
    reports::ui::ReportPreview* preview =
        reports::ui::showPreview(report.layout, report.data, parentWidget());
    // The preview takes this window's parent, and its destruction shows this window again.
    connect(preview, &QObject::destroyed, this, &QWidget::show);
  } catch (const store::Error& error) {
    show();
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemFlowWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QPainterPath corners;
  // The mask is built from the current rect, so it has to follow every size change; the fill
  // polygon stands in for the curved corners.
  corners.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
  setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

} // namespace veltra::stock::ui
