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

TEST_F(MevcutStok, ExitAndTransferShowTheCommittedFigureAndCheckWhatThePendingLinesLeave)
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
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("10,00"));
    EXPECT_EQ(p.MevcutÜrünAğırlığıKutusu->text(), QStringLiteral("25,00"));
    ekle(3, "3,01");
    EXPECT_EQ(sorulanlar(), QStringList(QStringLiteral("Transfer miktarı mevcuttan FAZLA olamaz!")));
    ekle(3, "3");
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(p.TransferEdilecekÜrünListesi->rowCount(), 2);

    // A removed line gives its part back.
    p.TransferEdilecekÜrünListesi->setCurrentRow(0);
    sürme::tıkla(p.TransferiListedenÇıkarDüğmesi);
    ekle(2, "7");
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
