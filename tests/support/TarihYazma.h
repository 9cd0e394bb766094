#pragma once
// Entering a date box and typing into it with the keys and clicks a user makes, as the window's
// own key handling (Tab, Shift+Tab, a caption's Alt key) and the mouse deliver them. Needs Qt Test.
#include "tests/support/QueuedKeys.h"

#include <QApplication>
#include <QClipboard>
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
    // Backspace after a whole date takes back its last digits, and the keys go on as before it.
    {TarihGirişi::GüneTıklama, "04052027\b\b26", QDate(2026, 5, 4), nullptr},
    {TarihGirişi::YılaTıklama, "1.4.2026\b5", QDate(2025, 4, 1), nullptr},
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

// How a text comes from the clipboard into the box: over its whole text (Ctrl+A, then Ctrl+V or
// Shift+Insert), or with Ctrl+V after a click on one of its parts.
enum class Yapıştırma { TümüneCtrlV, TümüneShiftInsert, GüneTıklayıp, AyaTıklayıp, YılaTıklayıp };

// Texts pasted into a box that shows 05.03.2026 before the first, each read as typed keys: taken,
// or refused with a word and the box back at its date. Blanks and line breaks around a date do not
// count; a text that gives no date is named as pasted. The last leaves 28.02.2026.
struct YapıştırılanTarih {
    Yapıştırma nasıl;
    const char* yazılan;  // keys typed after the click, before the paste
    const char* metin;
    QDate tarih;             // what the box holds afterwards
    const char* reddedilen;  // what the message names, when it is refused
};
inline const YapıştırılanTarih kYapıştırılanTarihler[] = {
    {Yapıştırma::TümüneCtrlV, "", "31.04.2026", QDate(2026, 3, 5), "31.04.2026"},
    {Yapıştırma::TümüneCtrlV, "", "29.02.2025", QDate(2026, 3, 5), "29.02.2025"},
    {Yapıştırma::TümüneCtrlV, "", "04.05.2026", QDate(2026, 5, 4), nullptr},
    {Yapıştırma::TümüneCtrlV, "", " 15.01.2025", QDate(2025, 1, 15), nullptr},
    {Yapıştırma::TümüneCtrlV, "", "16.01.2025\n", QDate(2025, 1, 16), nullptr},
    {Yapıştırma::TümüneShiftInsert, "", "\t17.01.2025\r\n", QDate(2025, 1, 17), nullptr},
    {Yapıştırma::TümüneCtrlV, "", "31.4.2025 ", QDate(2025, 1, 17), "31.4.2025"},
    {Yapıştırma::TümüneCtrlV, "", "2026-05-04", QDate(2025, 1, 17), "2026-05-04"},
    {Yapıştırma::TümüneCtrlV, "", "abc", QDate(2025, 1, 17), "abc"},
    {Yapıştırma::TümüneShiftInsert, "", "04.05.2026\tMERKEZ 12", QDate(2025, 1, 17), "04.05.2026 MERKEZ 12"},
    {Yapıştırma::GüneTıklayıp, "", "18012025", QDate(2025, 1, 18), nullptr},
    {Yapıştırma::YılaTıklayıp, "", "2024", QDate(2024, 1, 18), nullptr},
    {Yapıştırma::AyaTıklayıp, "", "2", QDate(2024, 2, 18), nullptr},
    {Yapıştırma::GüneTıklayıp, "", "30", QDate(2024, 2, 18), "30.02.2024"},
    {Yapıştırma::YılaTıklayıp, "", "1.6.2025", QDate(2025, 6, 1), nullptr},
    {Yapıştırma::AyaTıklayıp, "", "01.12.2025", QDate(2025, 12, 1), nullptr},
    {Yapıştırma::GüneTıklayıp, "04", "052026", QDate(2026, 5, 4), nullptr},
    {Yapıştırma::YılaTıklayıp, "", "2025\n", QDate(2025, 5, 4), nullptr},
    {Yapıştırma::TümüneCtrlV, "", "28.02.2026", QDate(2026, 2, 28), nullptr},
};

// Pastes kYapıştırılanTarihler into the box, as tamTarihleriYaz types its dates.
inline void yapıştırılanTarihleriDene(QDateEdit* kutu, const std::function<QStringList()>& sorulanlar,
                                      QString (*mesaj)(const QString&))
{
    kutu->setDate(QDate(2026, 3, 5));
    for (const YapıştırılanTarih& y : kYapıştırılanTarihler) {
        SCOPED_TRACE(std::string("pasted \"") + y.metin + "\" after \"" + y.yazılan + "\"");
        switch (y.nasıl) {
        case Yapıştırma::TümüneCtrlV:
        case Yapıştırma::TümüneShiftInsert:
            tarihKısmınaTıkla(kutu, 1);
            QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
            break;
        case Yapıştırma::GüneTıklayıp: tarihKısmınaTıkla(kutu, 0); break;
        case Yapıştırma::AyaTıklayıp: tarihKısmınaTıkla(kutu, 1); break;
        case Yapıştırma::YılaTıklayıp: tarihKısmınaTıkla(kutu, 2); break;
        }
        ASSERT_EQ(QApplication::focusWidget(), kutu);
        tuşlarıYaz(QString::fromLatin1(y.yazılan));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(y.metin));
        if (y.nasıl == Yapıştırma::TümüneShiftInsert) QTest::keyClick(kutu, Qt::Key_Insert, Qt::ShiftModifier);
        else QTest::keyClick(kutu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(kutu->date(), y.tarih);
        EXPECT_EQ(kutu->text(), y.tarih.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(sorulanlar(), y.reddedilen ? QStringList{mesaj(QString::fromLatin1(y.reddedilen))} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(), kutu);
    }
}

}  // namespace sürme
