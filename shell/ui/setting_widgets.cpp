/*
 * PrinterList and PictureBox each bind to one column of the company record set. PrinterList writes
 * the user's choice into the current row with edit and setValue. If the store throws, it emits
 * refused and marks the stored printer again. Its filling_ flag keeps its own changes of the
 * current item from counting as choices. PictureBox reloads its image whenever the record set's
 * current row changes or its rows are reset.
 */
#include "shell/ui/setting_widgets.h"

#include "widgets/field_box.h"

#include <QPixmap>
#include <QSignalBlocker>

namespace veltra::shell {

PrinterList::PrinterList(store::RecordSet& company, QString field, QWidget* parent)
    : QListWidget(parent), company_(company), field_(std::move(field)) {
  setObjectName(field_);
  // clear() and setCurrentItem also fire this signal. filling_ and the empty check let only the
  // user's own picks reach choose.
  connect(this, &QListWidget::currentTextChanged, this, [this](const QString& printer) {
    if (!filling_ && !printer.isEmpty())
      choose(printer);
  });
}

void PrinterList::fill(const QStringList& printers) {
  filling_ = true;
  clear();
  addItems(printers);
  filling_ = false;
  markStoredPrinter();
}

void PrinterList::markStoredPrinter() {
  filling_ = true;
  // A closed or empty record set gives an empty name. A stored printer that is not installed
  // leaves no item current.
  const QString stored =
      company_.isOpen() && !company_.isEmpty() ? company_.text(field_) : QString();
  const QList<QListWidgetItem*> found = findItems(stored, Qt::MatchExactly);
  setCurrentItem(found.isEmpty() ? nullptr : found.first());
  filling_ = false;
}

void PrinterList::choose(const QString& printer) {
  try {
    company_.edit();
    company_.setValue(field_, printer);
  } catch (const store::Error& error) {
    Q_EMIT refused(ui::refusalNaming(error, ui::captionOf(this)));
    // The list goes back to the printer the row still holds, so it does not keep showing a refused
    // choice.
    markStoredPrinter();
  }
}

PictureBox::PictureBox(store::RecordSet& company, QString field, QWidget* parent)
    : QLabel(parent), company_(company), field_(std::move(field)) {
  setObjectName(field_);
  setFixedSize(160, 110);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::StyledPanel);
  connect(&company_, &store::RecordSet::currentChanged, this, &PictureBox::showPicture);
  connect(&company_, &store::RecordSet::rowsReset, this, &PictureBox::showPicture);
}

bool PictureBox::hasPicture() const { return !pixmap().isNull(); }

void PictureBox::showPicture() {
  QPixmap picture;
  if (company_.isOpen() && !company_.isEmpty())
    picture.loadFromData(company_.value(field_).toByteArray());
  // The image is scaled to the contents rect of the fixed 160×110 box, inside the frame. An
  // unreadable value gives an empty pixmap, which hasPicture reports as no picture.
  setPixmap(picture.isNull() ? QPixmap()
                             : picture.scaled(contentsRect().size(), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}

} // namespace veltra::shell
