// The per-firm stock list's query without its window: its text for each mode with and without a
// period, and the rows it gives: the firm's own movements of the mode's kind in the period, both
// ends included, and never a transfer's row, whose firm field holds a warehouse number.
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "tests/app/ListeSorgusuOkuma.h"
#include "tests/stocklists/HareketVerisiFixture.h"

namespace {

// Each test gets its own fixture object, so the constructor below lays down the same movements
// before every test. The text test compares SQL strings alone; the row test depends on each date
// and firm chosen here.
class FirmaSorgusu : public HareketVerisiTest {
protected:
    FirmaSorgusu()
    {
        // One day before March begins: this row belongs to Anadolu's list over all dates and must
        // drop out once kMart is the period.
        hareketler.entry(Pamuk, Merkez, 10, QDate(2026, 2, 28), 1, Anadolu);
        // This entry and the next lie on the first and the last day of March, so a period that
        // lost either end would lose one of Anadolu's two expected rows.
        hareketler.entry(Keten, Şube, 1234.5, QDate(2026, 3, 1), 1, Anadolu);
        hareketler.entry(Yün, Arka, 7, QDate(2026, 3, 31), 1, Anadolu);
        // Inside March but from another supplier. Without the firm condition it would turn up
        // among Anadolu's rows.
        hareketler.entry(Yün, Arka, 8, QDate(2026, 3, 10), 1, AliDüz);
        // Its entry row holds warehouse 1 (ANADOLU TEKSTİL's number) as its firm, its exit row
        // warehouse 2 (DENİZ GİYİM's).
        hareketler.transfer(Keten, Merkez, Şube, 50, QDate(2026, 3, 2));
        // Deniz has one exit inside March and one on 1 April, the day after it ends, so the month
        // gives one row and all dates give two.
        hareketler.exit(Pamuk, Merkez, 3, QDate(2026, 3, 2), 0, Deniz);
        hareketler.exit(Keten, Şube, 0.5, QDate(2026, 4, 1), 6, Deniz);
        // Another customer's exit within the month, the counterpart of the AliDüz entry: it must
        // not appear for Deniz.
        hareketler.exit(Yün, Arka, 1, QDate(2026, 3, 5), 4, Çınar);
    }

