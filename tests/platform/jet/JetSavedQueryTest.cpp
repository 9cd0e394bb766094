// The saved queries of the delivered database over a small stock: two warehouses, two products,
// entries, an exit and a transfer between the warehouses.
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/StockRows.h"

#include <gtest/gtest.h>

#include <map>

using jet::RecordsetType;
using jet::Value;

namespace {

// The comparison with the stored query is exact, so spacing counts: this join has no spaces around
// its equals sign, while the one in the exits text has them. The five bracketed names that match
// no field or alias (IlkDepo, SonDepo, IlkTarih, SonTarih, Neden) are the parameters.
// GirenToplamMiktar in brackets is the sum's alias, used again in the same select list. The RIGHT
// JOIN keeps entries whose product is missing.
const QString kEntriesText = QStringLiteral(
    "SELECT GirisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, UrunBilgileriTablosu.BirimAgirligi, "
    "Sum(GirisIslemleriTablosu.GirisMiktari) AS GirenToplamMiktar, [GirenToplamMiktar]*[BirimAgirligi] AS GirenToplamAgirlik FROM "
    "UrunBilgileriTablosu RIGHT JOIN GirisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo=GirisIslemleriTablosu.UrunNo WHERE "
    "(((GirisIslemleriTablosu.DepoNo) Between [IlkDepo] And [SonDepo]) AND ((GirisIslemleriTablosu.IslemTarihi) Between [IlkTarih] And "
    "[SonTarih]) AND ((GirisIslemleriTablosu.GirisNedeni)<[Neden])) GROUP BY GirisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.UrunKodu, "
    "UrunBilgileriTablosu.UrunAdi, UrunBilgileriTablosu.BirimAgirligi");

// Same filter and parameter names as the entries text, but grouped by product number and unit
// weight only, so code and name are not among its fields. The reason test is a strict less-than: a
// limit of 99 leaves reason 99 out, and 100 takes it in.
const QString kExitsText = QStringLiteral(
    "SELECT CikisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.BirimAgirligi, Sum(CikisIslemleriTablosu.CikisMiktari) AS CikanToplamMiktar, "
    "[CikanToplamMiktar]*[BirimAgirligi] AS CikanToplamAgirlik FROM UrunBilgileriTablosu RIGHT JOIN CikisIslemleriTablosu ON "
    "UrunBilgileriTablosu.UrunNo = CikisIslemleriTablosu.UrunNo WHERE (((CikisIslemleriTablosu.DepoNo) Between [IlkDepo] And [SonDepo]) AND "
    "((CikisIslemleriTablosu.IslemTarihi) Between [IlkTarih] And [SonTarih]) AND ((CikisIslemleriTablosu.CikisNedeni)<[Neden])) GROUP BY "
    "CikisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.BirimAgirligi");

// Rows of a query by its first field's text: field name -> value.
using Rows = std::map<QString, std::map<QString, Value>>;

// Walks from the recordset's current position to its end. Rows with the same key text share one
// map entry and the later one overwrites, so size() counts distinct keys, not rows. A Null key is
// filed under the empty text, which is how the row without a product is looked up further down.
Rows rowsOf(jet::Recordset rows, const QString& key)
{
    Rows result;
    for (; !rows.eof(); rows.moveNext())
        for (int i = 0; i < rows.fieldCount(); ++i) result[rows.field(key).toText()][rows.fieldName(i)] = rows.field(rows.fieldName(i));
    return result;
}

class JetSavedQuery : public ::testing::Test {
protected:
    // Every expected number below is worked out from these rows. With everything counted, the
    // north is left with 10 - 2 - 3 = 5 screws and 4 nuts, and the south with 5 + 3 = 8 screws and
    // no nuts. A changed quantity or date here changes the totals of most tests.
    void SetUp() override
    {
        north = stock.warehouse(QStringLiteral("KUZEY"));
        south = stock.warehouse(QStringLiteral("GÜNEY"));
        screw = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
        // The weight is text with a decimal comma and must be read as one half: 4 nuts weigh 2.0
        // in the totals below.
        nut = stock.product(QStringLiteral("S1"), QStringLiteral("SOMUN"), QStringLiteral("0,5"));
        stock.supplier(QStringLiteral("TEDARİK"));
        customer = stock.customer(QStringLiteral("MÜŞTERİ"));
        stock.entry(screw, north, 10, QDate(2024, 1, 10));
        stock.entry(screw, south, 5, QDate(2024, 2, 1));
        stock.entry(nut, north, 4, QDate(2024, 3, 1));
        // Booked as an exit in the north and an entry in the south, both with reason 99. The
        // reason limit given to a query therefore decides whether these 3 screws are counted.
        stock.transfer(screw, north, south, 3, QDate(2024, 2, 15));
        stock.exit(screw, north, 2, QDate(2024, 2, 20), 0, customer);
    }

