/*
 * Gives a window its own handling of Escape, Enter and button shortcuts through an event filter on
 * the window and its buttons. of() hands out the one filter object a window has, creating it on
 * first use. Buttons are adopted at creation and again whenever the window is shown, so those
 * added in between are covered by the next show.
 */
#include "platform/controls/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QWidget>

namespace controls {

WindowKeys::WindowKeys(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("controls::WindowKeys"));
    window->installEventFilter(this);
    adoptButtons();
}

WindowKeys* WindowKeys::of(QWidget* window)
{
    if (auto* keys = window->findChild<WindowKeys*>(QStringLiteral("controls::WindowKeys"), Qt::FindDirectChildrenOnly))
        return keys;
    return new WindowKeys(window);
}

void WindowKeys::setCancelButton(QAbstractButton* button)
{
    cancelButton_ = button;
}

void WindowKeys::setDefaultButton(QAbstractButton* button)
{
    defaultButton_ = button;
}

void WindowKeys::adoptButtons()
{
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        // findChildren() also goes down into child dialogs, whose buttons belong to another
        // window.
        if (button->window() != window_) continue;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            // Otherwise QDialog would press a default button on Enter by itself, beside the choice
            // made in windowKey().
            push->setAutoDefault(false);
            push->setDefault(false);
        }
        button->installEventFilter(this);  // installing twice keeps one filter
    }
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show) adoptButtons();
        return event->type() == QEvent::KeyPress && windowKey(event);
    }
    if (event->type() == QEvent::Shortcut) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) return buttonShortcut(button, event);
    }
    return false;
}

// Keys that no control of the window took reach the window itself.
bool WindowKeys::windowKey(QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is not in the list, so Enter on the number pad still counts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        if (cancelButton_ && cancelButton_->isEnabled()) cancelButton_->click();
        // Taken even when no cancel button can be pressed; passed on, Escape would make a QDialog
        // reject itself.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // A focused push button goes before the default button. If it is disabled or in another
        // window, nothing is pressed.
        if (button && button->window() == window_ && button->isEnabled()) button->click();
        else if (!button && defaultButton_ && defaultButton_->isEnabled()) defaultButton_->click();
        return true;
    }
    default:
        return false;
    }
}

bool WindowKeys::buttonShortcut(QAbstractButton* button, QEvent* event)
{
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    // Returning false leaves the event to the button's own handling.
    if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut() || !button->isEnabled()) return false;
    // Focus moves before the click, so the control being left gets its focus-out event before the
    // button's action runs.
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

}  // namespace controls
