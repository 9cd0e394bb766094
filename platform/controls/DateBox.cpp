#include "platform/controls/DateBox.h"

#include "platform/controls/EntryRules.h"
#include "platform/system/EnteredText.h"

#include <QAction>
#include <QChildEvent>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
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

// Any other character typed between the parts (a dot, a blank, a slash, a letter) ends a part.
bool isSeparator(QChar c)
{
    return c.isPrint() && !isDigit(c);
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

bool isPaste(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Paste);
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
    wheelOnlyWithFocus(this);
    // A text dragged in would be put in a part at a time; pasted, it is read as typed keys.
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
    // A date the program or the calendar sets ends the typing, and leaves no typed date to take back.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        typing_ = false;
        taken_.clear();
    });
}

bool DateBox::event(QEvent* event)
{
    // A key that some shortcut would take (a button's Alt key) first settles the typed date; a date
    // refused keeps the key from acting on the date the box still holds. Escape only drops it.
    if (event->type() == QEvent::ShortcutOverride && typing_) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) drop();
        else if (!typedKey(key) && !isPaste(key) && !isModifier(key.key()) && !settleAndReport()) {
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (isPaste(*event)) {
        pasteClipboard();
        event->accept();
        return;
    }
    const std::optional<QChar> key = typedKey(*event);
    // Only Backspace takes back a whole date typed; any other key leaves it taken.
    if (key != QChar(u'\b') && !isModifier(event->key())) taken_.clear();
    if (key) {
        if (*key == u'\b') takeBack();
        else type(*key);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (typing_) drop();
    } else if (!isModifier(event->key()) && !settleAndReport()) {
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
    taken_.clear();
    QDateEdit::focusOutEvent(event);
    if (refusal) emit refused(*refusal);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click on another part ends what was typed before the caret moves.
        taken_.clear();
        if (typing_ && !settleAndReport()) return true;
        break;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the text selected elsewhere, where it was pressed.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            paste(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
            return true;
        }
        break;
    case QEvent::ChildPolished:
        // The box's menu, ready to show: its Paste pastes as Ctrl+V does.
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
            for (QAction* action : menu->actions())
                if (disconnect(action, SIGNAL(triggered()), lineEdit(), SLOT(paste())))
                    connect(action, &QAction::triggered, this, &DateBox::pasteClipboard);
        break;
    default: break;
    }
    return QDateEdit::eventFilter(watched, event);
}

DateBox::Reading DateBox::read(const QString& keys, int from)
{
    Reading reading;
    reading.part = from;
    reading.fromDay = from == Day;
    // From the day, a part ends with its last digit and the next digit goes on into the next part.
    // After a click, a part complete with its digits waits for its dot: one more digit there is
    // beyond it, as is a digit past the year.
    bool complete = false;
    for (const QChar key : keys) {
        if (reading.part == kParts) {
            if (isSeparator(key)) continue;
            reading.beyond = true;
            break;
        }
        const auto part = static_cast<std::size_t>(reading.part);
        QString& typed = reading.parts[part];
        if (isSeparator(key)) {
            // A dot ends the part typed into; a dot after a part already ended has nothing to end.
            if (!typed.isEmpty()) {
                ++reading.part;
                complete = false;
            }
            continue;
        }
        if (complete) {
            reading.beyond = true;
            break;
        }
        typed += key;
        if (typed.size() == kWidths[part]) {
            if (reading.fromDay) ++reading.part;
            else complete = true;
        }
    }
    return reading;
}

DateBox::Reading DateBox::reading() const
{
    const Reading fromStart = read(keys_, start_);
    return fromStart.beyond ? read(keys_, Day) : fromStart;
}

void DateBox::begin(int part)
{
    typing_ = true;
    taken_.clear();
    start_ = part;
    keys_.clear();
}

void DateBox::type(QChar key)
{
    if (!typing_) {
        if (isSeparator(key)) return;
        begin(std::clamp(currentSectionIndex(), 0, kParts - 1));
    }
    keys_ += key;
    const Reading now = reading();
    if (now.fromDay && now.part == kParts) {
        settleAndReport();
        return;
    }
    showTyped(now);
}

