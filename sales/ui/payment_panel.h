#pragma once

#include "session/session.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace veltra::sales::ui {

// The "Payment" panel opened by F2: other discount, " % Discount", received, and "Save".
// Enter walks Other Discount → Received → Save; the panel asks its window to post.
class PaymentPanel : public QGroupBox {
  Q_OBJECT

public:
  PaymentPanel(shell::Session& session, QWidget* parent = nullptr);
  void open();  // shown, focus on "Other Discount"
  void close(); // % box cleared, hidden
  QPushButton* saveButton() const { return save_; }

Q_SIGNALS:
  void postRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void saveHeader();

  shell::Session& session_;
  QLineEdit* otherDiscount_ = nullptr;
  QLineEdit* percent_ = nullptr;
  QLineEdit* received_ = nullptr;
  QPushButton* save_ = nullptr;
};

} // namespace veltra::sales::ui
