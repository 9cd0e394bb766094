#include "platform/controls/EntryRules.h"

#include "platform/controls/FocusWatch.h"
#include "platform/controls/KeyRules.h"
#include "platform/system/EnteredText.h"
#include "platform/system/TurkishText.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <QValidator>

namespace controls {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Keeps the digits of whatever reaches the box, pasted text included.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        QString digits;
        int newPosition = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (!isAsciiDigit(input.at(i))) continue;
            digits += input.at(i);
            if (i < position) ++newPosition;
        }
        input = digits;
        position = newPosition;
        return Acceptable;
    }
};

class TabLeaves : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
        const bool back = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        // The window's own Tab handling knows the tab order; the box would take the key for its fields.
        QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(static_cast<QWidget*>(watched)->window(), &tab);
        return true;
    }
};

// A wheel over a box the user is not in goes on to the window, as over a label.
class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        event->ignore();
        return true;
    }
};

}  // namespace

void oneTabStop(QWidget* box)
{
    box->installEventFilter(new TabLeaves(box));
}

void wheelOnlyWithFocus(QWidget* box)
{
    // The wheel would otherwise first give the box the focus, then change it.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelNeedsFocus(box));
}

void selectAllText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(box)) text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) spin->selectAll();
}

void paintLabel(QLabel* label, const QColor& colour)
{
    // The disabled colour stays the window's own, so a label of a disabled frame looks disabled
    // whatever colour it was last painted in.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     label->window()->palette().color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(palette);
}

void paintLabelAsWindowText(QLabel* label)
{
    paintLabel(label, label->window()->palette().color(QPalette::Active, QPalette::WindowText));
}

void highlightOnFocus(QWidget* box, QLabel* label, const QColor& focusColour, Highlight kind)
{
    FocusWatch* watch = FocusWatch::of(box);
    QPointer<QLabel> guarded(label);
    QObject::connect(watch, &FocusWatch::entered, box, [box, guarded, focusColour, kind] {
        if (kind == Highlight::Full) selectAllText(box);
        if (guarded) paintLabel(guarded, focusColour);
    });
    QObject::connect(watch, &FocusWatch::left, box, [guarded] {
        if (guarded) paintLabelAsWindowText(guarded);
    });
}

void moveFocusToNextControl(QWidget* from)
{
    // The window's own Tab handling knows the tab order, skips what takes no focus and wraps.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from->window(), &tab);
}

void enterMovesFocus(QWidget* box)
{
    KeyRules::of(box)->add([box](QChar& key) {
        if (key != u'\r') return;
        key = QChar();
        moveFocusToNextControl(box);
    });
}

void upperCaseTypedKeys(QWidget* box)
{
    KeyRules::of(box)->add([](QChar& key) { key = turkish::upper(key); });
}

void digitsOnly(QLineEdit* box)
{
    KeyRules::of(box)->add([](QChar& key) {
        if (!isAsciiDigit(key) && key != u'\b') key = QChar();
    });
    box->setValidator(new DigitsValidator(box));
}

void limitTyping(QLineEdit* box, int maxLength)
{
    constexpr int kQtsOwnDefault = 32767;
    box->setMaxLength(kQtsOwnDefault);
    // The length before each change: textEdited comes before textChanged for the same edit.
    auto before = std::make_shared<qsizetype>(box->text().size());
    QObject::connect(box, &QLineEdit::textEdited, box, [box, maxLength, before] {
        const QString edited = box->text();
        const qsizetype caret = box->cursorPosition();
        QString text = entered::composed(entered::oneLine(edited));
        qsizetype at = std::min(entered::composed(entered::oneLine(edited.left(caret))).size(), text.size());
        const qsizetype excess = text.size() - std::max<qsizetype>(maxLength, *before);
        if (excess > 0) {
            const qsizetype from = entered::cutBefore(text, std::max<qsizetype>(0, at - excess));
            text.remove(from, at - from);
            at = from;
        }
        if (text == edited) return;
        box->setText(text);
        box->setCursorPosition(static_cast<int>(at));
    });
    QObject::connect(box, &QLineEdit::textChanged, box, [box, before] { *before = box->text().size(); });
}

void limitLength(QPlainTextEdit* box, int maxLength)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const int end = box->textCursor().position();
        // The program's own text leaves the caret at the start: nothing stands before it to mend.
        if (end == 0) return;
        const QString edited = box->toPlainText();
        QString text = entered::composed(edited);
        qsizetype at = std::min(entered::composed(edited.left(end)).size(), text.size());
        const qsizetype excess = text.size() - maxLength;
        if (excess > 0) {
            const qsizetype from = entered::cutBefore(text, std::max<qsizetype>(0, at - excess));
            text.remove(from, at - from);
            at = from;
        }
        if (text == edited) return;
        // Only the stretch that differs is replaced, so the rest of the document keeps its form.
        qsizetype same = 0;
        while (same < text.size() && same < edited.size() && text.at(same) == edited.at(same)) ++same;
        qsizetype sameAtEnd = 0;
        while (sameAtEnd < text.size() - same && sameAtEnd < edited.size() - same &&
               text.at(text.size() - 1 - sameAtEnd) == edited.at(edited.size() - 1 - sameAtEnd))
            ++sameAtEnd;
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(static_cast<int>(same));
        cursor.setPosition(static_cast<int>(edited.size() - sameAtEnd), QTextCursor::KeepAnchor);
        cursor.insertText(text.mid(same, text.size() - same - sameAtEnd));
        cursor.setPosition(static_cast<int>(at));
        box->setTextCursor(cursor);
    });
}

}  // namespace controls