    // Parameters go in by position, so the order here must follow the query's own: both
    // warehouses, both dates, then the reason limit. Warehouse and date ranges include their ends,
    // whereas the reason must lie below its limit. Products are keyed by code.
    Rows currentStock(qint64 firstDepot, qint64 lastDepot, const QDate& first, const QDate& last, int reasonLimit)
    {
        jet::QueryDef query = db.connection().queryDef(QStringLiteral("MevcutStokSorgusu"));
        query.setParameter(0, Value(firstDepot));
        query.setParameter(1, Value(lastDepot));
        query.setParameter(2, Value(first));
        query.setParameter(3, Value(last));
        query.setParameter(4, Value(reasonLimit));
        return rowsOf(query.openRecordset(RecordsetType::Snapshot), QStringLiteral("UrunKodu"));
    }

    // Expects exactly one row, also for a warehouse without stock. The check is an EXPECT because
    // gtest's ASSERT macros return without a value and cannot be used in a function that returns
    // one.
    Value weightOf(const char* queryName, qint64 depot)
    {
        jet::QueryDef query = db.connection().queryDef(QString::fromUtf8(queryName));
        query.setParameter(0, Value(depot));
        jet::Recordset rows = query.openRecordset(RecordsetType::Snapshot);
        // By the DAO convention a snapshot's record count is only complete once the last row has
        // been visited, so the move comes before the count.
        rows.moveLast();
        EXPECT_EQ(rows.recordCount(), 1) << queryName;
        return rows.field(QStringLiteral("ToplamAgirlikBilgisi"));
    }

