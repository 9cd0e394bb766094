// Recordsets: moving, counting, reading fields, and writing through a dynaset.
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/StockRows.h"

#include <gtest/gtest.h>

using jet::RecordsetType;
using jet::Value;

namespace {

// Exercises recordsets against a real database that starts afresh for each test, since GoogleTest
// builds a new fixture every time. Rows are put in through the stock helper or plain SQL, a
// recordset is opened over them, and what it reports is compared with the stored values or with
// the error code that errorOf catches. Tests that write read the result back through a second
// query, so a value held only in the recordset cannot pass for a stored one. The helper is built
// from the database, so the database member has to stay declared before it.
class JetRecordset : public ::testing::Test {
protected:
    // The default type is the one that can write, so tests of snapshots and forward-only
    // recordsets have to name theirs.
    jet::Recordset open(const QString& sql, RecordsetType type = RecordsetType::Dynaset)
    {
        return db.connection().openRecordset(sql, type);
    }
    TestDatabase db;
    StockRows stock{db};
};

// The count grows with the rows reached: 1 on opening, although three rows match, and 3 once
// moveLast has gone through them.
TEST_F(JetRecordset, SnapshotCountIsExactAfterMoveLast)
{
    for (const char* name : {"A", "B", "C"}) stock.warehouse(QString::fromUtf8(name));
    jet::Recordset rows = open(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), RecordsetType::Snapshot);
    EXPECT_FALSE(rows.eof());
    EXPECT_FALSE(rows.bof());
    EXPECT_EQ(rows.recordCount(), 1);
    rows.moveLast();
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.field(QStringLiteral("DepoAdi")), Value(QStringLiteral("C")));
    rows.moveFirst();
    QStringList names;
    // The field is asked for in lower case here and in mixed case above, so the lookup by name
    // must ignore case.
    for (; !rows.eof(); rows.moveNext()) names.append(rows.field(QStringLiteral("depoadi")).toText());
    EXPECT_EQ(names, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // The loop has left the recordset past its last row. From there a further move or a read is an
    // error, while the field count and names below still answer because they belong to the query
    // and not to a row.
    EXPECT_EQ(errorOf([&] { rows.moveNext(); }), jet::errors::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rows.field(QStringLiteral("DepoAdi")); }), jet::errors::kNoCurrentRecord);
    EXPECT_EQ(rows.fieldCount(), 2);
    // Field positions count from zero, so 1 is the second selected column.
    EXPECT_EQ(rows.fieldName(1), QStringLiteral("DepoAdi"));
}

// With no rows, eof and bof are true together, whichever of the three types is opened.
TEST_F(JetRecordset, AnEmptyRecordsetStandsAtBothEnds)
{
    for (const RecordsetType type : {RecordsetType::Dynaset, RecordsetType::Snapshot, RecordsetType::ForwardOnly}) {
        jet::Recordset rows = open(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"), type);
        EXPECT_TRUE(rows.eof());
        EXPECT_TRUE(rows.bof());
        EXPECT_EQ(rows.recordCount(), 0);
        EXPECT_EQ(errorOf([&] { rows.field(QStringLiteral("DepoAdi")); }), jet::errors::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rows.moveLast(); }), jet::errors::kNoCurrentRecord);
        // There is neither a current row nor such a field here, and the unknown name is the error
        // that wins. A caller can therefore tell a misspelt field from an empty result.
        EXPECT_EQ(errorOf([&] { rows.field(QStringLiteral("YokAlan")); }), jet::errors::kItemNotFound);
    }
}

