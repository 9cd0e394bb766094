#pragma once
// Driving a window's controls offscreen as a user would: the window shown and active (focus moves
// and shortcuts only work there), characters of any alphabet typed one key at a time (QTest types
// Latin-1 only), the focus moved the way a click moves it, so that the leaving rules of a box run
// before a button acts; events handled until what was set going has come about; and the items of
// a list or combo box read back.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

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

// How many characters typing puts into a one-line box, whose limit may bound typing only: digits
// typed into it emptied, counted, and its text put back.
inline qsizetype yazılabilenUzunluk(QLineEdit* kutu)
{
    const QString önceki = kutu->text();
    kutu->clear();
    yaz(kutu, QString(300, u'1'));
    const qsizetype uzunluk = kutu->text().size();
    kutu->setText(önceki);
    return uzunluk;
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

// Handles events until the condition holds or the time is up; whether it holds.
inline bool bekle(const std::function<bool()>& koşul, int ms = 5000)
{
    const QDeadlineTimer süre(ms);
    while (!koşul()) {
        if (süre.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void odakla(QWidget* alan)
{
    alan->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// One notch of the mouse wheel over the middle of a control (away from the user, or towards with a
// negative count), as the control gets it from its child there that passes it on. (Qt passes a
// wheel event made by the program to no parent.)
inline void tekerlekÇevir(QWidget* alan, int çentik = 1)
{
    const QPointF orta = alan->rect().center();
    QWheelEvent olay(orta, alan->mapToGlobal(orta), QPoint(), QPoint(0, 120 * çentik), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(alan, &olay);
}

// A mouse click: the button takes the focus first.
inline void tıkla(QAbstractButton* düğme)
{
    odakla(düğme);
    düğme->click();
}

// The items of a list box or combo box, top to bottom: their texts, the record numbers they
// carry, or both as "text=number".
template <class Liste>
QString metni(const Liste& liste, int i)
{
    if constexpr (requires { liste.text(i); }) return liste.text(i);
    else return liste.itemText(i);
}
template <class Liste>
QStringList metinler(const Liste& liste)
{
    QStringList sonuç;
    for (int i = 0; i < liste.count(); ++i) sonuç << metni(liste, i);
    return sonuç;
}
template <class Liste>
QList<int> veriler(const Liste& liste)
{
    QList<int> sonuç;
    for (int i = 0; i < liste.count(); ++i) sonuç << liste.itemData(i);
    return sonuç;
}
template <class Liste>
QStringList numaralıMetinler(const Liste& liste)
{
    QStringList sonuç;
    for (int i = 0; i < liste.count(); ++i) sonuç << metni(liste, i) + u'=' + QString::number(liste.itemData(i));
    return sonuç;
}

// Chooses the item that carries this record number, as a click does.
template <class Liste>
void seç(Liste* liste, int no)
{
    for (int i = 0; i < liste->count(); ++i)
        if (liste->itemData(i) == no) {
            liste->setListIndex(i);
            return;
        }
    ADD_FAILURE() << "no item with number " << no;
}

}  // namespace sürme