    // Must stay declared above the stock helper, which is built from it: members are initialized
    // in the order of their declaration and destroyed in reverse.
    TestDatabase db;
    StockRows stock{db};
    qint64 north = 0, south = 0, screw = 0, nut = 0, customer = 0;
};

TEST_F(JetSavedQuery, TotalsTextsAreDeliveredExactly)
{
    EXPECT_EQ(db.connection().queryDef(QStringLiteral("GirisToplamiSorgusu")).sql(), kEntriesText);
    EXPECT_EQ(db.connection().queryDef(QStringLiteral("CikisToplamiSorgusu")).sql(), kExitsText);
}

TEST_F(JetSavedQuery, ParameterCountsCountNestedParametersOnce)
{
    // The current stock query draws on both totals queries, and each of those has the same five
    // parameter names. A name found in both counts once, so the expected number is 5 and not 10.
    const std::pair<const char*, int> expected[] = {
        {"GirisToplamiSorgusu", 5}, {"CikisToplamiSorgusu", 5}, {"MevcutStokSorgusu", 5},          {"CikisNedeniSorgusu", 4},
        {"KritikStokSorgusu", 0},   {"ToplamAgirlikBulSorgusu", 1}, {"ToplamKritikStokAgirligiBulSorgusu", 1}};
    for (const auto& [name, count] : expected)
        EXPECT_EQ(db.connection().queryDef(QString::fromUtf8(name)).parameterCount(), count) << name;
}

TEST_F(JetSavedQuery, AllWarehousesWithReasonLimit99LeaveTransfersOut)
{
    // The range from 1 to the south's number covers both warehouses. Reason 99 is not below the
    // limit of 99, so the transfer drops out on both sides: entries are 10 + 5 = 15 instead of 18,
    // and exits are 2 instead of 5.
    const Rows rows = currentStock(1, south, QDate(2000, 1, 1), QDate(2100, 1, 1), 99);
    ASSERT_EQ(rows.size(), 2u);
    const auto& screwRow = rows.at(QStringLiteral("V1"));
    EXPECT_EQ(screwRow.at(QStringLiteral("UrunAdi")), Value(QStringLiteral("VİDA")));
    EXPECT_EQ(screwRow.at(QStringLiteral("GirenToplamMiktar")), Value(15.0));
    // 15 screws at a unit weight of 2; the exits below give 2 * 2 = 4 in the same way.
    EXPECT_EQ(screwRow.at(QStringLiteral("GirenToplamAgirlik")), Value(30.0));
    EXPECT_EQ(screwRow.at(QStringLiteral("CikanToplamMiktar")), Value(2.0));
    EXPECT_EQ(screwRow.at(QStringLiteral("CikanToplamAgirlik")), Value(4.0));
    const auto& nutRow = rows.at(QStringLiteral("S1"));
    EXPECT_EQ(nutRow.at(QStringLiteral("GirenToplamAgirlik")), Value(2.0));
    // A product that never left has a Null exit total, not zero, and a Null multiplied by the unit
    // weight stays Null.
    EXPECT_TRUE(nutRow.at(QStringLiteral("CikanToplamMiktar")).isNull());
    EXPECT_TRUE(nutRow.at(QStringLiteral("CikanToplamAgirlik")).isNull());
}

TEST_F(JetSavedQuery, OneWarehouseWithReasonLimit100CountsItsTransfers)
{
    // With the limit at 100 the transfer counts. For a single warehouse it is a real movement: the
    // north's exits become 2 + 3 = 5 while its entries stay at 10.
    const Rows northRows = currentStock(north, north, QDate(2000, 1, 1), QDate(2100, 1, 1), 100);
    EXPECT_EQ(northRows.at(QStringLiteral("V1")).at(QStringLiteral("GirenToplamMiktar")), Value(10.0));
    EXPECT_EQ(northRows.at(QStringLiteral("V1")).at(QStringLiteral("CikanToplamMiktar")), Value(5.0));
    const Rows southRows = currentStock(south, south, QDate(2000, 1, 1), QDate(2100, 1, 1), 100);
    // The nut was only ever entered in the north, so the south has the screw alone, with 5 + 3 = 8
    // entered. The transfer's exit belongs to the north, which leaves the south's exits Null.
    ASSERT_EQ(southRows.size(), 1u);
    EXPECT_EQ(southRows.at(QStringLiteral("V1")).at(QStringLiteral("GirenToplamMiktar")), Value(8.0));
    EXPECT_TRUE(southRows.at(QStringLiteral("V1")).at(QStringLiteral("CikanToplamMiktar")).isNull());
}

TEST_F(JetSavedQuery, DateRangesCountBothEndsAndAProductWithoutEntriesInRangeIsLeftOut)
{
    // 2024-02-01 .. 2024-02-20: the screw's entry into the south and the exit on the last day.
    const Rows rows = currentStock(1, south, QDate(2024, 2, 1), QDate(2024, 2, 20), 99);
    // The nut's entry of 1 March lies after the range, so the nut has no row. The screw's first
    // entry, on 10 January, lies before it, which leaves 5 of the 15.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("GirenToplamMiktar")), Value(5.0));
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("CikanToplamMiktar")), Value(2.0));
    // Starting one day after the last February movement gives no rows at all, not rows with Null
    // totals, even with a limit that would let transfers in.
    EXPECT_TRUE(currentStock(1, south, QDate(2024, 2, 21), QDate(2024, 2, 28), 100).empty());
}

