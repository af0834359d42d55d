#pragma once

#include "store/errors.h"
#include "store/field.h"

#include <QString>
#include <QValidator>

#include <optional>

class QDateEdit;
class QLineEdit;
class QWidget;

namespace veltra::ui {

// What a box that takes an amount or a quantity lets the user type: a sign, digits, one
// decimal point and thousands separators in their places ("1,234.5"). A letter or a second
// point never enters the box. A text on its way to a number ("-", "1,23") is Intermediate;
// so is a fraction in a box of whole numbers, so that the box shows it and refuses it with a
// message instead of dropping the point.
class NumberValidator : public QValidator {
public:
  NumberValidator(bool wholeNumbers, QObject* parent);
  State validate(QString& input, int& position) const override;

private:
  bool wholeNumbers_;
};

// A date box as the windows show dates, day/month/year, with a calendar to drop down.
QDateEdit* dateBox(const QString& objectName, QWidget* parent);

// The number a box's text stands for; nullopt for a text that is no complete number. An
// empty text is no number either: callers decide what an empty box means.
std::optional<double> typedNumber(const QString& text);

// Whether the field holds a number (integer or real).
bool isNumberField(const store::Field& field);

// Makes a box fit its field: a number field gets the validator above and right alignment; a
// text box stops at the column's width as the user types.
void fitBoxToField(QLineEdit* box, const store::Field& field);

// The caption the user sees beside a box: the label it is the buddy of, or its form row's
// label, without the shortcut mark; its hint when it has no label.
QString captionOf(const QWidget* box);

// A refusal as a box or grid column shows it: a value its field cannot take names the
// caption (in double quotes) instead of the column; any other error is shown as it stands.
QString refusalNaming(const store::Error& error, const QString& caption);

// The message for a box holding a text that is no complete number (or no whole number).
QString notANumberFor(const QString& typed, const QString& caption, bool wholeNumbers);

} // namespace veltra::ui
