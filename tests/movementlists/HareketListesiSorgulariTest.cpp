// The queries of the entry and exit lists and of the returned-products list without their windows:
// their texts, and the rows they give on a small fixture: one kind of movement of a warehouse range
// and a period, both ends of each included, never a transfer's row; one customer's returns of a
// period, each with its own names even when its exit is gone.
#include "tests/app/ListeSorgusuOkuma.h"
#include "tests/movementlists/IslemListeleriFixture.h"

namespace {

// Records a fixed set of entries, exits and returns, then checks GirişÇıkışSorgusu and İadeSorgusu
// in two ways: by comparing the SQL text they build, and by running them through SorguSatırları
// and comparing the rows. The constructor's rows are the shared state of the tests, and the
// expected rows repeat their values as display text. A row added or changed there can therefore
// alter the result of several cases, since the periods and warehouse ranges overlap.
class HareketListesiSorgulari : public İşlemListeleriTest {
protected:
    HareketListesiSorgulari()
    {
        // The arguments after the kind are firm, product, warehouse, reason, date (m/d/yyyy) and
        // quantity. This row and the next lie on the first and last day of March, so a bound that
        // left out its own day would lose one of them.
        hareket("Giris", 1, 1, 1, 1, "3/1/2026", "10");
        hareket("Giris", 2, 2, 2, 1, "3/31/2026", "1234,5");
        hareket("Giris", 1, 3, 3, 1, "3/15/2026", "3");
        // The day before March begins: the same product, firm and warehouse as the first entry, so
        // only the date keeps it out of the March case.
        hareket("Giris", 1, 1, 1, 1, "2/28/2026", "7");
        // A transfer from MERKEZ DEPO to ŞUBE DEPO: each row holds the other warehouse as its firm.
        hareket("Giris", 1, 2, 2, 99, "3/5/2026", "4");
        // Its firm field holds warehouse 2, which the join would show as customer 2, DENİZ GİYİM.
        // Only the reason, 99, keeps the row out, as the queries take reasons below 99.
        hareket("Cikis", 2, 2, 1, 99, "3/5/2026", "4");
        // Reason 0 here and 6 in the next row: an exit is listed whatever its reason, as long as
        // it is below 99.
        hareket("Cikis", 1, 1, 1, 0, "3/5/2026", "2");
        hareket("Cikis", 2, 2, 2, 6, "3/31/2026", "0,5");
        // The exit of a customer since deleted: listed without a firm name.
        hareket("Cikis", 9, 3, 3, 3, "1/2/2026", "1");

        // The arguments are the movement number, product, customer, warehouse, date and quantity.
        iade(1, 1, 1, 1, "3/1/2026", "2");
        // The exits of these were returned whole and deleted.
        iade(99, 2, 1, 2, "3/31/2026", "1234,5");
        iade(98, 3, 1, 3, "2/28/2026", "1");
        // Falls within March but belongs to customer 2, so it shows that the customer condition
        // works apart from the period.
        iade(97, 1, 2, 1, "3/5/2026", "5");
    }
};

const QDate kMartBaşı(2026, 3, 1), kMartSonu(2026, 3, 31);

// Compares text only and runs nothing. The kind changes the movement table, the firm table and the
// names of the firm, quantity and reason fields together.
TEST_F(HareketListesiSorgulari, TheEntryAndExitQueriesNameTheirKindsTablesAndLeaveTransfersOut)
{
    // The second case has the same first and last warehouse, which still gives a range, "Between 3
    // And 3". Dates stand as month/day/year without leading zeros.
    const struct {
        HareketTürü tür;
        std::int32_t ilkDepo, sonDepo;
        QDate ilk, son;
        const char* metin;
    } durumlar[] = {
        {HareketTürü::Giriş, 1, 2, QDate(2025, 12, 31), QDate(2026, 3, 5),
         "SELECT UrunBilgileriTablosu.UrunKodu,UrunBilgileriTablosu.UrunAdi, SaticiFirmaBilgileriTablosu.FirmaAdi, "
         "GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisMiktari FROM (GirisIslemleriTablosu LEFT JOIN "
         "SaticiFirmaBilgileriTablosu ON GirisIslemleriTablosu.SaticiFirmaNo = SaticiFirmaBilgileriTablosu.FirmaNo) LEFT JOIN "
         "UrunBilgileriTablosu ON GirisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo WHERE "
         "GirisIslemleriTablosu.IslemTarihi Between #12/31/2025# And #3/5/2026# AND GirisIslemleriTablosu.DepoNo Between 1 "
         "And 2 And GirisNedeni<99"},
        {HareketTürü::Çıkış, 3, 3, QDate(2026, 1, 1), QDate(2026, 1, 31),
         "SELECT UrunBilgileriTablosu.UrunKodu,UrunBilgileriTablosu.UrunAdi, AliciFirmaBilgileriTablosu.FirmaAdi, "
         "CikisIslemleriTablosu.IslemTarihi, CikisIslemleriTablosu.CikisMiktari FROM (CikisIslemleriTablosu LEFT JOIN "
         "AliciFirmaBilgileriTablosu ON CikisIslemleriTablosu.AliciFirmaNo = AliciFirmaBilgileriTablosu.FirmaNo) LEFT JOIN "
         "UrunBilgileriTablosu ON CikisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo WHERE "
         "CikisIslemleriTablosu.IslemTarihi Between #1/1/2026# And #1/31/2026# AND CikisIslemleriTablosu.DepoNo Between 3 "
         "And 3 And CikisNedeni<99"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const ListeSorgusu sorgu = GirişÇıkışSorgusu(d.tür, d.ilkDepo, d.sonDepo, d.ilk, d.son);
        EXPECT_EQ(sorgu.metin, QString::fromLatin1(d.metin));
        EXPECT_FALSE(sorgu.kayıtlı);
    }
}

TEST_F(HareketListesiSorgulari, TheEntryAndExitQueriesGiveTheKindsRowsOfTheWarehousesAndThePeriod)
{
    // Expected rows hold product code, firm, date as dd.mm.yyyy and quantity with two decimals:
    // the recorded "1234,5" reads "1.234,50".
    const QStringList anadoluMart = {"P-100", "ANADOLU TEKSTİL", "01.03.2026", "10,00"};
    const QStringList anadoluŞubat = {"P-100", "ANADOLU TEKSTİL", "28.02.2026", "7,00"};
    const QStringList anadoluArka = {"Y-300", "ANADOLU TEKSTİL", "15.03.2026", "3,00"};
    const QStringList boğaziçi = {"K-200", "BOĞAZİÇİ İPLİK", "31.03.2026", "1.234,50"};
    const QStringList çınar = {"P-100", "ÇINAR MAĞAZALARI", "05.03.2026", "2,00"};
    const QStringList deniz = {"K-200", "DENİZ GİYİM", "31.03.2026", "0,50"};
    // The empty firm name depends on the LEFT JOIN; an inner join would drop the whole row,
    // because firm 9 has no record.
    const QStringList silinmişFirma = {"Y-300", "", "02.01.2026", "1,00"};
    const struct {
        const char* ad;
        HareketTürü tür;
        std::int32_t ilkDepo, sonDepo;
        QDate ilk, son;
        // The comparison is sensitive to order, and the expected rows stand by product code
        // (K-200, P-100, Y-300), not as recorded. In the first case warehouse 3 drops the entry of
        // 15 March, the period drops the one of 28 February and reason 99 drops the transfer,
        // which leaves two of five.
        QList<QStringList> satırlar;
    } durumlar[] = {
        {"entries of two warehouses in a month", HareketTürü::Giriş, 1, 2, kMartBaşı, kMartSonu, {boğaziçi, anadoluMart}},
        {"entries of every warehouse", HareketTürü::Giriş, 1, 3, QDate(2026, 1, 1), kMartSonu,
         {boğaziçi, anadoluMart, anadoluŞubat, anadoluArka}},
        {"entries on the transfer's day", HareketTürü::Giriş, 1, 3, QDate(2026, 3, 5), QDate(2026, 3, 5), {}},
        {"exits of the transfer's source", HareketTürü::Çıkış, 1, 1, kMartBaşı, kMartSonu, {çınar}},
        {"exits of every warehouse", HareketTürü::Çıkış, 1, 3, QDate(2026, 1, 1), kMartSonu, {deniz, çınar, silinmişFirma}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The columns must follow the order of the expected rows. The quantity field is the one
        // whose name differs by kind, GirisMiktari or CikisMiktari; the other three are named
        // alike in both queries.
        EXPECT_EQ(SorguSatırları(GirişÇıkışSorgusu(d.tür, d.ilkDepo, d.sonDepo, d.ilk, d.son),
                                 {Ad(QStringLiteral("UrunKodu")), Ad(QStringLiteral("FirmaAdi")),
                                  Tarih(QStringLiteral("IslemTarihi")), HareketMiktarı()}),
                  d.satırlar);
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(HareketListesiSorgulari, TheReturnsQueryGivesOneCustomersReturnsOfThePeriodWithTheirOwnNames)
{
    // Customer 7 has no returns here, which does not matter because only the text is compared. The
    // period crosses the new year, so each end must carry its own year.
    EXPECT_EQ(İadeSorgusu(7, QDate(2025, 12, 31), QDate(2026, 1, 1)).metin,
              QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, AliciFirmaBilgileriTablosu.FirmaAdi, "
                             "DepoBilgileriTablosu.DepoAdi, IadeBilgileriTablosu.FirmaNo, IadeBilgileriTablosu.DepoNo, "
                             "IadeBilgileriTablosu.IadeTarihi, IadeBilgileriTablosu.IadeMiktari FROM ((IadeBilgileriTablosu LEFT "
                             "JOIN UrunBilgileriTablosu ON IadeBilgileriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) LEFT JOIN "
                             "AliciFirmaBilgileriTablosu ON IadeBilgileriTablosu.FirmaNo = AliciFirmaBilgileriTablosu.FirmaNo) "
                             "LEFT JOIN DepoBilgileriTablosu ON IadeBilgileriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo WHERE "
                             "IadeBilgileriTablosu.IadeTarihi Between #12/31/2025# And #1/1/2026# AND "
                             "IadeBilgileriTablosu.FirmaNo= 7"));

    const QStringList ilk = {"P-100", "ÇINAR MAĞAZALARI", "MERKEZ DEPO", "01.03.2026", "2,00"};
    // Its names come from the product, customer and warehouse numbers stored in the return itself.
    // The query does not join the exit table, so a missing exit cannot remove the row or blank its
    // names.
    const QStringList çıkışıSilinmiş = {"K-200", "ÇINAR MAĞAZALARI", "ŞUBE DEPO", "31.03.2026", "1.234,50"};
    const QStringList şubat = {"Y-300", "ÇINAR MAĞAZALARI", "ARKA DEPO", "28.02.2026", "1,00"};
    const QStringList deniz = {"P-100", "DENİZ GİYİM", "MERKEZ DEPO", "05.03.2026", "5,00"};
    const struct {
        const char* ad;
        std::int32_t firma;
        QDate ilk, son;
        // For customer 1, March gives the returns of the 1st and the 31st, and 28 February as both
        // ends gives the single return of that day.
        QList<QStringList> satırlar;
    } durumlar[] = {
        {"a month, both ends included", 1, kMartBaşı, kMartSonu, {çıkışıSilinmiş, ilk}},
        {"one day", 1, QDate(2026, 2, 28), QDate(2026, 2, 28), {şubat}},
        {"another customer", 2, kMartBaşı, kMartSonu, {deniz}},
        {"a customer without returns", 3, QDate(2026, 1, 1), kMartSonu, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(SorguSatırları(İadeSorgusu(d.firma, d.ilk, d.son),
                                 {Ad(QStringLiteral("UrunKodu")), Ad(QStringLiteral("FirmaAdi")), Ad(QStringLiteral("DepoAdi")),
                                  Tarih(QStringLiteral("IadeTarihi")), İkiOndalık(QStringLiteral("IadeMiktari"))}),
                  d.satırlar);
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