// The totals are summed per product before the product is joined; rows without a product or
// without a quantity must come out as they do when every row is joined first (the same text with
// a HAVING that keeps every group is read that way).
TEST_F(JetSavedQuery, TotalsSummedBeforeTheJoinGiveWhatTheJoinedRowsGive)
{
    const qint64 bolt = stock.product(QStringLiteral("C1"), QStringLiteral("CIVATA"), QStringLiteral("3"));
    // The placeholders stand for product, warehouse and quantity, and go in as raw SQL, so the
    // word Null becomes a real Null and text brings its own quotes. Reason 1 passes the limit of
    // 100. Date literals between # signs are month first, so this is 5 March.
    const QString entry = QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                         "VALUES (%1, %2, 1, #3/5/2024#, %3)");
    // These three entries cover one case each: a quantity without a product, a Null quantity
    // beside the nut's real 4, and a product whose only quantity is Null. The quantity '7' is text
    // and must be converted on storing.
    db.execute(entry.arg(QStringLiteral("Null")).arg(north).arg(QStringLiteral("'7'")));
    db.execute(entry.arg(nut).arg(south).arg(QStringLiteral("Null")));
    db.execute(entry.arg(bolt).arg(south).arg(QStringLiteral("Null")));
    db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, IslemTarihi, CikisMiktari) "
                              "VALUES (Null, %1, 0, #3/6/2024#, '1,5')")
                   .arg(north));

    // Unlike rowsOf, this keeps row order, field order and duplicates, so comparing two results
    // checks all of them. The rows contain Nulls, so two Null values have to compare equal for the
    // results to match.
    const auto rowsInOrder = [&](const QString& text) {
        jet::Recordset rows = db.connection().openRecordset(text, RecordsetType::Snapshot);
        std::vector<std::vector<Value>> result;
        for (; !rows.eof(); rows.moveNext()) {
            result.emplace_back();
            for (int i = 0; i < rows.fieldCount(); ++i) result.back().push_back(rows.field(rows.fieldName(i)));
        }
        return result;
    };
    // The entries form four groups: screw, nut, bolt and no product. The exits form two: screw and
    // no product. The binding copies each pair, so the replacements below change the copy and
    // leave the shared constants intact for the other tests.
    for (auto [text, products] : {std::pair{kEntriesText, 4u}, std::pair{kExitsText, 2u}}) {
        // SQL text opened directly offers no way to set parameters, so literals take their place.
        // The bracketed alias and weight field remain, since they are resolved inside the query.
        text.replace(QStringLiteral("[IlkDepo]"), QStringLiteral("1"))
            .replace(QStringLiteral("[SonDepo]"), QString::number(south))
            .replace(QStringLiteral("[IlkTarih]"), QStringLiteral("#1/1/2000#"))
            .replace(QStringLiteral("[SonTarih]"), QStringLiteral("#1/1/2100#"))
            .replace(QStringLiteral("[Neden]"), QStringLiteral("100"));
        const auto summedFirst = rowsInOrder(text);
        EXPECT_EQ(summedFirst.size(), products);
        EXPECT_EQ(summedFirst, rowsInOrder(text + QStringLiteral(" HAVING 1=1"))) << text.toStdString();
    }

    const Rows entries = currentStock(1, south, QDate(2000, 1, 1), QDate(2100, 1, 1), 100);
    ASSERT_EQ(entries.size(), 4u);
    // The transfer is included here: 10 + 5 + 3 = 18. For the nut, Sum passes over the Null
    // quantity and gives 4; for the bolt there is nothing else to add, so its sum is Null and not
    // 0.
    EXPECT_EQ(entries.at(QStringLiteral("V1")).at(QStringLiteral("GirenToplamMiktar")), Value(18.0));
    EXPECT_EQ(entries.at(QStringLiteral("S1")).at(QStringLiteral("GirenToplamMiktar")), Value(4.0));
    EXPECT_TRUE(entries.at(QStringLiteral("C1")).at(QStringLiteral("GirenToplamMiktar")).isNull());
    EXPECT_TRUE(entries.at(QStringLiteral("C1")).at(QStringLiteral("GirenToplamAgirlik")).isNull());
    // The entry of 7 without a product keeps its quantity, but has no unit weight to multiply, so
    // its weight is Null.
    const auto& withoutProduct = entries.at(QString());
    EXPECT_TRUE(withoutProduct.at(QStringLiteral("UrunKodu")).isNull());
    EXPECT_EQ(withoutProduct.at(QStringLiteral("GirenToplamMiktar")), Value(7.0));
    EXPECT_TRUE(withoutProduct.at(QStringLiteral("GirenToplamAgirlik")).isNull());
    // An exit of 1,5 without a product does exist, but the two do not meet: a join on equality
    // never matches Null with Null.
    EXPECT_TRUE(withoutProduct.at(QStringLiteral("CikanToplamMiktar")).isNull());
}

