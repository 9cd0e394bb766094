// The commit of the entry and exit windows: one row per line, in the order the lines stand, each
// field from the line's cells (numbers and dates read the regional way) or the window's constant;
// a line whose row cannot be stored stays pending, the others leave the list.
#include "tests/movements/HareketFixture.h"

namespace {

class ListeyiKaydetme : public HareketTest {
protected:
    // Three lines of products 1, 3 and 2, whose second row the file refuses.
    GirişİşlemleriFormu& ikinciSatırıReddedilenListe()
    {
        auto& p = girişPenceresi();
        for (int ürün : {1, 3, 2}) {
            seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, ürün), seç(p.DepoListesi, 1);
            yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
            yazVeÇık(p.GirişMiktarıKutusu, "4", p.ListeyeEkleDüğmesi);
            sürme::tıkla(p.ListeyeEkleDüğmesi);
        }
        eklemeyiReddet(QStringLiteral("GirisIslemleriTablosu"), QStringLiteral("NEW.UrunNo= 3"));
        return p;
    }
};

TEST_F(ListeyiKaydetme, EntryRowsCarryReasonOneAndTheCellsOfTheirLinesInListOrder)
{
    auto& p = girişPenceresi();
    const struct {
        int firma, ürün, depo;
        const char* kişi;
        QDate tarih;
        const char* miktar;
    } satırlar_[] = {
        {2, 1, 3, "ZEYNEP KAYA", QDate(2026, 3, 5), "1234,5"},
        {1, 2, 1, "AHMET YILMAZ", QDate(2025, 12, 31), "7"},
        {1, 3, 2, "VELİ", QDate(2026, 1, 2), "0,25"},
    };
    for (const auto& s : satırlar_) {
        seç(p.FirmaListesi, s.firma), seç(p.ÜrünListesi, s.ürün), seç(p.DepoListesi, s.depo);
        yazVeÇık(p.GirişiYapanKutusu, s.kişi, p.GirişTarihiKutusu);
        p.GirişTarihiKutusu->setDate(s.tarih);
        yazVeÇık(p.GirişMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 10), QStringLiteral("1.234,50"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 5), QStringLiteral("05.03.2026"));

    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemNo, SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, "
                                      "GirisMiktari FROM GirisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"1", "2", "1", "3", "2", "1", "05.03.2026", "1234,5"},
                                  {"2", "1", "2", "1", "1", "1", "31.12.2025", "7"},
                                  {"3", "1", "3", "2", "3", "1", "02.01.2026", "0,25"}}));
    EXPECT_TRUE(db.value(QStringLiteral("SELECT IslemTarihi FROM GirisIslemleriTablosu WHERE IslemNo=1")).isDate());
    EXPECT_DOUBLE_EQ(db.value(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo=1")).toDouble(), 1234.5);
    // Nothing but the entry rows: no exit row, and the one new person stored at the add.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CikisIslemleriTablosu")).toInteger(), 0);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM GirisCikisYapanlarTablosu")).toInteger(), 3);

    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 0);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString());
    EXPECT_FALSE(p.Çerçeve[1]->isEnabled());
    EXPECT_FALSE(p.ListeyiStoğaEkleDüğmesi->isEnabled());
    // The window stays open for the next list, the person and the date as they were.
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.GirişiYapanKutusu->currentText(), QStringLiteral("VELİ"));
    EXPECT_EQ(p.GirişTarihiKutusu->date(), QDate(2026, 1, 2));
}

TEST_F(ListeyiKaydetme, RowsFollowTheOrderAHeaderClickLeaves)
{
    auto& p = girişPenceresi();
    const struct {
        int ürün;
        QDate tarih;
        const char* miktar;
    } satırlar_[] = {{1, QDate(2026, 1, 2), "1234,5"}, {2, QDate(2025, 12, 31), "7"}, {3, QDate(2026, 3, 5), "0,25"}};
    for (const auto& s : satırlar_) {
        seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, s.ürün), seç(p.DepoListesi, 1);
        p.GirişTarihiKutusu->setDate(s.tarih);
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    controls::ListView& liste = *p.GirişiYapılacakÜrünListesi;
    const auto ürünler = [&] {
        QStringList sıra;
        for (int i = 0; i < liste.rowCount(); ++i) sıra << liste.cellText(i, 2);
        return sıra;
    };
    başlığaTıkla(liste, 5);  // dates: 31.12.2025 before 02.01.2026
    EXPECT_EQ(ürünler(), QStringList({"2", "1", "3"}));
    başlığaTıkla(liste, 10);
    başlığaTıkla(liste, 10);  // quantities by value, largest first: 1.234,50, 7,00, 0,25
    EXPECT_EQ(ürünler(), QStringList({"1", "2", "3"}));
    başlığaTıkla(liste, 8);   // names: KETEN, PAMUK, YÜN
    başlığaTıkla(liste, 8);
    EXPECT_EQ(ürünler(), QStringList({"3", "1", "2"}));
    EXPECT_EQ(liste.sortArrowColumn(), 8);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("3.093,31"));

    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemNo, UrunNo, IslemTarihi, GirisMiktari FROM GirisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"1", "3", "05.03.2026", "0,25"}, {"2", "1", "02.01.2026", "1234,5"}, {"3", "2", "31.12.2025", "7"}}));
}

