#pragma once
// Driving widgets offscreen as a user would: a window that is shown and active (focus moves and
// shortcuts only work there) and typed characters of any alphabet.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace driving {

inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

// Types each character into the focused widget of the window as one key press (QTest only types
// Latin-1).
inline void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.unicode() > 0x20 && c.unicode() < 0x7F ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace driving