// The one direction is forward: going back and editing are refused with different codes, one for
// an unsupported move and one for a read-only recordset.
TEST_F(JetRecordset, ForwardOnlyReadsOnceFromFirstToLast)
{
    for (const char* name : {"A", "B"}) stock.warehouse(QString::fromUtf8(name));
    jet::Recordset rows = open(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), RecordsetType::ForwardOnly);
    EXPECT_EQ(rows.field(QStringLiteral("DepoAdi")), Value(QStringLiteral("A")));
    rows.moveNext();
    EXPECT_EQ(rows.field(QStringLiteral("DepoAdi")), Value(QStringLiteral("B")));
    // The two refused calls leave the position on B, which is why a single moveNext afterwards
    // reaches the end.
    EXPECT_EQ(errorOf([&] { rows.moveFirst(); }), jet::errors::kNotSupported);
    EXPECT_EQ(errorOf([&] { rows.edit(); }), jet::errors::kReadOnly);
    rows.moveNext();
    EXPECT_TRUE(rows.eof());
    // Both rows have been passed by now, so the count is complete without a moveLast.
    EXPECT_EQ(rows.recordCount(), 2);
}

TEST_F(JetRecordset, NullStaysApartFromEmptyTextAndZero)
{
    // One row yields the three cases: UreticiKodu is given an empty text, Aciklama is left out and
    // so stays Null, and PaketlemeAdedi is given the text '0', which its numeric field stores as a
    // number.
    db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UreticiKodu, UrunAdi, PaketlemeAdedi) VALUES ('K', '', 'AD', '0')"));
    jet::Recordset row = open(QStringLiteral("SELECT * FROM UrunBilgileriTablosu"));
    const Value empty = row.field(QStringLiteral("UreticiKodu"));
    const Value null = row.field(QStringLiteral("Aciklama"));
    const Value zero = row.field(QStringLiteral("PaketlemeAdedi"));
    EXPECT_TRUE(empty.isText());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(zero.isNumber());
    EXPECT_FALSE(zero.isNull());
    // The values must also differ when compared directly, since code that compares fields without
    // asking isNull first would otherwise take a missing value for an empty or zero one.
    EXPECT_NE(empty, null);
    EXPECT_NE(zero, null);
    EXPECT_NE(zero, empty);
}

// Texts are converted by the type of the field they are set on. The comma is the decimal sign and
// the dot groups thousands, so "12,5" is stored as 12.5 and "1.000" as 1000, not 1; "05.03.2026"
// is read day first, as 5 March.
TEST_F(JetRecordset, DynasetAddNewConvertsTextsAsTheRegionalSettingsRead)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    const qint64 person = stock.person(QStringLiteral("ALİ"));
    jet::Recordset rows = open(QStringLiteral("SELECT * FROM GirisIslemleriTablosu"));
    for (const char* quantity : {"12,5", "1.000"}) {
        // Every new row needs its own addNew and update; the fields set between them are stored by
        // the update.
        rows.addNew();
        rows.setField(QStringLiteral("SaticiFirmaNo"), Value(QStringLiteral("1")));
        rows.setField(QStringLiteral("UrunNo"), Value(product));
        // The warehouse number goes in as text and the product number as an integer, and the read
        // below expects the integer back.
        rows.setField(QStringLiteral("DepoNo"), Value(QString::number(depot)));
        rows.setField(QStringLiteral("GirisiYapan"), Value(person));
        rows.setField(QStringLiteral("GirisNedeni"), Value(1));
        rows.setField(QStringLiteral("IslemTarihi"), Value(QStringLiteral("05.03.2026")));
        rows.setField(QStringLiteral("GirisMiktari"), Value(QString::fromUtf8(quantity)));
        rows.update();
    }
    // The key comes from the connection and belongs to the latest insert, so it must match the
    // second stored row, the one with 1000.
    const qint64 key = db.connection().lastInsertedKey();
    rows.close();
    // Ordering by the key gives the rows in the order they were added, which the checks below rely
    // on.
    jet::Recordset stored = open(QStringLiteral("SELECT * FROM GirisIslemleriTablosu ORDER BY IslemNo"), RecordsetType::Snapshot);
    EXPECT_EQ(stored.field(QStringLiteral("GirisMiktari")), Value(12.5));
    EXPECT_EQ(stored.field(QStringLiteral("IslemTarihi")), Value(QDate(2026, 3, 5)));
    EXPECT_EQ(stored.field(QStringLiteral("DepoNo")), Value(depot));
    stored.moveNext();
    EXPECT_EQ(stored.field(QStringLiteral("GirisMiktari")), Value(1000.0));
    EXPECT_EQ(stored.field(QStringLiteral("IslemNo")), Value(key));
}

