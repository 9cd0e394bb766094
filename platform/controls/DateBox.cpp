#include "platform/controls/DateBox.h"

#include "platform/controls/EntryRules.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

namespace controls {

namespace {

constexpr std::array<int, 3> kWidths = {2, 2, 4};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// The character a key types into the date, or nothing for every other key.
std::optional<QChar> typedKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (event.key() == Qt::Key_Backspace) return QChar(u'\b');
    const QString text = event.text();
    if (text.size() == 1 && (isDigit(text.at(0)) || isSeparator(text.at(0)))) return text.at(0);
    return std::nullopt;
}

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The box's own reading of its text, a part at a time, would move a typed day into the month shown.
    setKeyboardTracking(false);
    oneTabStop(this);
    lineEdit()->installEventFilter(this);
    // A date the program or the calendar sets ends the typing.
    connect(this, &QDateEdit::dateChanged, this, [this] { typing_ = false; });
}

bool DateBox::event(QEvent* event)
{
    // A key that some shortcut would take (a button's Alt key) first settles the typed date; a date
    // refused keeps the key from acting on the date the box still holds.
    if (event->type() == QEvent::ShortcutOverride && typing_) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!typedKey(key) && !isModifier(key.key()) && !settleAndReport()) {
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<QChar> key = typedKey(*event)) {
        if (*key == u'\b') takeBack();
        else type(*key);
        event->accept();
        return;
    }
    if (!isModifier(event->key()) && !settleAndReport()) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // From the keyboard (or the program) the typing begins at the day, whichever way the box was
    // entered; a click has put the caret on the part it wants, and a window active again or a
    // calendar closed leaves the part as it was.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    default: setSelectedSection(QDateTimeEdit::DaySection);
    }
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    const std::optional<QString> refusal = settle();
    QDateEdit::focusOutEvent(event);
    if (refusal) emit refused(*refusal);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    // A click on another part ends what was typed before the caret moves.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && typing_ && !settleAndReport())
        return true;
    return QDateEdit::eventFilter(watched, event);
}

void DateBox::type(QChar key)
{
    if (!typing_) {
        if (isSeparator(key)) return;
        typing_ = true;
        part_ = std::clamp(currentSectionIndex(), 0, kParts - 1);
        typed_ = {};
    }
    QString& typed = typed_[static_cast<std::size_t>(part_)];
    if (isSeparator(key)) {
        // The dot after a complete part has been taken as read already.
        if (typed.isEmpty()) return;
        ++part_;
    } else {
        typed += key;
        if (typed.size() == kWidths[static_cast<std::size_t>(part_)]) ++part_;
    }
    if (part_ == kParts) {
        settleAndReport();
        return;
    }
    showTyped();
}

void DateBox::takeBack()
{
    if (!typing_) return;
    while (part_ >= Day) {
        QString& typed = typed_[static_cast<std::size_t>(part_)];
        if (!typed.isEmpty()) {
            typed.chop(1);
            break;
        }
        --part_;
    }
    if (part_ < Day || std::all_of(typed_.begin(), typed_.end(), [](const QString& t) { return t.isEmpty(); })) {
        typing_ = false;
        setDate(date());
        return;
    }
    showTyped();
}

QString DateBox::typedText() const
{
    const QDate shown = date();
    const std::array<int, kParts> values = {shown.day(), shown.month(), shown.year()};
    QStringList parts;
    for (std::size_t i = 0; i < kParts; ++i)
        parts << (typed_[i].isEmpty() ? QStringLiteral("%1").arg(values[i], kWidths[i], 10, QLatin1Char('0')) : typed_[i]);
    return parts.join(u'.');
}

void DateBox::showTyped()
{
    // The parts typed show their digits, the others what the box showed; the caret stands after
    // the digits of the part being typed, or that part is selected while none is typed into it.
    const QString text = typedText();
    int start = 0;
    for (int i = 0; i < part_; ++i) start += static_cast<int>(text.section(u'.', i, i).size()) + 1;
    const auto typed = static_cast<int>(typed_[static_cast<std::size_t>(part_)].size());
    // Unseen by the box's own reading and correction of its text, which would take a part at a
    // time as soon as the caret moved.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    if (typed > 0) edit->setCursorPosition(start + typed);
    else edit->setSelection(start, static_cast<int>(text.section(u'.', part_, part_).size()));
    edit->setValidator(validator);
}

std::optional<QString> DateBox::settle()
{
    if (!typing_) return std::nullopt;
    const QDate shown = date();
    const std::array<int, kParts> values = {shown.day(), shown.month(), shown.year()};
    std::array<int, kParts> taken{};
    for (std::size_t i = 0; i < kParts; ++i) taken[i] = typed_[i].isEmpty() ? values[i] : typed_[i].toInt();
    const QDate typed(taken[Year], taken[Month], taken[Day]);
    const QString text = typedText();
    typing_ = false;
    const bool ok = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    setDate(ok ? typed : shown);
    if (ok && typed != shown) emit dateEdited(typed);
    if (hasFocus()) setSelectedSection(QDateTimeEdit::DaySection);
    if (ok) return std::nullopt;
    return text;
}

bool DateBox::settleAndReport()
{
    const std::optional<QString> refusal = settle();
    if (refusal) emit refused(*refusal);
    return !refusal;
}

}  // namespace controls
