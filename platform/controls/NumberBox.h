#pragma once
// The number box: a text box for a quantity or weight (decimal) or a whole count, written the
// regional way ("1.234,50"). Typing lets through only digits and Backspace, and in a decimal box
// the decimal comma; a key that would leave a decimal box holding no number is taken back at once
// (a second comma, a comma in an empty box). Leaving the box writes a number anew with two decimals
// (decimal) or none (count) and the digit grouping, digit by digit from the typed text, whole
// however long it is; an empty box stays empty, and a text that is no number (pasted, say, with a
// dot that cannot group digits, regional::parseNumber) stays as it is for the window's own checks.
// A key typed into a number written so that leaves its grouping dots out of place (a digit into a
// group, Backspace in one) takes the dots away until the box is left again. A number box with a length limit takes it through
// limitTyping (EntryRules.h), never through the box's own maxLength, which would cut the
// rewritten text.
#include <QChar>
#include <QString>

class QLineEdit;

namespace controls {

enum class NumberKind { Decimal, Count };

void numberBox(QLineEdit* box, NumberKind kind);

// Whether a typed key may reach a number box of this kind.
bool numberBoxAcceptsKey(QChar key, NumberKind kind);
// The text the box shows after leaving it.
QString numberTextOnLeaving(const QString& text, NumberKind kind);

}  // namespace controls
