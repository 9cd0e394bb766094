#pragma once
// Driving a window's controls offscreen as a user would: the window shown and active (focus moves
// only work there), characters of any alphabet typed one key at a time, the focus moved the way a
// click moves it, so that the leaving rules of the box run before a button acts.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace sürme {

inline void etkinGöster(QWidget& pencere)
{
    pencere.show();
    pencere.activateWindow();
    QApplication::setActiveWindow(&pencere);
    QCoreApplication::processEvents();
}

// A key that closes the program's windows leaves nothing to release it over.
inline void tuşaBas(QWidget* alan, int tuş, const QString& metin)
{
    QPointer<QWidget> canlı(alan);
    QKeyEvent basış(QEvent::KeyPress, tuş, Qt::NoModifier, metin);
    QKeyEvent bırakış(QEvent::KeyRelease, tuş, Qt::NoModifier, metin);
    QApplication::sendEvent(alan, &basış);
    if (canlı) QApplication::sendEvent(alan, &bırakış);
}

// Each character one key press to the box.
inline void yaz(QWidget* kutu, const QString& metin)
{
    for (const QChar c : metin) {
        const int tuş = c.unicode() > 0x20 && c.unicode() < 0x7F ? c.toUpper().unicode() : int(Qt::Key_unknown);
        tuşaBas(kutu, tuş, QString(c));
    }
}

// Keys pressed where the focus is, so that a key no control takes reaches the window.
inline void enter()
{
    tuşaBas(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
}
inline void esc()
{
    tuşaBas(QApplication::focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
}

inline void odakla(QWidget* alan)
{
    alan->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// A mouse click: the button takes the focus first.
inline void tıkla(QAbstractButton* düğme)
{
    odakla(düğme);
    düğme->click();
}

}  // namespace sürme