// A date given as text is read by the regional convention, as the program writes dates; one that
// is no date is refused, never compared as text (which would match no stored date).
TEST_F(JetSavedQuery, DateParametersGivenAsTextAreReadAsDatesOrRefused)
{
    struct Case {
        const char* first;
        const char* last;
        int rows;  // -1: refused with a type mismatch
    };
    // The accepted forms are day.month.year, with or without leading zeros and surrounding blanks,
    // and year-month-day. The row with 0 is a valid range in which nothing was entered, which must
    // stay distinct from a refusal. 31 February has the right form but is no date, so it is
    // refused too.
    const Case cases[] = {
        {"01.02.2024", "20.02.2024", 1},
        {"1.2.2024", "20.2.2024", 1},
        {"2024-02-01", "2024-02-20", 1},
        {" 01.01.2000 ", "01.01.2100", 2},
        {"21.02.2024", "28.02.2024", 0},
        {"31.02.2024", "20.02.2024", -1},
        {"01.02.2024", "dün", -1},
        {"", "20.02.2024", -1},
        {"02/01/2024", "20.02.2024", -1},
    };
    for (const Case& c : cases) {
        jet::QueryDef query = db.connection().queryDef(QStringLiteral("MevcutStokSorgusu"));
        query.setParameter(0, Value(1));
        query.setParameter(1, Value(south));
        query.setParameter(2, Value(QString::fromUtf8(c.first)));
        query.setParameter(3, Value(QString::fromUtf8(c.last)));
        query.setParameter(4, Value(99));
        if (c.rows < 0) {
            // The refusal comes on opening: the text was accepted by setParameter above, outside
            // errorOf, where an error would have failed the test.
            EXPECT_EQ(errorOf([&] { query.openRecordset(RecordsetType::Snapshot); }), jet::errors::kTypeMismatch) << c.first << " " << c.last;
            continue;
        }
        jet::Recordset rows = query.openRecordset(RecordsetType::Snapshot);
        int count = 0;
        for (; !rows.eof(); rows.moveNext()) ++count;
        EXPECT_EQ(count, c.rows) << c.first << " " << c.last;
    }
    // A number compared with a number field is no date: a warehouse number given as text still counts.
    jet::QueryDef weight = db.connection().queryDef(QStringLiteral("ToplamAgirlikBulSorgusu"));
    weight.setParameter(0, Value(QString::number(north)));
    jet::Recordset row = weight.openRecordset(RecordsetType::Snapshot);
    const Value byNumber = weightOf("ToplamAgirlikBulSorgusu", north);
    // Without this check the comparison below would also pass if both readings found nothing and
    // gave zero.
    EXPECT_NE(byNumber, Value(0.0));
    EXPECT_EQ(row.field(QStringLiteral("ToplamAgirlikBilgisi")), byNumber);
}

