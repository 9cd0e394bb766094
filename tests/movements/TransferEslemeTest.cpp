// The transfer commit: every line becomes an entry row into the target and an exit row out of the
// source, both with reason 99, the exit row holding the key of its own line's entry row. A line's
// pair is stored whole or not at all, and a line whose pair failed stays pending.
#include "tests/movements/HareketFixture.h"

namespace {

// Adds lines to the pending list of a transfer window, commits them with one click and compares
// the rows found in the entry and exit tables with the lines typed. The tables are seeded first,
// so the keys of new rows are known in advance: entries go on from 41 and exits from 18. As the
// two series never meet in these tests, an exit row holding its own number instead of its entry's
// key would show at once.
class TransferEsleme : public HareketTest {
protected:
    // The entry values are key, product, depot and quantity. They also give the source depots
    // their stock: the 20 of product 3 in depot 2 is exactly what the tests move out of it. No
    // reason is set, so these rows stay out of the queries for reason 99.
    TransferEsleme()
    {
        // Rows of earlier work: the largest entry number is 40, the largest exit number 17.
        for (const char* giriş : {"(38, 2, 1, '50')", "(39, 3, 2, '20')", "(40, 1, 1, '100')"})
            db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (IslemNo, UrunNo, DepoNo, GirisMiktari) VALUES ") +
                       QString::fromUtf8(giriş));
        db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (IslemNo, UrunNo, DepoNo, CikisMiktari) VALUES (17, 1, 1, 1)"));
    }

    void ekle(int kaynak, int ürün, int hedef, const char* miktar)
    {
        depoSeç(p, kaynak), seç(p.ÜrünListesi, ürün), seç(p.YeniDepoListesi, hedef);
        yazVeÇık(p.TransferiYapanKutusu, "ZEYNEP KAYA", p.TransferMiktarıKutusu);
        yazVeÇık(p.TransferMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }

    QList<QStringList> girişler()
    {
        return satırlar(QStringLiteral("SELECT IslemNo, SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari "
                                       "FROM GirisIslemleriTablosu WHERE GirisNedeni=99 ORDER BY IslemNo"));
    }
    // The mirror of the entry rows: DepoNo is the source and AliciFirmaNo the target. The last
    // column is the key of the linked entry row.
    QList<QStringList> çıkışlar()
    {
        return satırlar(QStringLiteral("SELECT IslemNo, DepoNo, UrunNo, AliciFirmaNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari, "
                                       "GirisIslemNo FROM CikisIslemleriTablosu WHERE CikisNedeni=99 ORDER BY IslemNo"));
    }

    // Member initialisers run before the constructor's body, so the window is already open when
    // the earlier rows are inserted.
    DepodanDepoyaTransferFormu& p = transferPenceresi();
};

TEST_F(TransferEsleme, EachLineBecomesAnEntryAndAnExitRowLinkedToEachOther)
{
    ekle(1, 1, 2, "10");
    ekle(1, 2, 3, "2,5");
    ekle(2, 3, 1, "20");
    sürme::tıkla(p.ListeyiTransferEtDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(girişler(), QList<QStringList>({{"41", "1", "1", "2", "2", "99", "05.03.2026", "10"},
                                               {"42", "1", "2", "3", "2", "99", "05.03.2026", "2,5"},
                                               {"43", "2", "3", "1", "2", "99", "05.03.2026", "20"}}));
    EXPECT_EQ(çıkışlar(), QList<QStringList>({{"18", "1", "1", "2", "2", "99", "05.03.2026", "10", "41"},
                                               {"19", "1", "2", "3", "2", "99", "05.03.2026", "2,5", "42"},
                                               {"20", "2", "3", "1", "2", "99", "05.03.2026", "20", "43"}}));
    // A full commit leaves nothing pending, so the button is off and the total box is empty.
    EXPECT_EQ(p.TransferEdilecekÜrünListesi->rowCount(), 0);
    EXPECT_FALSE(p.ListeyiTransferEtDüğmesi->isEnabled());
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString());
}

TEST_F(TransferEsleme, AfterASortEachExitRowStillLinksTheEntryRowOfItsOwnLine)
{
    ekle(1, 1, 2, "10");
    ekle(1, 2, 3, "2,5");
    ekle(2, 3, 1, "20");
    // Column 10 is the quantity. The first click sorts upwards and the second downwards, by value:
    // as text, 2,50 would come before 10,00.
    başlığaTıkla(*p.TransferEdilecekÜrünListesi, 10);
    başlığaTıkla(*p.TransferEdilecekÜrünListesi, 10);  // the largest quantity first
    sürme::tıkla(p.ListeyiTransferEtDüğmesi);
    // Keys follow the sorted order, not the order of typing: the line typed last is now first and
    // takes 41, and its exit row 18 has to name 41.
    EXPECT_EQ(girişler(), QList<QStringList>({{"41", "2", "3", "1", "2", "99", "05.03.2026", "20"},
                                               {"42", "1", "1", "2", "2", "99", "05.03.2026", "10"},
                                               {"43", "1", "2", "3", "2", "99", "05.03.2026", "2,5"}}));
    EXPECT_EQ(çıkışlar(), QList<QStringList>({{"18", "2", "3", "1", "2", "99", "05.03.2026", "20", "41"},
                                               {"19", "1", "1", "2", "2", "99", "05.03.2026", "10", "42"},
                                               {"20", "1", "2", "3", "2", "99", "05.03.2026", "2,5", "43"}}));
}

TEST_F(TransferEsleme, AFailedPairIsRolledBackWholeAndItsLineStaysPending)
{
    ekle(1, 1, 2, "10");
    ekle(1, 2, 3, "2,5");
    ekle(2, 3, 1, "20");
    // Refuses only the exit half of the second line, so its entry half has to be taken back as
    // well.
    eklemeyiReddet(QStringLiteral("CikisIslemleriTablosu"), QStringLiteral("NEW.UrunNo = 2"));
    // The answer is set before the click because the box comes up during the commit. After Yes the
    // commit goes on to the third line.
    boxes.answer(controls::Answer::Yes);
    sürme::tıkla(p.ListeyiTransferEtDüğmesi);
    ASSERT_EQ(sorulanlar().size(), 1);
    EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));

    // No half pair: the second line wrote neither row, and the third line's exit links its own entry.
    EXPECT_EQ(girişler(), QList<QStringList>({{"41", "1", "1", "2", "2", "99", "05.03.2026", "10"},
                                               {"42", "2", "3", "1", "2", "99", "05.03.2026", "20"}}));
    EXPECT_EQ(çıkışlar(), QList<QStringList>({{"18", "1", "1", "2", "2", "99", "05.03.2026", "10", "41"},
                                               {"19", "2", "3", "1", "2", "99", "05.03.2026", "20", "42"}}));
    // Stops here unless one line is left, since the next check reads row 0.
    ASSERT_EQ(p.TransferEdilecekÜrünListesi->rowCount(), 1);
    EXPECT_EQ(satır(*p.TransferEdilecekÜrünListesi, 0),
              QStringList({"1", "2", "3", "2", "05.03.2026", "MERKEZ DEPO", "K-200", "KETEN KUMAŞ", "ARKA DEPO", "2,50", "2,50"}));
    // Only the failed line still counts, 2,5 x 1, and the button stays on so that it can be
    // committed again.
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("2,50"));
    EXPECT_TRUE(p.ListeyiTransferEtDüğmesi->isEnabled());
}

}  // namespace
