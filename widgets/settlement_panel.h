#pragma once

#include "store/record_set.h"

#include <QGroupBox>

#include <vector>

class QPushButton;

namespace veltra::stock::ui {
class BoundLineEdit;
}

namespace veltra::ui {

// The floating panel in which a document's settlement is typed before it is posted (a
// purchase's payment, a return's refund): the header's amounts as boxes, the typed ones
// saving the header on Enter and moving to the next, the last to the posting button; the
// posting button (clicked or Enter) asks for the posting once, "Cancel" hides the panel. The
// header's save rule works out the figures, so what is shown is always what will post.
class SettlementPanel : public QGroupBox {
  Q_OBJECT

public:
  struct Row {
    QString caption;
    const char* column;
    bool typed = false;
    QString objectName = {}; // the column's name when empty
  };
  struct Setup {
    QString title;
    QString objectName;
    std::vector<Row> rows;
    QString postCaption;
    QString postObjectName;
    QString cancelCaption;
    QString cancelObjectName;
    // Saved before the header on Enter: the document's lines, while one is being edited.
    std::vector<store::RecordSet*> savedFirst = {};
  };

  SettlementPanel(store::RecordSet& header, Setup setup, QWidget* parent = nullptr);

  // Shown for the document numbered `number`, the cursor in the first typed box.
  void open(int number);
  bool isOpenFor(int number) const { return isVisible() && number == number_; }
  QPushButton* saveButton() const { return post_; }

Q_SIGNALS:
  void postRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& header_;
  std::vector<store::RecordSet*> savedFirst_;
  std::vector<stock::ui::BoundLineEdit*> typed_; // in the order Enter moves through them
  QPushButton* post_ = nullptr;
  int number_ = 0;
};

} // namespace veltra::ui