TEST_F(JetSavedQuery, ParametersAreSetByPositionAndEachMustBeGiven)
{
    jet::QueryDef query = db.connection().queryDef(QStringLiteral("MevcutStokSorgusu"));
    query.setParameter(0, Value(1));
    query.setParameter(1, Value(south));
    query.setParameter(2, Value(QDate(2000, 1, 1)));
    // Position 3, the last date, is left out on purpose while a later one is set. This shows that
    // parameters may be set in any order and that a gap is noticed on opening, not before.
    query.setParameter(4, Value(99));
    const int missing = errorOf([&] { query.openRecordset(RecordsetType::Snapshot); });
    EXPECT_EQ(missing, jet::errors::kTooFewParameters);
    // Positions count from 0, so with five parameters 5 is the first one past the end.
    EXPECT_EQ(errorOf([&] { query.setParameter(5, Value(1)); }), jet::errors::kItemNotFound);
    // Filling the gap is enough: the same QueryDef opens after its failed attempt and still holds
    // the values set earlier.
    query.setParameter(3, Value(QDate(2100, 1, 1)));
    jet::Recordset rows = query.openRecordset(RecordsetType::Snapshot);
    rows.moveLast();
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(errorOf([&] { db.connection().queryDef(QStringLiteral("YokSorgusu")); }), jet::errors::kItemNotFound);
    // A saved query named in FROM brings its parameters with it, and opening by text gives them no
    // values.
    EXPECT_EQ(errorOf([&] { db.connection().openRecordset(QStringLiteral("SELECT * FROM MevcutStokSorgusu")); }),
              jet::errors::kTooFewParameters);
}

TEST_F(JetSavedQuery, CriticalStockCountsEveryReasonAndEmptySumsAsZero)
{
    stock.criticalLevel(north, screw, 6);   // 10 - 2 - 3 = 5 in the north: critical by 1
    stock.criticalLevel(south, nut, 0);     // nothing there at all: 0 - 0, critical
    stock.criticalLevel(south, screw, 1);   // 5 + 3 = 8 in the south: not critical
    stock.criticalLevel(north + 50, screw, 1);  // no such warehouse: no row
    // Keying by product code loses nothing here, because the filter leaves one critical row for
    // each product. The screw's row for the south is filtered out; otherwise it would share a key
    // with the north's.
    const Rows rows = rowsOf(db.connection().openRecordset(QStringLiteral("SELECT * FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0"),
                                                           RecordsetType::Snapshot),
                             QStringLiteral("UrunKodu"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("DepoAdi")), Value(QStringLiteral("KUZEY")));
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("MevcutMiktari")).toDouble(), 5.0);
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("KritikStokMiktari")), Value(6.0));
    EXPECT_EQ(rows.at(QStringLiteral("V1")).at(QStringLiteral("KritikStokBilgisi")).toDouble(), -1.0);
    EXPECT_EQ(rows.at(QStringLiteral("S1")).at(QStringLiteral("UrunAdi")), Value(QStringLiteral("SOMUN")));
    // The nut has no movement in the south, so its sums must be turned into the number 0. A Null
    // would make the comparison with 0 untrue and the row would disappear from the critical list.
    EXPECT_TRUE(rows.at(QStringLiteral("S1")).at(QStringLiteral("MevcutMiktari")).isNumber());
    EXPECT_EQ(rows.at(QStringLiteral("S1")).at(QStringLiteral("MevcutMiktari")).toDouble(), 0.0);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count (DepoAdi) As KritikStokSayisi FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0")),
              Value(2));
    // Without the filter the screw's row in the south joins the two critical ones. The level for
    // the missing warehouse still gives none, hence 3 and not 4.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count (DepoAdi) As KritikStokSayisi FROM KritikStokSorgusu")), Value(3));
}

