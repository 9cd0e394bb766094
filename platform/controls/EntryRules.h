#pragma once
// The rules an entry control of a window may follow, each attached once to a plain Qt control.
// Rules attached to one box run in the order they were attached, on typed keys and on leaving
// alike; attach them in the order the window's rule letters give (highlight, Enter, capitals,
// then the box's own text rule), so that, for example, the label colour comes back before a
// number is reformatted.
#include <QColor>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace controls {

// Selects the whole text of a text box (line, multi-line, editable combo, spin or date box), so
// that typing replaces it.
void selectAllText(QWidget* box);
// Paints a caption label's text in a colour.
void paintLabel(QLabel* label, const QColor& colour);
// Paints a caption label's text in its window's own text colour, as read at this moment.
void paintLabelAsWindowText(QLabel* label);

enum class Highlight {
    Full,       // entering selects the box's whole text and paints the label
    LabelOnly,  // entering only paints the label
};
// Entering the box paints its caption label in the focus colour (and, for Full, selects its
// text); leaving paints the label in the window's text colour again.
void highlightOnFocus(QWidget* box, QLabel* label, const QColor& focusColour, Highlight kind);

// Moves the focus to the next control of the window's tab order, as the Tab key does: disabled,
// hidden and focus-less controls are skipped, and after the last control comes the first.
void moveFocusToNextControl(QWidget* from);
// Enter in the box moves to the next control: the key is dropped, so a multi-line box gets no line
// break and the window's default button is never pressed.
void enterMovesFocus(QWidget* box);

// Tab and Shift+Tab leave a box of several fields (a date box) at once, to the next or previous
// control of the tab order: the box is one tab stop, and the arrows or typing move between its fields.
void oneTabStop(QWidget* box);

// The mouse wheel changes the box (a date, a drop-down list's item) only while the box has the
// focus: over any other box it changes nothing, and it never gives the box the focus.
void wheelOnlyWithFocus(QWidget* box);

// Typed letters become capitals by Turkish rules (i -> İ, ı -> I, é -> É); capitals, digits,
// signs and pasted text stay as they are.
void upperCaseTypedKeys(QWidget* box);

// A multi-line box takes at most so many characters (UTF-16 units, as the database counts them)
// from the user: what typing or pasting adds takes its composed form (entered::composed), and what
// it adds beyond the limit is cut off before the caret, never inside a character as the eye sees it
// (entered::cutBefore). Text the program puts in stays whole, as it does in a one-line box whose
// limit bounds typing only.
void limitLength(QPlainTextEdit* box, int maxLength);

// What the user types or pastes into a one-line box: a line break, tab or no-break space becomes a
// blank and the text takes its composed form (entered::oneLine, entered::composed), then at most
// so many characters (UTF-16 units) are kept: an edit that would make the text longer than that,
// or than it already is, is cut back, the characters it added going first and never part of a
// character as the eye sees it (entered::cutBefore). Text the program puts in (a number written
// anew on leaving, a stored name) stays whole and as it is, as the box's own maxLength, which
// would cut a character in two, would not leave it. The edit is mended while the box reports it, so a text-change handler of such a box
// reads the box's text, not the text the signal carries. Every limited one-line box is limited so.
void limitTyping(QLineEdit* box, int maxLength);

// Only the digits 0 to 9 reach the box: other typed keys (Enter included) are dropped and the
// other characters of pasted text are removed.
void digitsOnly(QLineEdit* box);

}  // namespace controls
