// The movements of one person: every entry or every exit recorded under the person's number, with
// the reason named ("Alım", the exit reasons, "Transfer" for both halves of a transfer), and the
// person's totals with transfers left out, the same whichever kind is listed.
#include "tests/movementlists/HareketListesiFixture.h"

#include <QHeaderView>

namespace {

class KişiHareketleri : public HareketListesiTest {
protected:
    GirişÇıkışYapanlaraGöreStokHareketleriFormu& kişiPenceresi()
    {
        auto& p = Formlar::Al<GirişÇıkışYapanlaraGöreStokHareketleriFormu>();
        p.YükleGerekirse();
        sürme::etkinGöster(p);
        return p;
    }
    static QList<QStringList> satırlarSıralı(const controls::ListView& liste)
    {
        QList<QStringList> sonuç;
        for (int i = 0; i < liste.rowCount(); ++i) sonuç << satır(liste, i);
        std::sort(sonuç.begin(), sonuç.end(),
                  [](const QStringList& a, const QStringList& b) { return a.join('|') < b.join('|'); });
        return sonuç;
    }
    static QStringList toplamlar(const GirişÇıkışYapanlaraGöreStokHareketleriFormu& p)
    {
        return {p.GirişMiktarıToplamıKutusu->text(), p.ÇıkışMiktarıToplamıKutusu->text(), p.MevcutKutusu->text()};
    }
};

TEST_F(KişiHareketleri, OpensWithThePersonsByNameNoneChosenAndEverythingEmpty)
{
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('BURAK ÖZ')"));
    auto& p = kişiPenceresi();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Giriş-Çıkış Yapanlara Göre Stok Hareketleri (İzleme/Düzenleme)"));
    QStringList kişiler;
    for (int i = 0; i < p.GirişÇıkışYapanlarListesi->count(); ++i)
        kişiler << p.GirişÇıkışYapanlarListesi->text(i) + QStringLiteral("=") +
                       QString::number(p.GirişÇıkışYapanlarListesi->itemData(i));
    EXPECT_EQ(kişiler, QStringList({"AHMET YILMAZ=1", "BURAK ÖZ=3", "ZEYNEP KAYA=2"}));
    EXPECT_EQ(p.GirişÇıkışYapanlarListesi->listIndex(), -1);
    EXPECT_TRUE(p.HareketTürüSeçeneği->isSelected(0));
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 0);
    EXPECT_EQ(toplamlar(p), QStringList({"", "", ""}));

    const controls::ListView& liste = *p.StokHareketleriListesi;
    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Tarihi", "Miktarı", "Nedeni"};
    const int genişlikler[] = {1200, 2400, 1200, 1200, 1200};
    ASSERT_EQ(liste.columnCount(), 5);
    for (int sütun = 1; sütun <= 5; ++sütun) {
        EXPECT_EQ(liste.columnCaption(sütun), başlıklar[sütun - 1]);
        EXPECT_EQ(liste.columnWidthTwips(sütun), genişlikler[sütun - 1]);
        EXPECT_EQ(liste.columnAlignment(sütun), sütun >= 4 ? Qt::AlignRight : Qt::AlignLeft);
    }
}