TEST_F(ListeyiKaydetme, ExitRowsCarryTheChosenReasonCodeAndNoEntryLink)
{
    girişYap(1, 1, "10");
    girişYap(2, 1, "10");
    auto& p = çıkışPenceresi();
    const struct {
        int firma, ürün, neden;
        const char* miktar;
    } satırlar_[] = {{1, 1, 6, "2"}, {2, 1, 0, "3,5"}, {1, 2, 3, "1"}};
    for (const auto& s : satırlar_) {
        depoSeç(p, 1), seç(p.ÜrünListesi, s.ürün), seç(p.FirmaListesi, s.firma);
        yazVeÇık(p.ÇıkışıYapanKutusu, "ahmet yılmaz", p.ÇıkışMiktarıKutusu);
        yazVeÇık(p.ÇıkışMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
        p.ÇıkışNedeniKutusu->setCurrentIndex(s.neden);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    ASSERT_EQ(p.ÇıkışıYapılacakÜrünListesi->rowCount(), 3);
    sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(satırlar(QStringLiteral("SELECT AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari, "
                                      "GirisIslemNo FROM CikisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"1", "1", "1", "1", "6", "05.03.2026", "2", ""},
                                  {"2", "1", "1", "1", "0", "05.03.2026", "3,5", ""},
                                  {"1", "2", "1", "1", "3", "05.03.2026", "1", ""}}));
    EXPECT_EQ(p.ÇıkışıYapılacakÜrünListesi->rowCount(), 0);
    EXPECT_FALSE(p.ListeyiStoktanÇıkDüğmesi->isEnabled());
}

TEST_F(ListeyiKaydetme, NumbersBeyondSixteenBitsGoThroughTheLinesAndTheRows)
{
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanNo, GirisCikisYapanAdi) VALUES (40000, 'ESKİ')"));
    db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunNo, UrunKodu, UrunAdi, BirimAgirligi) VALUES (70000, 'B-7', 'BEZ', 2)"));
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoNo, DepoKodu, DepoAdi) VALUES (50000, 'D-50', 'UZAK DEPO')"));
    KayıtSayıları = {2, 4, 4};
    auto& p = girişPenceresi();
    // Codes shown: the names of the line are looked up by those numbers.
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[1]);
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[1]);
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 70000), seç(p.DepoListesi, 50000);
    yazVeÇık(p.GirişiYapanKutusu, "YENİ KİŞİ", p.GirişMiktarıKutusu);
    yazVeÇık(p.GirişMiktarıKutusu, "3", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(satır(*p.GirişiYapılacakÜrünListesi, 0),
              QStringList({"1", "70000", "50000", "40001", "05.03.2026", "ANADOLU TEKSTİL", "B-7", "BEZ", "UZAK DEPO", "3,00", "6,00"}));
    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(satırlar(QStringLiteral("SELECT UrunNo, DepoNo, GirisiYapan FROM GirisIslemleriTablosu")),
              QList<QStringList>({{"70000", "50000", "40001"}}));
}

TEST_F(ListeyiKaydetme, ALineWhoseRowFailsStaysPendingAndTheOthersAreStored)
{
    auto& p = ikinciSatırıReddedilenListe();
    boxes.answer(controls::Answer::Yes);
    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    ASSERT_EQ(sorulanlar().size(), 1);
    EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));

    EXPECT_EQ(satırlar(QStringLiteral("SELECT UrunNo, GirisMiktari FROM GirisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"1", "4"}, {"2", "4"}}));
    ASSERT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 1);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 2), QStringLiteral("3"));
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(p.Çerçeve[1]->isEnabled());
    EXPECT_TRUE(p.ListeyiStoğaEkleDüğmesi->isEnabled());
}

// The lines stored before a refused one are committed before the error box asks whether to go on:
// ending the program there keeps them, and writes nothing after.
TEST_F(ListeyiKaydetme, TheLinesBeforeAFailedOneStayStoredWhenTheUserEndsAtTheErrorBox)
{
    auto& p = ikinciSatırıReddedilenListe();
    boxes.answer(controls::Answer::No);
    EXPECT_THROW(p.ListeyiStoğaEkleDüğmesi_Click(), ProgramEnded);
    ASSERT_EQ(sorulanlar().size(), 1);
    EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(satırlar(QStringLiteral("SELECT UrunNo, GirisMiktari FROM GirisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"1", "4"}}));
}

// A commit of the lines before a refused one that then fails too is told after the line's error:
// a fault of the file met at the commit reaches the error routine as well. Nothing of it stands,
// and every line stays pending.
TEST_F(ListeyiKaydetme, ACommitThatFailsAfterARefusedLineIsToldAfterTheLinesError)
{
    auto& p = ikinciSatırıReddedilenListe();
    jet::OpenOptions sabırsız = TestDatabase::sharedOptions();
    sabırsız.busyTimeoutMilliseconds = 200;
    Veritabanı = db.openAnother(sabırsız);
    // Another program reads the file throughout: the commit cannot write it and fails past its wait.
    jet::Recordset okuyan = db.connection().openRecordset(QStringLiteral("SELECT UrunNo FROM UrunBilgileriTablosu"),
                                                          jet::RecordsetType::ForwardOnly);
    boxes.answer(controls::Answer::Yes).answer(controls::Answer::Yes);
    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    okuyan.close();

    const QStringList kutular = sorulanlar();
    ASSERT_EQ(kutular.size(), 2);
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("disk dolu"))) << kutular[0].toStdString();
    EXPECT_TRUE(kutular[1].contains(QStringLiteral("Hata Kodu: 3218"))) << kutular[1].toStdString();
    for (const auto& kutu : boxes.asked()) EXPECT_EQ(kutu.title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM GirisIslemleriTablosu")).toInteger(), 0);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 3);
}

}  // namespace
