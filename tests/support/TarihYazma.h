#pragma once
// Entering a date box and typing into it with the keys and clicks a user makes, as the window's
// own key handling (Tab, Shift+Tab, a caption's Alt key) and the mouse deliver them. Needs Qt Test.
#include "tests/support/QueuedKeys.h"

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

// How the typing of a row ends: the box kept, a click on the day, Tab, or a Return typed at typing
// speed, all the keys queued before the program handles the first.
enum class TarihSonu { Yok, GüneTıklama, Sekme, ArdındanEnter };

// Whole dates typed after a click on the year, the month and the day, with and without their dots,
// into a box that shows 05.03.2026 before the first: each is taken or refused at once, as typed.
// Between them, the part clicked and the part after it typed with the dot that ends a part: those
// wait, and a click on the day takes them. A blank or any other key that is not a digit ends a part
// as a dot does; a Return typed before the refusal is up answers nothing.
struct TamTarih {
    TarihGirişi giriş;
    const char* tuşlar;
    QDate tarih;             // what the box holds afterwards
    const char* reddedilen;  // the date the message names, when it is refused
    TarihSonu son = TarihSonu::Yok;
};
inline const TamTarih kTamTarihler[] = {
    {TarihGirişi::YılaTıklama, "31042026", QDate(2026, 3, 5), "31.04.2026"},
    {TarihGirişi::AyaTıklama, "10012026", QDate(2026, 1, 10), nullptr},
    {TarihGirişi::GüneTıklama, "15.01.2025", QDate(2025, 1, 15), nullptr},
    {TarihGirişi::AyaTıklama, "31.02.2026", QDate(2025, 1, 15), "31.02.2026"},
    {TarihGirişi::YılaTıklama, "1.12.2025", QDate(2025, 12, 1), nullptr},
    {TarihGirişi::AyaTıklama, "04.", QDate(2025, 4, 1), nullptr, TarihSonu::GüneTıklama},
    {TarihGirişi::YılaTıklama, "2026.", QDate(2026, 4, 1), nullptr, TarihSonu::GüneTıklama},
    {TarihGirişi::AyaTıklama, "09.2025", QDate(2025, 9, 1), nullptr, TarihSonu::GüneTıklama},
    {TarihGirişi::AyaTıklama, "02.20251", QDate(2025, 9, 1), "02.20.251", TarihSonu::GüneTıklama},
    {TarihGirişi::GüneTıklama, "04 05 26", QDate(2025, 9, 1), "04.05.26", TarihSonu::Sekme},
    {TarihGirişi::GüneTıklama, "04 05 2026", QDate(2026, 5, 4), nullptr, TarihSonu::Sekme},
    {TarihGirişi::GüneTıklama, "29022025", QDate(2026, 5, 4), "29.02.2025", TarihSonu::ArdındanEnter},
    {TarihGirişi::GüneTıklama, "07;08;2025", QDate(2025, 8, 7), nullptr},
    {TarihGirişi::AyaTıklama, "09:10:2025", QDate(2025, 10, 9), nullptr},
    {TarihGirişi::YılaTıklama, "1\\11\\2025", QDate(2025, 11, 1), nullptr},
    {TarihGirişi::GüneTıklama, "3a12a2025", QDate(2025, 12, 3), nullptr},
    {TarihGirişi::AyaTıklama, "06 2026", QDate(2026, 6, 3), nullptr, TarihSonu::GüneTıklama},
    {TarihGirişi::YılaTıklama, "28022026", QDate(2026, 2, 28), nullptr},
};

// Types kTamTarihler into the box; sorulanlar gives the texts of the messages shown since it was
// last asked, mesaj the refusal's text for a date.
inline void tamTarihleriYaz(QDateEdit* kutu, const std::function<QStringList()>& sorulanlar,
                            QString (*mesaj)(const QString&))
{
    kutu->setDate(QDate(2026, 3, 5));
    for (const TamTarih& t : kTamTarihler) {
        SCOPED_TRACE(std::string("typed ") + t.tuşlar);
        tarihKutusunaGir(kutu, t.giriş, nullptr, nullptr, Qt::Key_unknown);
        const QString tuşlar = QString::fromLatin1(t.tuşlar);
        switch (t.son) {
        case TarihSonu::Yok: tuşlarıYaz(tuşlar); break;
        case TarihSonu::GüneTıklama: tuşlarıYaz(tuşlar), tarihKısmınaTıkla(kutu, 0); break;
        case TarihSonu::Sekme: tuşlarıYaz(tuşlar), sekmeyeBas(); break;
        case TarihSonu::ArdındanEnter: {
            kuyruğaYaz(kutu->window()->windowHandle(), tuşlar + u'\r');
            bool yazıldı = false;
            QMetaObject::invokeMethod(qApp, [&] { yazıldı = true; }, Qt::QueuedConnection);
            while (!yazıldı) QCoreApplication::processEvents();
            break;
        }
        }
        EXPECT_EQ(kutu->date(), t.tarih);
        EXPECT_EQ(kutu->text(), t.tarih.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(sorulanlar(), t.reddedilen ? QStringList{mesaj(QString::fromLatin1(t.reddedilen))} : QStringList());
        EXPECT_EQ(QApplication::focusWidget() == kutu, t.son != TarihSonu::Sekme);
    }
}

}  // namespace sürme