TEST_F(KişiHareketleri, ListsThePersonsEntriesOrExitsWithTheReasonNamedAndTheSameTotalsInBothKinds)
{
    // AHMET YILMAZ (1): an entry, exits for work and for sale, a transfer. ZEYNEP KAYA (2): only a
    // transfer. A new person without any movement, and one who issued more than they entered.
    giriş({1, 1, "10", 1, 1, 1, "3/1/2026"});
    çıkış({2, 1, "2.5", 1, 2, 1, "3/2/2026"});
    çıkış({1, 1, "1", 2, 0, 1, "3/4/2026"});
    transfer(1, 1, 2, "3", 1);
    transfer(3, 2, 1, "4", 2);
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('BURAK ÖZ')"));
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('CEM AK')"));
    giriş({1, 1, "1", 1, 1, 4});
    çıkış({1, 1, "4", 1, 5, 4});
    auto& p = kişiPenceresi();

    struct Durum {
        int kişi;
        int tür;
        QList<QStringList> satırlar;
        QStringList toplamlar;
    };
    const QStringList ahmet = {"10,00", "3,50", "6,50"};
    const QStringList zeynep = {"0,00", "0,00", "0,00"};
    const Durum durumlar[] = {
        {1, 0,
         {{"P-100", "PAMUK İPLİĞİ", "01.03.2026", "10,00", "Alım"}, {"P-100", "PAMUK İPLİĞİ", "03.03.2026", "3,00", "Transfer"}},
         ahmet},
        {1, 1,
         {{"K-200", "KETEN KUMAŞ", "02.03.2026", "2,50", "İşçilik"},
          {"P-100", "PAMUK İPLİĞİ", "03.03.2026", "3,00", "Transfer"},
          {"P-100", "PAMUK İPLİĞİ", "04.03.2026", "1,00", "Satış"}},
         ahmet},
        {2, 0, {{"Y-300", "YÜN ÇİLE", "03.03.2026", "4,00", "Transfer"}}, zeynep},
        {2, 1, {{"Y-300", "YÜN ÇİLE", "03.03.2026", "4,00", "Transfer"}}, zeynep},
        {3, 0, {}, zeynep},
        {4, 1, {{"P-100", "PAMUK İPLİĞİ", "01.03.2026", "4,00", "Fire"}}, {"1,00", "4,00", "-3,00"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kişi * 10 + d.tür);
        sürme::tıkla((*p.HareketTürüSeçeneği)[d.tür]);
        seç(p.GirişÇıkışYapanlarListesi, d.kişi);
        EXPECT_EQ(satırlarSıralı(*p.StokHareketleriListesi), d.satırlar);
        EXPECT_EQ(toplamlar(p), d.toplamlar);
    }

    // The find box chooses the first person beginning with the text, and none when no one does.
    yazVeÇık(p.GirişÇıkışYapanıBulKutusu, "ze", p.StokHareketleriListesi);
    EXPECT_EQ(p.GirişÇıkışYapanlarListesi->itemData(p.GirişÇıkışYapanlarListesi->listIndex()), 2);
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 1);
    yazVeÇık(p.GirişÇıkışYapanıBulKutusu, "q", p.StokHareketleriListesi);
    EXPECT_EQ(p.GirişÇıkışYapanlarListesi->listIndex(), -1);
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 0);
    EXPECT_EQ(toplamlar(p), QStringList({"", "", ""}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KişiHareketleri, AStoredReasonCodeThatNamesNoReasonIsReportedAndTheRestOfTheListShows)
{
    // Codes that another tool wrote into the file beside a reason and a transfer: beyond the seven
    // reasons, below them, one that as a byte would read as the transfer code, and none.
    çıkış({1, 1, "1", 1, 2});
    çıkış({1, 1, "7", 1, 7});
    çıkış({1, 1, "200", 1, 200});
    çıkış({1, 1, "1.5", 1, -1});
    çıkış({1, 1, "355", 1, 355});
    const int boş = çıkış({1, 1, "0.5", 1, 0});
    db.execute(QStringLiteral("UPDATE CikisIslemleriTablosu SET CikisNedeni=Null WHERE IslemNo=%1").arg(boş));
    çıkış({1, 1, "3", 2, 99});
    giriş({1, 1, "4", 1, 355});
    auto& p = kişiPenceresi();
    for (int i = 0; i < 5; ++i) boxes.answer(controls::Answer::Yes);  // going on after each error

    sürme::tıkla((*p.HareketTürüSeçeneği)[1]);
    seç(p.GirişÇıkışYapanlarListesi, 1);

    QStringList hatalar;
    for (const auto& kutu : boxes.asked()) {
        EXPECT_EQ(kutu.title, QStringLiteral("Hata oluştu!"));
        hatalar << kutu.text.section(QStringLiteral("\r\n"), 2, 2);
    }
    hatalar.sort();
    EXPECT_EQ(hatalar, QStringList({"Hata Kodu: 9", "Hata Kodu: 9", "Hata Kodu: 9", "Hata Kodu: 9", "Hata Kodu: 94"}));
    // Every row is listed, the reason left empty where its code names none.
    QList<QStringList> nedenler;
    for (const QStringList& satır : satırlarSıralı(*p.StokHareketleriListesi)) nedenler << QStringList{satır[3], satır[4]};
    EXPECT_EQ(nedenler, QList<QStringList>({{"0,50", ""},
                                            {"1,00", "İşçilik"},
                                            {"1,50", ""},
                                            {"200,00", ""},
                                            {"3,00", "Transfer"},
                                            {"355,00", ""},
                                            {"7,00", ""}}));
    EXPECT_EQ(toplamlar(p), QStringList({"0,00", "9,50", "-9,50"}));

    // An entry's reason is "Transfer" for the transfer code alone.
    sürme::tıkla((*p.HareketTürüSeçeneği)[0]);
    EXPECT_EQ(satırlarSıralı(*p.StokHareketleriListesi), QList<QStringList>({{"P-100", "PAMUK İPLİĞİ", "01.03.2026", "4,00", "Alım"}}));
    EXPECT_EQ(boxes.asked().size(), 5);
}

}  // namespace
