#pragma once
// Entering a date box and typing into it with the keys and clicks a user makes, as the window's
// own key handling (Tab, Shift+Tab, a caption's Alt key) and the mouse deliver them. Needs Qt Test.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <functional>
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

// Whole dates typed after a click on the year, the month and the day, with and without their dots,
// into a box that shows 05.03.2026 before the first: each is taken or refused at once, as typed.
// Between them, the part clicked and the part after it typed with the dot that ends a part: those
// wait, and a click on the day takes them.
struct TamTarih {
    TarihGirişi giriş;
    const char* tuşlar;
    QDate tarih;              // what the box holds afterwards
    const char* reddedilen;   // the date the message names, when it is refused
    bool tıklayınca = false;  // taken by the click on the day that follows the keys
};
inline const TamTarih kTamTarihler[] = {
    {TarihGirişi::YılaTıklama, "31042026", QDate(2026, 3, 5), "31.04.2026"},
    {TarihGirişi::AyaTıklama, "10012026", QDate(2026, 1, 10), nullptr},
    {TarihGirişi::GüneTıklama, "15.01.2025", QDate(2025, 1, 15), nullptr},
    {TarihGirişi::AyaTıklama, "31.02.2026", QDate(2025, 1, 15), "31.02.2026"},
    {TarihGirişi::YılaTıklama, "1.12.2025", QDate(2025, 12, 1), nullptr},
    {TarihGirişi::AyaTıklama, "04.", QDate(2025, 4, 1), nullptr, true},
    {TarihGirişi::YılaTıklama, "2026.", QDate(2026, 4, 1), nullptr, true},
    {TarihGirişi::AyaTıklama, "09.2025", QDate(2025, 9, 1), nullptr, true},
    {TarihGirişi::AyaTıklama, "02.20251", QDate(2025, 9, 1), "02.20.251", true},
    {TarihGirişi::YılaTıklama, "28022026", QDate(2026, 2, 28), nullptr},
};

// Types kTamTarihler into the box, the box never left; sorulanlar gives the texts of the messages
// shown since it was last asked, mesaj the refusal's text for a date.
inline void tamTarihleriYaz(QDateEdit* kutu, const std::function<QStringList()>& sorulanlar,
                            QString (*mesaj)(const QString&))
{
    kutu->setDate(QDate(2026, 3, 5));
    for (const TamTarih& t : kTamTarihler) {
        SCOPED_TRACE(std::string("typed ") + t.tuşlar);
        tarihKutusunaGir(kutu, t.giriş, nullptr, nullptr, Qt::Key_unknown);
        tuşlarıYaz(QString::fromLatin1(t.tuşlar));
        if (t.tıklayınca) tarihKısmınaTıkla(kutu, 0);
        EXPECT_EQ(kutu->date(), t.tarih);
        EXPECT_EQ(kutu->text(), t.tarih.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(sorulanlar(), t.reddedilen ? QStringList{mesaj(QString::fromLatin1(t.reddedilen))} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(), kutu);
    }
}

}  // namespace sürme
