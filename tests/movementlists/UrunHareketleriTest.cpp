// The movements of one product: every entry or every exit over all warehouses and dates, the
// halves of transfers with the other warehouse as the firm, the three hidden columns, and the
// product's totals with transfers left out, computed in hundredths.
#include "tests/movementlists/HareketListesiFixture.h"

#include <QHeaderView>

namespace {

class ÜrünHareketleri : public HareketListesiTest {};

TEST_F(ÜrünHareketleri, OpensWithTheProductsByNameNoneChosenTheEntriesOptionAndEverythingEmpty)
{
    auto& p = hareketPenceresi();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Ürünlere Göre Stok Hareketleri (İzleme/Düzenleme)"));
    QStringList ürünler;
    for (int i = 0; i < p.ÜrünListesi->count(); ++i) ürünler << p.ÜrünListesi->text(i);
    EXPECT_EQ(ürünler, QStringList({"KETEN KUMAŞ", "PAMUK İPLİĞİ", "YÜN ÇİLE"}));
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_TRUE(p.HareketTürüSeçeneği->isSelected(0));
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 0);
    EXPECT_EQ(toplamlar(p), QStringList({"", "", ""}));
    EXPECT_FALSE(p.ÇıkışıStoğaİadeEtDüğmesi->isEnabled());
    EXPECT_TRUE(p.HareketiDeğiştirDüğmesi->isEnabled());
    EXPECT_TRUE(p.HareketiSilDüğmesi->isEnabled());

    // The seven columns, the first, sixth and seventh hidden and fixed.
    const controls::ListView& liste = *p.StokHareketleriListesi;
    const QStringList başlıklar = {"İşlem No", "Firması", "Deposu", "Tarihi", "Miktarı", "Nedeni", "Giriş İşlem No"};
    const int genişlikler[] = {1, 2700, 2200, 1200, 1200, 1, 1};
    ASSERT_EQ(liste.columnCount(), 7);
    for (int sütun = 1; sütun <= 7; ++sütun) {
        EXPECT_EQ(liste.columnCaption(sütun), başlıklar[sütun - 1]);
        EXPECT_EQ(liste.columnWidthTwips(sütun), genişlikler[sütun - 1]);
        EXPECT_EQ(liste.columnAlignment(sütun), sütun == 5 ? Qt::AlignRight : Qt::AlignLeft);
        EXPECT_EQ(liste.header()->sectionResizeMode(sütun - 1) == QHeaderView::Fixed, genişlikler[sütun - 1] == 1);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());

    // Closing keeps every column's layout in the window's own section, the hidden ones included.
    p.close();
    for (int sütun = 1; sütun <= 7; ++sütun)
        EXPECT_EQ(AyarOku(ÜrünHareketListesiBölümü, SütunGenişliğiAnahtarı(sütun), QString()),
                  QString::number(genişlikler[sütun - 1]));
}

TEST_F(ÜrünHareketleri, ListsEntriesOrExitsWithTransferHalvesAndTotalsThatLeaveTransfersOut)
{
    // Product 1: two entries from the suppliers, an exit to the second customer, a transfer from
    // MERKEZ DEPO (whose number is also that of the first supplier and customer) to ŞUBE DEPO, and
    // a movement of another product that must not show.
    const int a = giriş({1, 1, "10", 1, 1, 1, "3/1/2026"});
    const int b = giriş({1, 2, "5.5", 2, 1, 2, "2/14/2026"});
    const int c = çıkış({1, 1, "3.25", 2, 0, 1, "3/2/2026"});
    const Transfer t = transfer(1, 1, 2, "2");
    giriş({2, 1, "7"});
    auto& p = hareketPenceresi();

    struct Durum {
        int tür;
        QList<QStringList> satırlar;
        bool iadeEtkin;
    };
    const QString T = QString::number(t.giriş);
    const QList<QStringList> girişler = {
        {QString::number(a), "ANADOLU TEKSTİL", "MERKEZ DEPO", "01.03.2026", "10,00", "1", ""},
        {QString::number(b), "BOĞAZİÇİ İPLİK", "ŞUBE DEPO", "14.02.2026", "5,50", "1", ""},
        // The entry half: the source under "Firması", the target under "Deposu".
        {T, "MERKEZ DEPO", "ŞUBE DEPO", "03.03.2026", "2,00", "99", ""},
    };
    const QList<QStringList> çıkışlar = {
        {QString::number(c), "DENİZ GİYİM", "MERKEZ DEPO", "02.03.2026", "3,25", "0", ""},
        // The exit half: the target under "Firması", the source under "Deposu", its entry row last.
        {QString::number(t.çıkış), "ŞUBE DEPO", "MERKEZ DEPO", "03.03.2026", "2,00", "99", T},
    };
    // Switching the kind keeps the product; the totals stay the same in both modes.
    const Durum durumlar[] = {{0, girişler, false}, {1, çıkışlar, true}, {0, girişler, false}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tür);
        if (p.ÜrünListesi->listIndex() < 0)
            listele(p, 1, d.tür);
        else
            sürme::tıkla((*p.HareketTürüSeçeneği)[d.tür]);
        EXPECT_EQ(satırlarSıralı(*p.StokHareketleriListesi), d.satırlar);
        EXPECT_EQ(toplamlar(p), QStringList({"15,50", "3,25", "12,25"}));
        EXPECT_EQ(p.ÇıkışıStoğaİadeEtDüğmesi->isEnabled(), d.iadeEtkin);
        EXPECT_EQ(p.StokHareketleriListesi->currentRow(), -1);
    }

    // "Miktarı" sorts by the figures, "Tarihi" by the dates.
    struct Sıralama {
        int sütun;
        QStringList değerler;
    };
    const Sıralama sıralamalar[] = {
        {5, {"2,00", "5,50", "10,00"}},
        {4, {"14.02.2026", "01.03.2026", "03.03.2026"}},
    };
    for (const Sıralama& sıralama : sıralamalar) {
        başlığaTıkla(*p.StokHareketleriListesi, sıralama.sütun);
        QStringList değerler;
        for (int i = 0; i < p.StokHareketleriListesi->rowCount(); ++i)
            değerler << p.StokHareketleriListesi->cellText(i, sıralama.sütun);
        EXPECT_EQ(değerler, sıralama.değerler);
    }
}