void DateBox::paste(const QString& text, bool whole)
{
    const QString keys = entered::oneLine(text).trimmed();
    if (keys.isEmpty()) return;
    if (!typing_) begin(whole ? Day : std::clamp(currentSectionIndex(), 0, kParts - 1));
    keys_ += keys;
    settleAndReport();
}

void DateBox::pasteClipboard()
{
    paste(QGuiApplication::clipboard()->text(), lineEdit()->selectedText() == lineEdit()->text());
}

void DateBox::takeBack()
{
    if (!typing_ && !taken_.isEmpty()) {
        // Typing again where the whole date was taken, with its keys.
        typing_ = true;
        keys_ = taken_;
        start_ = takenStart_;
        taken_.clear();
    }
    if (!typing_) return;
    while (!keys_.isEmpty() && isSeparator(keys_.back())) keys_.chop(1);
    keys_.chop(1);
    if (keys_.isEmpty()) drop();
    else showTyped(reading());
}

void DateBox::drop()
{
    typing_ = false;
    keys_.clear();
    setDate(date());
}

QString DateBox::typedText(const Reading& reading) const
{
    const QDate shown = date();
    const std::array<int, kParts> values = {shown.day(), shown.month(), shown.year()};
    QStringList parts;
    for (std::size_t i = 0; i < kParts; ++i)
        parts << (reading.parts[i].isEmpty() ? QStringLiteral("%1").arg(values[i], kWidths[i], 10, QLatin1Char('0'))
                                             : reading.parts[i]);
    return parts.join(u'.');
}

void DateBox::showTyped(const Reading& reading)
{
    // The parts typed show their digits, the others what the box showed; the caret stands after
    // the digits of the part being typed, or of the year once it has ended, or that part is
    // selected while none is typed into it.
    const QString text = typedText(reading);
    const int part = std::min(reading.part, static_cast<int>(Year));
    int start = 0;
    for (int i = 0; i < part; ++i) start += static_cast<int>(text.section(u'.', i, i).size()) + 1;
    const auto typed = static_cast<int>(reading.parts[static_cast<std::size_t>(part)].size());
    // Unseen by the box's own reading and correction of its text, which would take a part at a
    // time as soon as the caret moved.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    if (typed > 0) edit->setCursorPosition(start + typed);
    else edit->setSelection(start, static_cast<int>(text.section(u'.', part, part).size()));
    edit->setValidator(validator);
}

std::optional<QString> DateBox::settle()
{
    if (!typing_) return std::nullopt;
    const Reading typedParts = reading();
    const QString keys = keys_;
    typing_ = false;
    keys_.clear();
    const QDate shown = date();
    // Keys beyond a whole date, or none that fills a part (a pasted text), give no date at all.
    const bool noDate =
        typedParts.beyond || std::all_of(typedParts.parts.begin(), typedParts.parts.end(), [](const QString& p) { return p.isEmpty(); });
    const std::array<int, kParts> values = {shown.day(), shown.month(), shown.year()};
    std::array<int, kParts> taken{};
    for (std::size_t i = 0; i < kParts; ++i) taken[i] = typedParts.parts[i].isEmpty() ? values[i] : typedParts.parts[i].toInt();
    const QDate typed = noDate ? QDate() : QDate(taken[Year], taken[Month], taken[Day]);
    const bool ok = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    setDate(ok ? typed : shown);
    // A whole date taken may still be taken back, a digit at a time.
    if (ok && typedParts.fromDay && typedParts.part == kParts) {
        taken_ = keys;
        takenStart_ = start_;
    }
    if (ok && typed != shown) emit dateEdited(typed);
    if (hasFocus()) setSelectedSection(QDateTimeEdit::DaySection);
    if (ok) return std::nullopt;
    return noDate ? keys : typedText(typedParts);
}

bool DateBox::settleAndReport()
{
    const std::optional<QString> refusal = settle();
    if (refusal) emit refused(*refusal);
    return !refusal;
}

}  // namespace controls