TEST_F(JetRecordset, DynasetEditChangesTheCurrentRowOnly)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    const qint64 first = stock.exit(product, depot, 3, QDate(2024, 1, 1));
    const qint64 second = stock.exit(product, depot, 4, QDate(2024, 1, 2));
    // The query picks the second exit alone; the first is there to show that the edit did not
    // spread to it.
    jet::Recordset row = open(QStringLiteral("SELECT * FROM CikisIslemleriTablosu WHERE IslemNo= %1").arg(second));
    row.edit();
    row.setField(QStringLiteral("IslemTarihi"), Value(QDate(2024, 5, 6)));
    row.setField(QStringLiteral("CikisMiktari"), Value(QStringLiteral("7,5")));
    row.setField(QStringLiteral("CikisNedeni"), Value(3));
    EXPECT_EQ(row.field(QStringLiteral("CikisMiktari")), Value(7.5));  // the edited value is read back before the update
    row.update();
    // After the update the recordset still stands on the edited row and shows its new values.
    EXPECT_EQ(row.field(QStringLiteral("CikisNedeni")), Value(3));
    row.close();
    EXPECT_EQ(db.value(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo= %1").arg(second)), Value(7.5));
    EXPECT_EQ(db.value(QStringLiteral("SELECT IslemTarihi FROM CikisIslemleriTablosu WHERE IslemNo= %1").arg(second)), Value(QDate(2024, 5, 6)));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo= %1").arg(first)), Value(3.0));
    // A table without a key is written through its row too.
    stock.criticalLevel(depot, product, 2);
    // The query returns just the one field, so nothing in the result identifies the row, and the
    // edit must still find it.
    jet::Recordset level = open(QStringLiteral("SELECT KritikStokMiktari FROM KritikStokBilgileriTablosu WHERE DepoNo= %1 AND UrunNo= %2").arg(depot).arg(product));
    level.edit();
    level.setField(QStringLiteral("KritikStokMiktari"), Value(QStringLiteral("0")));
    level.update();
    level.close();
    EXPECT_EQ(db.value(QStringLiteral("SELECT KritikStokMiktari FROM KritikStokBilgileriTablosu")), Value(0.0));
}

// Each refused write has its own error code, and the stored row is compared afterwards to show
// that none of them left a trace.
TEST_F(JetRecordset, WritesThatCannotBeMadeChangeNothing)
{
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
    jet::Recordset row = open(QStringLiteral("SELECT * FROM UrunBilgileriTablosu"));
    // Setting a field and updating both need an edit or addNew before them; without one they give
    // the same error.
    EXPECT_EQ(errorOf([&] { row.setField(QStringLiteral("UrunAdi"), Value(QStringLiteral("X"))); }), jet::errors::kUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { row.update(); }), jet::errors::kUpdateWithoutEdit);
    row.edit();
    // The key is assigned by the database and cannot be set, even during an edit.
    EXPECT_EQ(errorOf([&] { row.setField(QStringLiteral("UrunNo"), Value(5)); }), jet::errors::kFieldNotUpdatable);
    EXPECT_EQ(errorOf([&] { row.setField(QStringLiteral("BirimAgirligi"), Value(QStringLiteral("iki"))); }), jet::errors::kTypeMismatch);
    EXPECT_EQ(errorOf([&] { row.setField(QStringLiteral("YokAlan"), Value(1)); }), jet::errors::kItemNotFound);
    // The three refusals above did not end the edit, so this valid change is still accepted and is
    // pending when the recordset moves on.
    row.setField(QStringLiteral("UrunAdi"), Value(QStringLiteral("YENİ")));
    row.moveNext();  // moving away drops the pending change
    row.close();
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunNo= %1").arg(product)), Value(QStringLiteral("VİDA")));
    // The weight is still the 2 given when the product was made, so the refused text "iki" did not
    // reach the field.
    EXPECT_EQ(db.value(QStringLiteral("SELECT BirimAgirligi FROM UrunBilgileriTablosu")), Value(2.0));

    jet::Recordset snapshot = open(QStringLiteral("SELECT * FROM UrunBilgileriTablosu"), RecordsetType::Snapshot);
    EXPECT_EQ(errorOf([&] { snapshot.edit(); }), jet::errors::kReadOnly);
    // A join opens as a dynaset but cannot take new rows, even though its one selected field comes
    // from a single table.
    jet::Recordset joined = open(QStringLiteral("SELECT UrunBilgileriTablosu.UrunAdi FROM UrunBilgileriTablosu INNER JOIN "
                                                "GirisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo = GirisIslemleriTablosu.UrunNo"));
    EXPECT_EQ(errorOf([&] { joined.addNew(); }), jet::errors::kReadOnly);
    jet::Recordset duplicate = open(QStringLiteral("SELECT * FROM UrunBilgileriTablosu"));
    duplicate.addNew();
    duplicate.setField(QStringLiteral("UrunKodu"), Value(QStringLiteral("v1")));  // the same code, ignoring case
    duplicate.setField(QStringLiteral("UrunAdi"), Value(QStringLiteral("BAŞKA")));
    // The clash shows at the update and not when the code is set, because the unique index is
    // checked as the row is stored.
    EXPECT_EQ(errorOf([&] { duplicate.update(); }), jet::errors::kDuplicateKey);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM UrunBilgileriTablosu")), Value(1));
}

