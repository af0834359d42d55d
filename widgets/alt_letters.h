#pragma once

#include <QObject>

namespace veltra::ui {

// Alt with a letter or digit is a mnemonic, never text: pressed in a text box when no button
// or menu of the window answers it, it does nothing instead of typing the letter ("xKarachi
// Traders" saved after a missed Alt+X). AltGr (Ctrl+Alt) still types. Install it on the
// application: qApp->installEventFilter(new AltLettersNeverType(qApp)).
class AltLettersNeverType : public QObject {
  Q_OBJECT

public:
  explicit AltLettersNeverType(QObject* parent = nullptr) : QObject(parent) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace veltra::ui
