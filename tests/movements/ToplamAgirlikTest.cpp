// The running total weight and the two states of a pending list over adds, removes and clears.
#include "tests/movements/HareketFixture.h"

#include <QApplication>

namespace {

// Drives one entry window through its own boxes and buttons, then reads the result back from the
// weight cells, the total box and the enabled state of the buttons. Adds and removes go through
// the helpers, so each test states only products, quantities and rows. The window opens with the
// fixture, and GoogleTest builds a new fixture for each test, so the list starts empty.
class ToplamAgirlik : public HareketTest {
protected:
    ToplamAgirlik() : p(girişPenceresi()) {}

    // Chooses firm, product and depot anew on each call, because an add leaves those three lists
    // without a selection.
    void ekle(int ürün, const char* miktar)
    {
        seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, ürün), seç(p.DepoListesi, 1);
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    // The row is the zero-based index in the list as it stands now, so rows below a removed one
    // move up before the next call.
    void çıkar(int satır)
    {
        p.GirişiYapılacakÜrünListesi->setCurrentRow(satır);
        sürme::tıkla(p.GirişiListedenÇıkarDüğmesi);
    }
    QStringList ağırlıklar() const
    {
        QStringList hücreler;
        for (int i = 0; i < p.GirişiYapılacakÜrünListesi->rowCount(); ++i) hücreler << p.GirişiYapılacakÜrünListesi->cellText(i, 11);
        return hücreler;
    }
    // Takes the frame's enabled state as the reference and expects the five buttons to agree with
    // it, so a single button out of step fails the test whatever the caller expects of the
    // returned value.
    bool dolu() const
    {
        bool hepsi = p.Çerçeve[1]->isEnabled();
        for (QPushButton* düğme : {p.ListeyiStoğaEkleDüğmesi, p.GirişiListedenÇıkarDüğmesi, p.ListeyiTemizleDüğmesi,
                                   p.GirişFişiYazdırDüğmesi, p.ListeyiExceleAktarDüğmesi})
            EXPECT_EQ(düğme->isEnabled(), hepsi) << düğme->text().toStdString();
        return hepsi;
    }

    // A reference bound once, so the window has to stay alive until the test ends.
    GirişİşlemleriFormu& p;
};

TEST_F(ToplamAgirlik, FollowsTheWeightCellsOverAddsAndRemoves)
{
    EXPECT_FALSE(dolu());
    ekle(1, "5");   // 5 x 2,5
    EXPECT_TRUE(dolu());
    ekle(2, "3");   // 3 x 1
    ekle(3, "29");  // 29 x 0,25
    // The total is the sum of these cells: 12,50 + 3,00 + 7,25 = 22,75.
    EXPECT_EQ(ağırlıklar(), QStringList({"12,50", "3,00", "7,25"}));
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("22,75"));
    EXPECT_DOUBLE_EQ(p.ToplamAğırlık, 22.75);

    // Takes out the 3,00 line in the middle: 22,75 - 3,00 = 19,75. The selection goes to row 0
    // although a row 1 still exists.
    çıkar(1);
    EXPECT_EQ(SeçiliSıraNo, 2);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("19,75"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), p.GirişiYapılacakÜrünListesi);

    çıkar(0);
    EXPECT_EQ(ağırlıklar(), QStringList({"7,25"}));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->currentRow(), 0);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("7,25"));
    EXPECT_TRUE(dolu());

    // With the last line gone the box is empty rather than showing 0,00, while the number behind
    // it is 0.
    çıkar(0);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString());
    EXPECT_DOUBLE_EQ(p.ToplamAğırlık, 0);
    EXPECT_FALSE(dolu());
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(ToplamAgirlik, RemovingWithoutASelectedLineDoesNothingAndClearEmptiesTheList)
{
    ekle(1, "5");
    ekle(2, "3");
    p.GirişiYapılacakÜrünListesi->setCurrentRow(-1);
    sürme::tıkla(p.GirişiListedenÇıkarDüğmesi);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 2);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("15,50"));

    // A double click on a line removes it as the button does.
    emit p.GirişiYapılacakÜrünListesi->rowDoubleClicked(0);
    // No row is current yet, so nothing is removed: the row number carried by the signal does not
    // choose the line, the current row does.
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 2);
    p.GirişiYapılacakÜrünListesi->setCurrentRow(0);
    emit p.GirişiYapılacakÜrünListesi->rowDoubleClicked(0);
    EXPECT_EQ(ağırlıklar(), QStringList({"3,00"}));

    sürme::tıkla(p.ListeyiTemizleDüğmesi);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 0);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString());
    EXPECT_FALSE(dolu());
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(ToplamAgirlik, AnAddLeavesTheChoicesEmptyAndKeepsPersonDateAndOptions)
{
    // Date, option and search text are set before the add, so the checks after it show that they
    // outlast it.
    p.GirişTarihiKutusu->setDate(QDate(2026, 2, 27));
    p.ÜrünKoduAdıSeçeneği->select(1);
    sürme::yaz(p.ÜrünBulKutusu, "P");
    ekle(1, "5");
    EXPECT_EQ(p.FirmaListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_EQ(p.DepoListesi->listIndex(), -1);
    for (QLineEdit* boş : {p.ÜrünKoduKutusu, p.MevcutÜrünSayısıKutusu, p.MevcutÜrünAğırlığıKutusu, p.GirişMiktarıKutusu})
        EXPECT_EQ(boş->text(), QString());
    EXPECT_EQ(p.GirişiYapanKutusu->currentText(), QStringLiteral("AHMET YILMAZ"));
    EXPECT_EQ(p.GirişTarihiKutusu->date(), QDate(2026, 2, 27));
    EXPECT_EQ(p.ÜrünBulKutusu->text(), QStringLiteral("P"));
    EXPECT_TRUE(p.ÜrünKoduAdıSeçeneği->isSelected(1));
    EXPECT_EQ(QApplication::focusWidget(), p.FirmaListesi);
    // The cells compared start at column 1: the date is column 5, and the last two are quantity
    // and weight in columns 10 and 11, 5 x 2,5 = 12,50.
    EXPECT_EQ(satır(*p.GirişiYapılacakÜrünListesi, 0),
              QStringList({"1", "1", "1", "1", "27.02.2026", "ANADOLU TEKSTİL", "P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "5,00", "12,50"}));
}

}  // namespace
