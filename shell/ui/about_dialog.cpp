/*
 * Builds the fixed About dialog: a large bold product title, the build's version and a one-line
 * purpose, stacked above an OK button that accepts it.
 */
#include "shell/ui/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace veltra::shell {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("VeltraSoft"), this);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);
  auto* version =
      new QLabel(QStringLiteral("Version %1").arg(QStringLiteral(VELTRA_VERSION)), this);
  // The object name lets the version label be found by name.
  version->setObjectName(QStringLiteral("version"));
  version->setAlignment(Qt::AlignCenter);
  auto* purpose = new QLabel(QStringLiteral("Business management for retail shops"), this);
  purpose->setAlignment(Qt::AlignCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addWidget(purpose);
  layout->addSpacing(8);
  layout->addWidget(buttons);
  // Sizes the dialog to its contents and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace veltra::shell
