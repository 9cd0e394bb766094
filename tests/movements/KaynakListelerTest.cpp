// The source lists: filled by the progress jobs as the windows open, listed again by name or by
// code through their options, and, in the exit and transfer windows, the products of the chosen
// warehouse listed at each change of the warehouse choice.
#include "tests/movements/HareketFixture.h"

namespace {

class KaynakListeler : public HareketTest {
protected:
};

TEST_F(KaynakListeler, TheEntryWindowListsInNameOrderAndKeepsNamesInItsLinesWhenCodesAreShown)
{
    auto& p = girişPenceresi();
    EXPECT_EQ(sürme::numaralıMetinler(*p.FirmaListesi), QStringList({"ANADOLU TEKSTİL=1", "BOĞAZİÇİ İPLİK=2"}));
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÜrünListesi), QStringList({"KETEN KUMAŞ=2", "PAMUK İPLİĞİ=1", "YÜN ÇİLE=3"}));
    EXPECT_EQ(sürme::numaralıMetinler(*p.DepoListesi), QStringList({"ARKA DEPO=3", "MERKEZ DEPO=1", "ŞUBE DEPO=2"}));

    seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[1]);
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[1]);
    // Codes, still in the order of the names, nothing chosen; the boxes keep what they showed.
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÜrünListesi), QStringList({"K-200=2", "P-100=1", "Y-300=3"}));
    EXPECT_EQ(sürme::numaralıMetinler(*p.DepoListesi), QStringList({"D-3=3", "D-1=1", "D-2=2"}));
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünKoduKutusu->text(), QStringLiteral("P-100"));
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("0,00"));

    seç(p.FirmaListesi, 2), seç(p.ÜrünListesi, 3), seç(p.DepoListesi, 2);
    yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
    yazVeÇık(p.GirişMiktarıKutusu, "2", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(satır(*p.GirişiYapılacakÜrünListesi, 0),
              QStringList({"2", "3", "2", "1", "05.03.2026", "BOĞAZİÇİ İPLİK", "Y-300", "YÜN ÇİLE", "ŞUBE DEPO", "2,00", "0,50"}));
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(KaynakListeler, TheExitWindowListsTheProductsEnteredIntoTheChosenWarehouse)
{
    girişYap(3, 1, "5");
    girişYap(1, 1, "2");
    girişYap(1, 1, "3");
    girişYap(2, 1, "4", 99);  // arrived by transfer only
    çıkışYap(1, 1, "5");      // all of it issued: still listed
    girişYap(2, 2, "9");
    auto& p = çıkışPenceresi();
    EXPECT_EQ(sürme::numaralıMetinler(*p.FirmaListesi), QStringList({"ÇINAR MAĞAZALARI=1", "DENİZ GİYİM=2"}));
    EXPECT_EQ(p.ÜrünListesi->count(), 0);

    depoSeç(p, 1);
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÜrünListesi), QStringList({"KETEN KUMAŞ=2", "PAMUK İPLİĞİ=1", "YÜN ÇİLE=3"}));
    seç(p.ÜrünListesi, 1);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("0,00"));
    depoSeç(p, 3);
    EXPECT_EQ(p.ÜrünListesi->count(), 0);
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QString());

    // The product option lists the chosen warehouse's products again, by code and in code order.
    depoSeç(p, 1);
    seç(p.ÜrünListesi, 2);
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[1]);
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÜrünListesi), QStringList({"K-200=2", "P-100=1", "Y-300=3"}));
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QString());

    // The warehouse option lists the warehouses again and leaves the product list as it was.
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[1]);
    EXPECT_EQ(sürme::numaralıMetinler(*p.DepoListesi), QStringList({"D-1=1", "D-2=2", "D-3=3"}));
    EXPECT_EQ(p.DepoListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünListesi->count(), 3);
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(KaynakListeler, TheTransferWindowShowsWarehousesAsItsListsShowThem)
{
    girişYap(1, 1, "10");
    auto& p = transferPenceresi();
    EXPECT_EQ(sürme::numaralıMetinler(*p.DepoListesi), QStringList({"ARKA DEPO=3", "MERKEZ DEPO=1", "ŞUBE DEPO=2"}));
    EXPECT_EQ(sürme::numaralıMetinler(*p.YeniDepoListesi), sürme::numaralıMetinler(*p.DepoListesi));

    depoSeç(p, 1);
    seç(p.ÜrünListesi, 1);
    // The target's option lists the targets again by code and empties the product list.
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[3]);
    EXPECT_EQ(sürme::numaralıMetinler(*p.YeniDepoListesi), QStringList({"D-1=1", "D-2=2", "D-3=3"}));
    EXPECT_EQ(sürme::numaralıMetinler(*p.DepoListesi), QStringList({"ARKA DEPO=3", "MERKEZ DEPO=1", "ŞUBE DEPO=2"}));
    EXPECT_EQ(p.ÜrünListesi->count(), 0);
    EXPECT_EQ(p.DepoListesi->listIndex(), 1);
    EXPECT_EQ(p.ÜrünKoduKutusu->text(), QStringLiteral("P-100"));

    // The product option runs the source choice again, which lists the products once more.
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[1]);
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÜrünListesi), QStringList({"P-100=1"}));
    EXPECT_EQ(p.ÜrünKoduKutusu->text(), QString());

    seç(p.ÜrünListesi, 1), seç(p.YeniDepoListesi, 2);
    yazVeÇık(p.TransferiYapanKutusu, "AHMET YILMAZ", p.TransferMiktarıKutusu);
    yazVeÇık(p.TransferMiktarıKutusu, "4", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(satır(*p.TransferEdilecekÜrünListesi, 0),
              QStringList({"1", "1", "2", "1", "05.03.2026", "MERKEZ DEPO", "P-100", "PAMUK İPLİĞİ", "D-2", "4,00", "10,00"}));
    // After an add nothing is chosen, the product list and the product boxes are empty.
    EXPECT_EQ(p.DepoListesi->listIndex(), -1);
    EXPECT_EQ(p.YeniDepoListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünListesi->count(), 0);
    for (QLineEdit* kutu : {p.ÜrünKoduKutusu, p.MevcutÜrünSayısıKutusu, p.MevcutÜrünAğırlığıKutusu, p.TransferMiktarıKutusu})
        EXPECT_EQ(kutu->text(), QString());
    EXPECT_EQ(p.TransferiYapanKutusu->currentText(), QStringLiteral("AHMET YILMAZ"));
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
