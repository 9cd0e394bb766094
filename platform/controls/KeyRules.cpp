/*
 * Catches the key presses of one box before the box handles them and turns each into a single
 * character for the rules. What the rules leave is either dropped, let through as the original
 * event, or sent to the box as a new event. The steps added with addAfterKey run only after such a
 * sending, when the box has already handled the key.
 */
#include "platform/controls/KeyRules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace controls {

namespace {

bool printable(const QString& text)
{
    return !text.isEmpty() && text.at(0).isPrint();
}

bool altKeyWithText(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && printable(event.text());
}

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QChar(u'\r');
    if (event.key() == Qt::Key_Backspace) return QChar(u'\b');
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) return text.at(0);
    return std::nullopt;
}

int keyCodeFor(QChar key)
{
    if (key == u'\r') return Qt::Key_Return;
    // The capital gives the key code: 'a' becomes 'A', 0x41, which is Qt::Key_A.
    if (key == u'\b') return Qt::Key_Backspace;
    // Qt's codes for the printable ASCII keys are the characters themselves, letters as capitals.
    if (key.unicode() > 0x20 && key.unicode() < 0x7F) return key.toUpper().unicode();
    return Qt::Key_unknown;
}

}  // namespace

KeyRules::KeyRules(QWidget* box) : QObject(box), box_(box)
{
    setObjectName(QStringLiteral("controls::KeyRules"));
    box->installEventFilter(this);
}

KeyRules* KeyRules::of(QWidget* box)
{
    if (auto* rules = box->findChild<KeyRules*>(QStringLiteral("controls::KeyRules"), Qt::FindDirectChildrenOnly))
        return rules;
    return new KeyRules(box);
}

void KeyRules::add(Rule rule)
{
    rules_.push_back(std::move(rule));
}

void KeyRules::addAfterKey(std::function<void()> step)
{
    afterKey_.push_back(std::move(step));
}

bool KeyRules::eventFilter(QObject* watched, QEvent* event)
{
    // The event sent by deliver() comes through this filter too; delivering_ lets it pass, or the
    // rules would run on it again without end.
    if (watched != box_ || delivering_ || event->type() != QEvent::KeyPress) return false;
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    if (altKeyWithText(keyEvent)) return true;
    const std::optional<QChar> typed = typedCharacter(keyEvent);
    if (!typed) return false;

    QChar key = *typed;
    // A dropped key still goes through the remaining rules as the null character, so a rule must
    // cope with it.
    for (const Rule& rule : rules_) rule(key);
    if (key.isNull()) return true;
    // With nothing changed and no step waiting, the original event can go on by itself. With steps
    // it cannot, since they must run after the box has handled the key.
    if (key == *typed && afterKey_.empty()) return false;
    deliver(keyEvent, key);
    for (const auto& step : afterKey_) step();
    return true;
}

void KeyRules::deliver(const QKeyEvent& original, QChar key)
{
    // An unchanged character keeps its original key code; a replaced one needs a code that fits
    // it, or the box would see the old key with a new text.
    const bool kept = original.text() == QString(key);
    QKeyEvent replacement(QEvent::KeyPress, kept ? original.key() : keyCodeFor(key), original.modifiers(),
                          QString(key), original.isAutoRepeat(), original.count());
    delivering_ = true;
    QCoreApplication::sendEvent(box_, &replacement);
    delivering_ = false;
}

}  // namespace controls