// Deleting the row with the largest key does not free its number. If the first key is n, the
// second is n+1, and after that one is deleted the third is n+2.
TEST_F(JetRecordset, KeysAreNeverHandedOutAgain)
{
    const qint64 first = stock.product(QStringLiteral("K1"), QStringLiteral("A"));
    const qint64 second = stock.product(QStringLiteral("K2"), QStringLiteral("B"));
    EXPECT_EQ(second, first + 1);
    db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1").arg(second));
    const qint64 third = stock.product(QStringLiteral("K3"), QStringLiteral("C"));
    EXPECT_EQ(third, second + 1);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Max(UrunNo) AS EnBuyuk FROM UrunBilgileriTablosu")), Value(third));
    // Still so after the file is closed and opened again.
    db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1").arg(third));
    db.close();
    // Only the first product is left in the table, so a key worked out from the largest stored one
    // would be first + 1. Getting third + 1 shows that the counter is kept in the file.
    EXPECT_EQ(stock.product(QStringLiteral("K4"), QStringLiteral("D")), third + 1);
}

// Use after closing must raise an error, whether the recordset itself was closed or the connection
// beneath it; isOpen can still be asked.
TEST_F(JetRecordset, AClosedRecordsetOrConnectionFailsInsteadOfReading)
{
    stock.warehouse(QStringLiteral("A"));
    jet::Recordset rows = open(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"));
    rows.close();
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(errorOf([&] { rows.eof(); }), jet::errors::kObjectInvalid);
    jet::Recordset other = open(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"), RecordsetType::ForwardOnly);
    // The recordset is left open on purpose, so that the connection is closed under it while it
    // has a row to read.
    db.connection().close();
    EXPECT_EQ(errorOf([&] { other.field(QStringLiteral("DepoAdi")); }), jet::errors::kObjectInvalid);
    EXPECT_EQ(errorOf([&] { db.connection().execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu")); }), jet::errors::kObjectInvalid);
}

// A bare name in place of a SELECT works for a table and for a saved query alike.
TEST_F(JetRecordset, ATableOrSavedQueryNamedAloneOpensAllItsRows)
{
    stock.warehouse(QStringLiteral("A"));
    stock.warehouse(QStringLiteral("B"));
    jet::Recordset rows = open(QStringLiteral("DepoBilgileriTablosu"), RecordsetType::Snapshot);
    rows.moveLast();
    EXPECT_EQ(rows.recordCount(), 2);
    jet::Recordset critical = open(QStringLiteral("KritikStokSorgusu"), RecordsetType::Snapshot);
    // The saved query opens but has no rows, as only two warehouses have been stored.
    EXPECT_TRUE(critical.eof());
}

}  // namespace