// A stock made of entries of 0,10 and 0,20 (a binary 0.30000000000000004) against levels about it:
// the test is on hundredths, so a level equal to the stock is critical and one a hundredth below
// it is not.
TEST_F(JetSavedQuery, CriticalStockComparesInHundredths)
{
    const qint64 bolt = stock.product(QStringLiteral("C1"), QStringLiteral("CIVATA"));
    stock.entry(bolt, south, 0.1, QDate(2024, 3, 1));
    stock.entry(bolt, south, 0.2, QDate(2024, 3, 2));
    // The first case fails without rounding: 0.1 + 0.2 - 0.3 leaves about 5.6e-17 in binary, which
    // is above 0 and so not critical. The others lie one hundredth to either side: 0.30 - 0.29 =
    // 0.01 and 0.30 - 0.31 = -0.01.
    const struct { double level; bool critical; double information; } cases[] = {
        {0.3, true, 0.0}, {0.29, false, 0.01}, {0.31, true, -0.01},
    };
    for (const auto& c : cases) {
        // Only the level of this pass may exist, because the last query of the loop has no filter
        // and expects the single row to be the bolt's.
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        stock.criticalLevel(south, bolt, c.level);
        // Seventeen significant digits identify a double exactly, so a failure message shows the
        // level that was really used.
        const QString level = QString::number(c.level, 'g', 17);
        EXPECT_EQ(db.value(QStringLiteral("SELECT Count (DepoAdi) As KritikStokSayisi FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0")),
                  Value(c.critical ? 1 : 0))
            << level.toStdString();
        const Rows rows = rowsOf(db.connection().openRecordset(QStringLiteral("SELECT * FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0"),
                                                               RecordsetType::Snapshot),
                                 QStringLiteral("UrunKodu"));
        EXPECT_EQ(rows.count(QStringLiteral("C1")), c.critical ? 1u : 0u) << level.toStdString();
        EXPECT_DOUBLE_EQ(db.value(QStringLiteral("SELECT KritikStokBilgisi FROM KritikStokSorgusu")).toDouble(), c.information)
            << level.toStdString();
    }
}

TEST_F(JetSavedQuery, ExitsByReasonArePerProductWarehouseAndCustomerWithinInclusiveRanges)
{
    stock.exit(screw, north, 1, QDate(2024, 2, 21), 3, customer);
    stock.exit(nut, north, 1, QDate(2024, 3, 2), 6, customer);
    // Both reason bounds are inclusive here, unlike the single limit of the current stock query,
    // which is exclusive.
    const auto byReason = [&](int lowest, int highest, const QDate& first, const QDate& last) {
        jet::QueryDef query = db.connection().queryDef(QStringLiteral("CikisNedeniSorgusu"));
        query.setParameter(0, Value(lowest));
        query.setParameter(1, Value(highest));
        query.setParameter(2, Value(first));
        query.setParameter(3, Value(last));
        return rowsOf(query.openRecordset(RecordsetType::Snapshot), QStringLiteral("UrunKodu"));
    };
    // The range starts on the day of the first exit and ends on the day of the last, and reasons 0
    // and 6 are the outer ones, so each bound is tested at its edge. The screw's exits of 2 and 1
    // form one group: 3 pieces, weight 6.
    const Rows all = byReason(0, 6, QDate(2024, 2, 20), QDate(2024, 3, 2));
    ASSERT_EQ(all.size(), 2u);  // the transfer's exit (reason 99) stays out
    EXPECT_EQ(all.at(QStringLiteral("V1")).at(QStringLiteral("ToplamCikisMiktari")), Value(3.0));
    EXPECT_EQ(all.at(QStringLiteral("V1")).at(QStringLiteral("ToplamAgirlik")), Value(6.0));
    EXPECT_EQ(all.at(QStringLiteral("V1")).at(QStringLiteral("FirmaAdi")), Value(QStringLiteral("MÜŞTERİ")));
    EXPECT_EQ(all.at(QStringLiteral("V1")).at(QStringLiteral("DepoAdi")), Value(QStringLiteral("KUZEY")));
    EXPECT_EQ(all.at(QStringLiteral("S1")).at(QStringLiteral("ToplamAgirlik")), Value(0.5));
    const Rows one = byReason(3, 3, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.at(QStringLiteral("V1")).at(QStringLiteral("ToplamCikisMiktari")), Value(1.0));
}