TEST_F(ÜrünHareketleri, TotalsOfProductsWithoutOrdinaryMovementsAndInHundredths)
{
    transfer(2, 1, 3, "4");
    for (const char* m : {"0.1", "0.2"}) giriş({3, 1, m});
    çıkış({3, 2, "0.3"});
    auto& p = hareketPenceresi();

    struct Durum {
        int ürün;
        int tür;
        int satırSayısı;
        QStringList toplamlar;
    };
    const Durum durumlar[] = {
        // No movement of any kind.
        {1, 0, 0, {"0,00", "0,00", "0,00"}},
        // Only a transfer: its halves are listed in both modes, the totals stay at nought.
        {2, 0, 1, {"0,00", "0,00", "0,00"}},
        {2, 1, 1, {"0,00", "0,00", "0,00"}},
        // 0,10 and 0,20 entered against 0,30 issued leave exactly nought.
        {3, 1, 1, {"0,30", "0,30", "0,00"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ürün * 10 + d.tür);
        listele(p, d.ürün, d.tür);
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), d.satırSayısı);
        EXPECT_EQ(toplamlar(p), d.toplamlar);
    }
}

TEST_F(ÜrünHareketleri, NameOrCodeRefillsTheProductsAndEmptiesTheRowsUntilAProductIsChosenAgain)
{
    giriş({1, 1, "10"});
    auto& p = hareketPenceresi();
    listele(p, 1, 0);
    ASSERT_EQ(p.StokHareketleriListesi->rowCount(), 1);

    struct Durum {
        int seçenek;
        QStringList ürünler;
    };
    const Durum durumlar[] = {
        {1, {"K-200", "P-100", "Y-300"}},
        {0, {"KETEN KUMAŞ", "PAMUK İPLİĞİ", "YÜN ÇİLE"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.seçenek);
        sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[d.seçenek]);
        QStringList ürünler;
        for (int i = 0; i < p.ÜrünListesi->count(); ++i) ürünler << p.ÜrünListesi->text(i);
        EXPECT_EQ(ürünler, d.ürünler);
        EXPECT_EQ(p.ÜrünListesi->itemData(p.ÜrünListesi->findPrefix(d.ürünler[1])), 1);
        EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 0);
        EXPECT_EQ(toplamlar(p), QStringList({"", "", ""}));
        seç(p.ÜrünListesi, 1);
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 1);
    }
    // The progress window of the refill was owned by this window.
    ASSERT_FALSE(runner.showings().empty());
    EXPECT_EQ(runner.showings().back().owner, &p);
}

TEST_F(ÜrünHareketleri, TheFindBoxChoosesTheProductAndListsItsMovements)
{
    giriş({2, 1, "4"});
    auto& p = hareketPenceresi();
    yazVeÇık(p.ÜrünBulKutusu, "ke", p.StokHareketleriListesi);
    EXPECT_EQ(p.ÜrünBulKutusu->text(), QStringLiteral("KE"));
    EXPECT_EQ(p.SeçiliÜrünNo(), 2);
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 1);
    yazVeÇık(p.ÜrünBulKutusu, "x", p.StokHareketleriListesi);
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_EQ(p.StokHareketleriListesi->rowCount(), 0);
}

TEST_F(ÜrünHareketleri, CommandsOpenTheWindowsWithTheirListsFilled)
{
    struct Durum {
        std::int32_t komut;
        QString başlık;
    };
    const QString ürüneGöre = QStringLiteral("Ürünlere Göre Stok Hareketleri (İzleme/Düzenleme)");
    const Durum durumlar[] = {
        {109, ürüneGöre},
        {403, ürüneGöre},
        {110, QStringLiteral("Giriş-Çıkış Yapanlara Göre Stok Hareketleri (İzleme/Düzenleme)")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.komut);
        int ürünSayısı = -1;
        int kişiSayısı = -1;
        runner.then([&](QDialog& pencere) {
            if (auto* ü = dynamic_cast<ÜrünlereGöreStokHareketleriFormu*>(&pencere)) ürünSayısı = ü->ÜrünListesi->count();
            if (auto* k = dynamic_cast<GirişÇıkışYapanlaraGöreStokHareketleriFormu*>(&pencere))
                kişiSayısı = k->GirişÇıkışYapanlarListesi->count();
            pencere.close();
        });
        const size_t önce = runner.showings().size();
        KomutuÇalıştır(d.komut, nullptr);
        ASSERT_GT(runner.showings().size(), önce);
        EXPECT_EQ(runner.showings().back().title, d.başlık);
        EXPECT_EQ(d.komut == 110 ? kişiSayısı : ürünSayısı, d.komut == 110 ? 2 : 3);
    }
    EXPECT_EQ(KayıtSayıları[1], 3);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