    // Runs the query and turns each row into display text, with the formatters in the order of the
    // SELECT's columns. The dates and quantities compared below are therefore already formatted
    // strings.
    static QList<QStringList> satırları(const ListeSorgusu& sorgu)
    {
        return SorguSatırları(sorgu, {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")),
                                      Alan(QStringLiteral("DepoAdi")), Tarih(QStringLiteral("IslemTarihi")), HareketMiktarı()});
    }
};

// Shared by both tests: the text test expects it as #3/1/2026# And #3/31/2026#, and the row test
// relies on Between taking in both of those days.
const TarihAralığı kMart = {QDate(2026, 3, 1), QDate(2026, 3, 31)};

TEST_F(FirmaSorgusu, ItsTextNamesTheKindsTablesTheFirmByNumberAndThePeriodOnlyWhenOneIsGiven)
{
    // The dates are written month first and without leading zeros, so 1 March 2026 becomes
    // #3/1/2026#. The exit case runs from 31 December to 1 January, which shows that each end
    // carries its own year.
    const struct {
        HareketTürü tür;
        std::int32_t firma;
        // With nullopt the whole Between condition goes, together with the AND after it, so WHERE
        // starts directly at the firm's number. The condition on the movement's reason stays in
        // both forms.
        std::optional<TarihAralığı> dönem;
        const char* metin;
    } durumlar[] = {
        {HareketTürü::Giriş, 3, kMart,
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, DepoBilgileriTablosu.DepoAdi, "
         "GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisMiktari FROM (GirisIslemleriTablosu LEFT JOIN "
         "UrunBilgileriTablosu ON GirisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) LEFT JOIN DepoBilgileriTablosu "
         "ON GirisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo WHERE GirisIslemleriTablosu.IslemTarihi Between "
         "#3/1/2026# And #3/31/2026# AND SaticiFirmaNo= 3 AND GirisIslemleriTablosu.GirisNedeni<99"},
        {HareketTürü::Giriş, 3, std::nullopt,
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, DepoBilgileriTablosu.DepoAdi, "
         "GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisMiktari FROM (GirisIslemleriTablosu LEFT JOIN "
         "UrunBilgileriTablosu ON GirisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) LEFT JOIN DepoBilgileriTablosu "
         "ON GirisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo WHERE SaticiFirmaNo= 3 AND "
         "GirisIslemleriTablosu.GirisNedeni<99"},
        {HareketTürü::Çıkış, 12, TarihAralığı{QDate(2025, 12, 31), QDate(2026, 1, 1)},
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, DepoBilgileriTablosu.DepoAdi, "
         "CikisIslemleriTablosu.IslemTarihi, CikisIslemleriTablosu.CikisMiktari FROM (CikisIslemleriTablosu LEFT JOIN "
         "UrunBilgileriTablosu ON CikisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) LEFT JOIN DepoBilgileriTablosu "
         "ON CikisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo WHERE CikisIslemleriTablosu.IslemTarihi Between "
         "#12/31/2025# And #1/1/2026# AND AliciFirmaNo= 12 AND CikisIslemleriTablosu.CikisNedeni<99"},
        {HareketTürü::Çıkış, 12, std::nullopt,
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, DepoBilgileriTablosu.DepoAdi, "
         "CikisIslemleriTablosu.IslemTarihi, CikisIslemleriTablosu.CikisMiktari FROM (CikisIslemleriTablosu LEFT JOIN "
         "UrunBilgileriTablosu ON CikisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) LEFT JOIN DepoBilgileriTablosu "
         "ON CikisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo WHERE AliciFirmaNo= 12 AND "
         "CikisIslemleriTablosu.CikisNedeni<99"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const ListeSorgusu sorgu = FirmaStokSorgusu(d.tür, d.firma, d.dönem);
        // The expected texts are plain ASCII, so reading them as Latin-1 changes nothing.
        EXPECT_EQ(sorgu.metin, QString::fromLatin1(d.metin));
        EXPECT_FALSE(sorgu.kayıtlı);
        // The firm's number and the dates stand in the text as literals, which leaves nothing to
        // bind.
        EXPECT_TRUE(sorgu.parametreler.empty());
    }
}

TEST_F(FirmaSorgusu, GivesTheFirmsOwnMovementsOfItsKindInThePeriodAndNeverATransfersRow)
{
    // Expected cells use Turkish formatting: day.month.year, a point for thousands and a comma for
    // decimals, so 1234.5 reads 1.234,50.
    const QStringList anadoluPamuk = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "28.02.2026", "10,00"};
    const QStringList anadoluKeten = {"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "01.03.2026", "1.234,50"};
    const QStringList anadoluYün = {"Y-300", "YÜN ÇİLE", "ARKA DEPO", "31.03.2026", "7,00"};
    const QStringList denizPamuk = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "02.03.2026", "3,00"};
    const QStringList denizKeten = {"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "01.04.2026", "0,50"};
    const struct {
        const char* ad;
        HareketTürü tür;
        std::int32_t firma;
        std::optional<TarihAralığı> dönem;
        // The lists stand in product code order (K, P, Y), not in the order the fixture entered
        // them. The empty one is for 2 March, the day of the transfer whose entry row holds number
        // 1, the same as Anadolu's: a row there would mean the transfer had slipped in.
        QList<QStringList> satırlar;
    } durumlar[] = {
        {"a supplier over all dates", HareketTürü::Giriş, Anadolu, std::nullopt, {anadoluKeten, anadoluPamuk, anadoluYün}},
        {"the same in a month, both ends included", HareketTürü::Giriş, Anadolu, kMart, {anadoluKeten, anadoluYün}},
        {"the same on a day without its entries", HareketTürü::Giriş, Anadolu, TarihAralığı{QDate(2026, 3, 2), QDate(2026, 3, 2)},
         {}},
        {"a customer over all dates", HareketTürü::Çıkış, Deniz, std::nullopt, {denizKeten, denizPamuk}},
        {"the same in a month", HareketTürü::Çıkış, Deniz, kMart, {denizPamuk}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(satırları(FirmaStokSorgusu(d.tür, d.firma, d.dönem)), d.satırlar);
    }
    // Checked once after the loop, so it covers all five cases: running the queries must not have
    // raised a message.
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
