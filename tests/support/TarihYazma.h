#pragma once
// Entering a date box and typing into it with the keys and clicks a user makes, as the window's
// own key handling (Tab, Shift+Tab, a caption's Alt key) and the mouse deliver them. Needs Qt Test.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace sürme {

// How the user comes into the box: from the control before it, back from the one after it, with
// its caption's Alt key, or with a click on one of its parts.
enum class TarihGirişi { Sekme, GeriSekme, AltTuşu, GüneTıklama, AyaTıklama, YılaTıklama };

// Tab or Shift+Tab where the focus is.
inline void sekmeyeBas(bool geri = false)
{
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    if (geri) QTest::keyClick(odak, Qt::Key_Backtab, Qt::ShiftModifier);
    else QTest::keyClick(odak, Qt::Key_Tab);
}

// A click inside one part of a box showing dd.MM.yyyy (0 the day, 1 the month, 2 the year).
inline void tarihKısmınaTıkla(QDateEdit* kutu, int kısım)
{
    auto* satır = kutu->findChild<QLineEdit*>();
    ASSERT_NE(satır, nullptr);
    const int karakter = kısım == 0 ? 1 : kısım == 1 ? 4 : 8;
    const int y = satır->height() / 2;
    for (int x = 0; x < satır->width(); ++x)
        if (satır->cursorPositionAt(QPoint(x, y)) == karakter) {
            QTest::mouseClick(satır, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            return;
        }
    FAIL() << "no place in the box for part " << kısım;
}

// Enters the box the given way; önceki and sonraki stand before and after it in the tab order,
// altTuşu is its caption's accelerator letter.
inline void tarihKutusunaGir(QDateEdit* kutu, TarihGirişi giriş, QWidget* önceki, QWidget* sonraki, Qt::Key altTuşu)
{
    switch (giriş) {
    case TarihGirişi::Sekme: önceki->setFocus(Qt::OtherFocusReason), sekmeyeBas(); break;
    case TarihGirişi::GeriSekme: sonraki->setFocus(Qt::OtherFocusReason), sekmeyeBas(true); break;
    case TarihGirişi::AltTuşu:
        önceki->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(kutu->window(), altTuşu, Qt::AltModifier);
        break;
    case TarihGirişi::GüneTıklama: tarihKısmınaTıkla(kutu, 0); break;
    case TarihGirişi::AyaTıklama: tarihKısmınaTıkla(kutu, 1); break;
    case TarihGirişi::YılaTıklama: tarihKısmınaTıkla(kutu, 2); break;
    }
    EXPECT_EQ(QApplication::focusWidget(), kutu);
}

// Each character one key where the focus is; "\b" is Backspace.
inline void tuşlarıYaz(const QString& tuşlar)
{
    for (const QChar c : tuşlar) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        if (c == u'\b') QTest::keyClick(odak, Qt::Key_Backspace);
        else QTest::keyClick(odak, c.toLatin1());
    }
}

}  // namespace sürme
