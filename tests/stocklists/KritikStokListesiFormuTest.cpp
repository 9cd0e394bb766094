/*
 * Drives the critical stock list by three routes: the progress job 33 alone, command 205, and the
 * start-up warning. Stock and levels are written to the test database, the route is run, then the
 * list window, the recorded modal showings and the message boxes are checked. The job leaves a
 * filled window registered in Formlar; the command and the start-up show that window modally, so a
 * scripted step has to read it while it is up. One further test opens the window without the job
 * to check its layout and the stored start-up choice.
 */
#include "app/frame/KomutDagitici.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/shared/Ayarlar.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using Satırlar = QList<QStringList>;

class KritikListe : public HareketVerisiTest {
protected:
    // P-100 in MERKEZ below its level, K-200 in ŞUBE exactly at it.
    void ikiKritikSatır()
    {
        hareketler.entry(1, 1, 3, QDate(2026, 1, 10));
        hareketler.criticalLevel(1, 1, 1234.5);
        hareketler.entry(2, 2, 10, QDate(2026, 1, 10));
        hareketler.criticalLevel(2, 2, 10);
    }
    // In text order, MERKEZ before ŞUBE, because the tests compare it with sıralıSatırlar and so
    // do not depend on the order in which the rows come back.
    const Satırlar kİkiSatır = {{"MERKEZ DEPO", "P-100", "PAMUK İPLİĞİ", "3,00", "1.234,50"},
                                {"ŞUBE DEPO", "K-200", "KETEN KUMAŞ", "10,00", "10,00"}};

    // Never shown; it serves as the owner that the progress and list windows must report.
    QWidget anaForm;
};

TEST_F(KritikListe, ListsTheRowsAtOrBelowTheirLevelComparedToTheCent)
{
    struct Durum {
        const char* ad;
        std::vector<double> girişler;
        std::vector<double> çıkışlar;
        double seviye;
        QStringList satır;  // empty: not listed
    };
    // Each case uses only product 3 in warehouse 3, so at most one row is listed. In the third,
    // 0.1 + 0.2 gives a double slightly above 0.3; a plain comparison with the level 0.3 would
    // drop the row, whereas rounded to the cent both are 0.30.
    const Durum durumlar[] = {
        {"below the level", {3}, {}, 1234.5, {"3,00", "1.234,50"}},
        {"exactly at the level", {10}, {}, 10, {"10,00", "10,00"}},
        {"at the level once the binary fractions are rounded to the cent", {0.1, 0.2}, {}, 0.3, {"0,30", "0,30"}},
        {"issued beyond its stock: negative", {2}, {5}, 1, {"-3,00", "1,00"}},
        {"one cent above the level", {10.01}, {}, 10, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Levels, exits and entries all go, since anything left from the previous case would add
        // to this one's stock.
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
        for (double miktar : d.girişler) hareketler.entry(3, 3, miktar, QDate(2026, 2, 2));
        for (double miktar : d.çıkışlar) hareketler.exit(3, 3, miktar, QDate(2026, 2, 3));
        hareketler.criticalLevel(3, 3, d.seviye);

        // The job fills the list window without showing it; it stays open in Formlar, where the
        // next line finds it.
        İlerlemeİşiniÇalıştır(33, &anaForm);

        KritikStokListesiFormu& p = *Formlar::Açık<KritikStokListesiFormu>();
        const Satırlar beklenen =
            d.satır.isEmpty() ? Satırlar{} : Satırlar{QStringList{"ARKA DEPO", "Y-300", "YÜN ÇİLE"} + d.satır};
        EXPECT_EQ(satırlar(*p.KritikStokListesi), beklenen);
        EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: %1)").arg(beklenen.size()));
        // The count that the command and the start-up ask before the list agrees with it.
        EXPECT_EQ(db.value(KritikStokSayımSorgusu).toInteger(), beklenen.size());
        // The record set is shared by the program, so the job must have closed it by the time it
        // returns.
        EXPECT_FALSE(KritikStokKayıtKümesi.isOpen());
        EXPECT_EQ(runner.showings().back().title, QStringLiteral("Listeler Yükleniyor"));
        EXPECT_TRUE(runner.showings().back().closedItself);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikListe, CommandF7BuildsTheListThenShowsItOverTheMainWindowOrRefusesWithoutCriticalRows)
{
    KomutuÇalıştır(205, &anaForm);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("KRİTİK STOK bulunmadığı için liste görüntülenemez!")});
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Exclamation);
    // The refusal comes before the build: not even the progress window was shown.
    EXPECT_TRUE(runner.showings().empty());

    ikiKritikSatır();
    Satırlar gösterilen;
    QString sayı;
    // The step runs while the list is up and copies what it shows, for the checks after the
    // command returns. The reference cast would throw if the step reached the progress window
    // instead.
    runner.then([&](QDialog& d) {
        auto& p = dynamic_cast<KritikStokListesiFormu&>(d);
        gösterilen = sıralıSatırlar(*p.KritikStokListesi);
        sayı = p.Etiket[1]->text();
    });
    KomutuÇalıştır(205, &anaForm);

    ASSERT_EQ(runner.showings().size(), 2u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(runner.showings()[0].owner, &anaForm);
    EXPECT_EQ(runner.showings()[1].title, QStringLiteral("Kritik Stok Listesi"));
    EXPECT_EQ(runner.showings()[1].owner, &anaForm);
    EXPECT_EQ(gösterilen, kİkiSatır);
    EXPECT_EQ(sayı, QStringLiteral("(Toplam: 2)"));
    // Still the one message of the first, refused call; the second added none.
    EXPECT_EQ(boxes.asked().size(), 1);
}

