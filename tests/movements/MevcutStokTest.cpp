// The available figure beside a chosen product and warehouse: every entry minus every exit of the
// product there, whatever the reason, transfers included; and its weight.
#include "tests/movements/HareketFixture.h"

namespace {

class MevcutStok : public HareketTest {};

TEST_F(MevcutStok, CountsEveryReasonAndBothHalvesOfTransfers)
{
    girişYap(1, 1, "100");
    girişYap(1, 1, "7.5", 99);  // brought in from another warehouse
    for (int neden = 0; neden <= 6; ++neden) çıkışYap(1, 1, "1", neden);
    çıkışYap(1, 1, "20", 99);   // taken to another warehouse
    girişYap(1, 2, "1000");     // another warehouse
    çıkışYap(2, 1, "3");        // another product
    auto& p = girişPenceresi();
    seç(p.ÜrünListesi, 1);
    EXPECT_EQ(p.ÜrünKoduKutusu->text(), QStringLiteral("P-100"));
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QString());  // no warehouse yet
    seç(p.DepoListesi, 1);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("80,50"));
    EXPECT_EQ(p.MevcutÜrünAğırlığıKutusu->text(), QStringLiteral("201,25"));

    // Without a row the figure is nought, and a product chosen with the warehouse shows it at once.
    seç(p.ÜrünListesi, 3);
    EXPECT_EQ(p.ÜrünKoduKutusu->text(), QStringLiteral("Y-300"));
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("0,00"));
    EXPECT_EQ(p.MevcutÜrünAğırlığıKutusu->text(), QStringLiteral("0,00"));
    // No product, no figure.
    p.ÜrünListesi->setListIndex(-1);
    for (QLineEdit* kutu : {p.ÜrünKoduKutusu, p.MevcutÜrünSayısıKutusu, p.MevcutÜrünAğırlığıKutusu}) EXPECT_EQ(kutu->text(), QString());
    EXPECT_EQ(sorulanlar(), QStringList());
}

// Where lines take stock out, the figure beside the choice is what the pending lines leave: the
// figure the add checks against, so a refusal never contradicts what the window shows.
TEST_F(MevcutStok, TheExitWindowShowsWhatThePendingLinesLeaveAndChecksAgainstIt)
{
    girişYap(1, 1, "1000");
    girişYap(1, 2, "50");
    auto& p = çıkışPenceresi();
    const auto seçim = [&] { depoSeç(p, 1), seç(p.ÜrünListesi, 1); };
    const auto ekle = [&](int firma, const char* miktar) {
        seçim(), seç(p.FirmaListesi, firma);
        yazVeÇık(p.ÇıkışıYapanKutusu, "AHMET YILMAZ", p.ÇıkışMiktarıKutusu);
        yazVeÇık(p.ÇıkışMiktarıKutusu, miktar, p.ÇıkışNedeniKutusu);
        p.ÇıkışNedeniKutusu->setListIndex(0);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    };
    const auto gösterilen = [&] { return QStringList({p.MevcutÜrünSayısıKutusu->text(), p.MevcutÜrünAğırlığıKutusu->text()}); };

    seçim();
    EXPECT_EQ(gösterilen(), QStringList({"1.000,00", "2.500,00"}));
    ekle(1, "100");
    EXPECT_EQ(sorulanlar(), QStringList());
    seçim();
    EXPECT_EQ(gösterilen(), QStringList({"900,00", "2.250,00"}));
    // Another warehouse's figure owes nothing to the line.
    depoSeç(p, 2), seç(p.ÜrünListesi, 1);
    EXPECT_EQ(gösterilen(), QStringList({"50,00", "125,00"}));

    // More than is shown is refused, and the box takes the figure shown.
    ekle(2, "950");
    EXPECT_EQ(sorulanlar(), QStringList(QStringLiteral("Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!")));
    EXPECT_EQ(p.ÇıkışMiktarıKutusu->text(), QStringLiteral("900,00"));
    EXPECT_EQ(p.ÇıkışMiktarıKutusu->text(), p.MevcutÜrünSayısıKutusu->text());
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(p.ÇıkışıYapılacakÜrünListesi->rowCount(), 2);

    // Nothing is left to show: a further line is refused as a product without stock is.
    ekle(1, "1");
    EXPECT_EQ(sorulanlar(), QStringList(QStringLiteral("Bu ürünün stokta MEVCUDU kalmamış!\r\n\r\nLütfen, başka bir ürün seçiniz.")));
    EXPECT_EQ(gösterilen(), QStringList({"0,00", "0,00"}));

    // A removed line gives its part back at once, beside the choice still made.
    p.ÇıkışıYapılacakÜrünListesi->setCurrentRow(0);
    sürme::tıkla(p.ÇıkışıListedenÇıkarDüğmesi);
    EXPECT_EQ(gösterilen(), QStringList({"100,00", "250,00"}));

    // The commit writes the line left: the figure, committed now, stays what it showed.
    sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(db.value(QStringLiteral("SELECT Sum(CikisMiktari) FROM CikisIslemleriTablosu")).toDouble(), 900);
    EXPECT_EQ(gösterilen(), QStringList({"100,00", "250,00"}));
    ekle(1, "60");
    seçim();
    EXPECT_EQ(gösterilen(), QStringList({"40,00", "100,00"}));
    sürme::tıkla(p.ListeyiTemizleDüğmesi);
    EXPECT_EQ(gösterilen(), QStringList({"100,00", "250,00"}));
}

TEST_F(MevcutStok, TheTransferWindowShowsWhatThePendingLinesLeaveAndChecksAgainstIt)
{
    girişYap(1, 1, "10");
    auto& p = transferPenceresi();
    const auto ekle = [&](int hedef, const char* miktar) {
        depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.YeniDepoListesi, hedef);
        yazVeÇık(p.TransferiYapanKutusu, "AHMET YILMAZ", p.TransferMiktarıKutusu);
        yazVeÇık(p.TransferMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    };
    ekle(2, "7");
    depoSeç(p, 1), seç(p.ÜrünListesi, 1);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("3,00"));
    EXPECT_EQ(p.MevcutÜrünAğırlığıKutusu->text(), QStringLiteral("7,50"));
    ekle(3, "3,01");
    EXPECT_EQ(sorulanlar(), QStringList(QStringLiteral("Transfer miktarı mevcuttan FAZLA olamaz!")));
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("3,00"));
    ekle(3, "3");
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(p.TransferEdilecekÜrünListesi->rowCount(), 2);

    // A removed line gives its part back.
    depoSeç(p, 1), seç(p.ÜrünListesi, 1);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("0,00"));
    p.TransferEdilecekÜrünListesi->setCurrentRow(0);
    sürme::tıkla(p.TransferiListedenÇıkarDüğmesi);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("7,00"));
    ekle(2, "7");
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