TEST_F(JetSavedQuery, WarehouseWeightsGiveOneRowAndZeroWhenEmpty)
{
    stock.criticalLevel(north, screw, 6);
    stock.criticalLevel(north, nut, 4);
    // Net stock times unit weight, summed over the products: 5 * 2 + 4 * 0.5 = 12 in the north.
    // The south has the screw alone: 8 * 2 = 16.
    EXPECT_EQ(weightOf("ToplamAgirlikBulSorgusu", north).toDouble(), (10 - 2 - 3) * 2.0 + 4 * 0.5);
    EXPECT_EQ(weightOf("ToplamAgirlikBulSorgusu", south).toDouble(), (5 + 3) * 2.0);
    // No warehouse has this number, yet weightOf still expects its single row, holding 0 and not
    // Null. The south is in the same position for critical levels, as none was set there.
    EXPECT_EQ(weightOf("ToplamAgirlikBulSorgusu", 99), Value(0));
    EXPECT_EQ(weightOf("ToplamKritikStokAgirligiBulSorgusu", north).toDouble(), 6 * 2.0 + 4 * 0.5);
    EXPECT_EQ(weightOf("ToplamKritikStokAgirligiBulSorgusu", south), Value(0));
}

TEST_F(JetSavedQuery, SetSqlStoresTheTextAndChangesTheParameters)
{
    jet::QueryDef entries = db.connection().queryDef(QStringLiteral("GirisToplamiSorgusu"));
    QString fourParameters = kEntriesText;
    // Takes out the whole reason condition together with its AND; the brackets that remain are
    // balanced, so the text still parses, now with four parameters.
    fourParameters.replace(QStringLiteral(" AND ((GirisIslemleriTablosu.GirisNedeni)<[Neden])"), QString());
    entries.setSql(fourParameters);
    db.connection().refreshQueryDefs();
    EXPECT_EQ(db.connection().queryDef(QStringLiteral("GirisToplamiSorgusu")).parameterCount(), 4);
    EXPECT_EQ(db.connection().queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 5);  // Neden still from the exits
    EXPECT_EQ(errorOf([&] { entries.setSql(QStringLiteral("SELECT FROM WHERE [")); }), jet::errors::kSyntaxError);
    // The refused text must leave the definition as it was, with the last good text still in
    // place.
    EXPECT_EQ(entries.sql(), fourParameters);
    // Another connection reads the stored text.
    const auto other = db.openAnother();
    // Reading through a second connection shows that the text reached the file and does not live
    // only in the QueryDef or connection that set it.
    EXPECT_EQ(other->queryDef(QStringLiteral("GirisToplamiSorgusu")).sql(), fourParameters);
}

TEST(JetOlderFile, HasTheFourParameterTotalsAndSevenRelations)
{
    // Uses the older form of the database instead of the fixture, so none of the stock rows above
    // exist here; only definitions and relations are looked at.
    TestDatabase older(TestDatabase::File::Older);
    jet::Connection& connection = older.connection();
    EXPECT_EQ(connection.queryDef(QStringLiteral("GirisToplamiSorgusu")).parameterCount(), 4);
    EXPECT_EQ(connection.queryDef(QStringLiteral("CikisToplamiSorgusu")).parameterCount(), 4);
    EXPECT_EQ(connection.queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 4);
    EXPECT_EQ(connection.relationCount(), 7);
    // What the start-up's upgrades do to it.
    connection.queryDef(QStringLiteral("GirisToplamiSorgusu")).setSql(kEntriesText);
    // Both totals have to be replaced. The current stock query is not touched itself: its count
    // goes from 4 to 5 because the queries it draws on gained a parameter.
    connection.queryDef(QStringLiteral("CikisToplamiSorgusu")).setSql(kExitsText);
    connection.refreshQueryDefs();
    connection.deleteRelation(QStringLiteral("AliciFirmaBilgileriTablosuCikisIslemleriTablosu"));
    connection.refreshRelations();
    // Closing makes the checks below read what was stored in the file. From here on the connection
    // is asked for again through the database object, as the reference taken at the start belongs
    // to the closed one.
    older.close();
    EXPECT_EQ(older.connection().queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 5);
    EXPECT_EQ(older.connection().relationCount(), 6);
}

}  // namespace