TEST_F(KritikListe, OpensWithItsControlsColumnsAndTheStoredChoiceWhichOnlyAClickStores)
{
    struct Durum {
        const char* ad;
        const char* saklı;  // nullptr: nothing stored
        bool işaretli;
        std::int32_t ayar;
    };
    // The order matters: a stored value stays for the following cases, so the one with nothing
    // stored has to come first.
    const Durum durumlar[] = {
        {"nothing stored", nullptr, false, 0},
        {"0 stored", "0", false, 0},
        {"1 stored", "1", true, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.saklı) AyarYaz(KritikStokUyarısıAnahtarı, QString::fromLatin1(d.saklı));
        KritikStokListesiFormu& p = pencereAç<KritikStokListesiFormu>();
        EXPECT_EQ(p.BaşlangıçtaGösterOnayı->isChecked(), d.işaretli);
        EXPECT_EQ(KritikStokUyarısıAyarı, d.ayar);
        // The default "yok" tells a missing setting from a stored "0", which proves that opening
        // the window writes nothing.
        EXPECT_EQ(AyarOku(AyarlarBölümü, QStringLiteral("KritikStokUyarisi"), QStringLiteral("yok")),
                  d.saklı ? QString::fromLatin1(d.saklı) : QStringLiteral("yok"));
        p.close();
        // Deferred deletions are delivered here explicitly, because no event loop runs between the
        // cases to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens with "1" still stored by the last case, so the box starts checked and the first click
    // below clears it.
    KritikStokListesiFormu& p = pencereAç<KritikStokListesiFormu>();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Kritik Stok Listesi"));
    EXPECT_EQ(p.Etiket[0]->text(), QStringLiteral("&Kritik Stok Listesi"));
    // The count stays blank because this window was opened without the job that fills the list.
    EXPECT_TRUE(p.Etiket[1]->text().isEmpty());
    EXPECT_EQ(p.BaşlangıçtaGösterOnayı->text(), QStringLiteral("Program &Başlarken Listeyi Göster "));
    EXPECT_EQ(p.MSExceleAktarDüğmesi->text(), QStringLiteral("MS E&xcel'e Aktar"));
    EXPECT_EQ(p.YazdırDüğmesi->text(), QStringLiteral("&Yazdır..."));
    const QStringList başlıklar = {"Deposu", "Ürün Kodu", "Ürün Adı", "Mevcut Miktarı", "Kritik Miktarı"};
    const int genişlikler[] = {2600, 1600, 3600, 1500, 1500};
    ASSERT_EQ(p.KritikStokListesi->columnCount(), 5);
    for (int sütun = 1; sütun <= 5; ++sütun) {
        EXPECT_EQ(p.KritikStokListesi->columnCaption(sütun), başlıklar[sütun - 1]);
        EXPECT_EQ(p.KritikStokListesi->columnWidthTwips(sütun), genişlikler[sütun - 1]);
        EXPECT_EQ(p.KritikStokListesi->columnAlignment(sütun), sütun <= 3 ? Qt::AlignLeft : Qt::AlignRight);
    }

    // The user's clicks store "0" and "1"; the mirror holds the box's state.
    sürme::tıkla(p.BaşlangıçtaGösterOnayı);
    EXPECT_EQ(AyarOku(KritikStokUyarısıAnahtarı), QStringLiteral("0"));
    EXPECT_EQ(KritikStokUyarısıAyarı, 0);
    sürme::tıkla(p.BaşlangıçtaGösterOnayı);
    EXPECT_EQ(AyarOku(KritikStokUyarısıAnahtarı), QStringLiteral("1"));
    EXPECT_NE(KritikStokUyarısıAyarı, 0);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikListe, TheStartUpShowsTheBuiltListOnlyWithTheSettingAtOneAndCriticalRows)
{
    struct Durum {
        const char* ad;
        const char* ayar;
        bool kritikSatırlar;
        bool gösterilir;
    };
    const Durum durumlar[] = {
        {"setting 0, no critical row", "0", false, false},
        {"setting 1, no critical row: nothing, no message", "1", false, false},
        {"setting 0, critical rows", "0", true, false},
        {"setting 1, critical rows", "1", true, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        // Exits need no clearing here, as ikiKritikSatır records entries and levels only.
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
        if (d.kritikSatırlar) ikiKritikSatır();
        AyarYaz(KritikStokUyarısıAnahtarı, QString::fromLatin1(d.ayar));
        // Showings add up over the cases; the size before the call marks where this case's own
        // begin.
        const size_t önceki = runner.showings().size();
        Satırlar gösterilen;
        // A step is queued only where the list is expected, so none is left waiting for a later
        // case.
        if (d.gösterilir)
            runner.then([&](QDialog& p) { gösterilen = sıralıSatırlar(*dynamic_cast<KritikStokListesiFormu&>(p).KritikStokListesi); });

        KritikStokUyarısınıGöster(&anaForm);

        const std::vector<ScriptedModalRunner::Showing> yeni(runner.showings().begin() + static_cast<long>(önceki),
                                                                      runner.showings().end());
        if (!d.gösterilir) {
            EXPECT_TRUE(yeni.empty());
            continue;
        }
        // Two showings: first the progress window of the build, then the list itself.
        ASSERT_EQ(yeni.size(), 2u);
        EXPECT_EQ(yeni[0].title, QStringLiteral("Listeler Yükleniyor"));
        EXPECT_EQ(yeni[1].title, QStringLiteral("Kritik Stok Listesi"));
        EXPECT_EQ(yeni[1].owner, &anaForm);
        EXPECT_EQ(gösterilen, kİkiSatır);
        // Once the modal showing is over, no list window may remain registered.
        EXPECT_EQ(Formlar::Açık<KritikStokListesiFormu>(), nullptr);
    }
    // Unlike command 205, the start-up stays silent when there are no critical rows, even with the
    // setting at 1.
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
