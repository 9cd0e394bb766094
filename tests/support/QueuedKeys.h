#pragma once
// Keys as the window system gives them to the program: each press and release queued for a window
// and handled only when the program next handles events, in the order typed. By then a window that
// a modal window blocks never gets the key; otherwise a shortcut acts on it first, and the window
// passes it on to its focused control. So a key typed right after a command, while the program is
// busy, is queued for the window that had the focus when it was typed.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWindow>
// Declares Qt's own way in for a key from the window system, qt_handleKeyEvent.
#include <QtTest/qtestkeyboard.h>

namespace sürme {

inline void kuyruğaBas(QWindow* pencere, Qt::Key tuş, Qt::KeyboardModifiers değiştiriciler = Qt::NoModifier,
                       const QString& metin = {})
{
    QMetaObject::invokeMethod(
        qApp,
        [alıcı = QPointer<QWindow>(pencere), tuş, değiştiriciler, metin] {
            // Handed in as the window system hands a key in, without handling the events after it.
            if (alıcı) qt_handleKeyEvent(alıcı, QEvent::KeyPress, tuş, değiştiriciler, metin);
            if (alıcı) qt_handleKeyEvent(alıcı, QEvent::KeyRelease, tuş, değiştiriciler, metin);
        },
        Qt::QueuedConnection);
}

// Each character one key: Latin-1 ones by their key, "\r" and "\x1b" being Enter and Escape, any
// other (ş, ğ, ı) by its text alone, as a keyboard of its alphabet gives it.
inline void kuyruğaYaz(QWindow* pencere, const QString& metin)
{
    for (const QChar c : metin) {
        Qt::Key tuş = Qt::Key_unknown;
        if (c == u'\r') tuş = Qt::Key_Return;
        else if (c == QChar(0x1b)) tuş = Qt::Key_Escape;
        else if (c.unicode() >= 0x20 && c.unicode() < 0x100) tuş = Qt::Key(c.toUpper().unicode());
        kuyruğaBas(pencere, tuş, Qt::NoModifier, QString(c));
    }
}

}  // namespace sürme
