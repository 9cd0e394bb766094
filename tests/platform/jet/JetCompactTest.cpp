// Compacting a database file into a new copy: what the copy carries and when it is refused.
#include "platform/jet/JetSchema.h"
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/FileDamage.h"
#include "tests/support/StockRows.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using jet::Soundness;
using jet::Value;

namespace {

const QString kLocale = QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0");

jet::OpenOptions withConnect(const QString& connect)
{
    jet::OpenOptions options;
    options.connect = connect;
    return options;
}

// Each test starts with one warehouse, one product, an entry of 10 and a critical level of 20. No
// file stands at the backup path yet, as a compaction refuses a destination that exists.
class JetCompact : public ::testing::Test {
protected:
    void SetUp() override
    {
        StockRows stock(db);
        const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
        const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
        stock.entry(product, depot, 10, QDate(2024, 1, 1));
        stock.criticalLevel(depot, product, 20);
        backup = QDir(db.folder()).filePath(QStringLiteral("Qlm.ydk"));
    }
    // The two passwords travel apart: the destination's goes into the locale text and becomes the
    // password of the copy, while the source's comes within sourceConnect and has to match the
    // file. A refusal is thrown.
    void compact(const QString& destination, const QString& destinationPassword, const QString& sourceConnect)
    {
        jet::compactDatabase(db.path(), destination, kLocale + QStringLiteral(";Pwd=") + destinationPassword, sourceConnect);
    }
    // Cuts off the first five characters, which holds as long as the connect text is ;Pwd= and the
    // password and nothing else.
    QString password() const { return TestDatabase::connectText().mid(QStringLiteral(";Pwd=").size()); }

    TestDatabase db;
    QString backup;
};

TEST_F(JetCompact, TheCopyCarriesDataQueriesRelationsAndThePassword)
{
    compact(backup, password(), kLocale + TestDatabase::connectText());
    const auto copy = jet::Connection::open(backup, withConnect(TestDatabase::connectText()));
    EXPECT_TRUE(copy->checkIntegrity());
    EXPECT_EQ(copy->relationCount(), 6);
    EXPECT_EQ(copy->queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 5);
    // The stock of 10 lies under the critical level of 20, so the row has to come. Running the
    // stored query shows that it still works in the copy.
    EXPECT_EQ(copy->openRecordset(QStringLiteral("SELECT * FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0"))
                  .field(QStringLiteral("MevcutMiktari"))
                  .toDouble(),
              10.0);
    // The fixture's entry refers to the only product, so the copy has to refuse the deletion: its
    // relations are enforced and not just listed.
    EXPECT_EQ(errorOf([&] { copy->execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu")); }), jet::errors::kRelatedRecordsExist);
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(QStringLiteral(";Pwd=yanlis"))); }), jet::errors::kNotValidPassword);
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(QString())); }), jet::errors::kNotValidPassword);
    // No unfinished copy is left behind.
    EXPECT_TRUE(QDir(db.folder()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(JetCompact, AnExistingDestinationIsRefusedAndLeftAsItWas)
{
    // The file at the destination is no database at all, so the refusal rests on a file being
    // there and not on what it holds.
    QFile old(backup);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski yedek");
    old.close();
    EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + TestDatabase::connectText()); }), jet::errors::kDatabaseExists);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("eski yedek"));
}

// Each way to fail has its own error number, which errorOf takes from the thrown error, so a
// caller can tell them apart.
TEST_F(JetCompact, FailuresAreReportedAndLeaveNoCopy)
{
    EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + QStringLiteral(";Pwd=yanlis")); }), jet::errors::kNotValidPassword);
    EXPECT_EQ(errorOf([&] { compact(QDir(db.folder()).filePath(QStringLiteral("yok/Qlm.ydk")), password(), kLocale + TestDatabase::connectText()); }),
              jet::errors::kPathNotValid);
    EXPECT_EQ(errorOf([&] {
                  jet::compactDatabase(QDir(db.folder()).filePath(QStringLiteral("yok.vtb")), backup, kLocale, kLocale + TestDatabase::connectText());
              }),
              jet::errors::kFileNotFound);
    {
        jet::OpenOptions exclusive = withConnect(TestDatabase::connectText());
        exclusive.exclusive = true;
        // The test's own connection has to go first, as an exclusive opening tolerates no other.
        // The holder lives to the end of the block, so the compaction runs into it.
        db.close();
        const auto holder = db.openAnother(exclusive);
        EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + TestDatabase::connectText()); }), jet::errors::kExclusivelyLocked);
    }
    EXPECT_FALSE(QFile::exists(backup));
}

TEST_F(JetCompact, TheDestinationLocaleGivesTheCopyItsPassword)
{
    // The copy's password comes from the destination text alone: given yeni12 there, the copy no
    // longer opens with the source's password.
    compact(backup, QStringLiteral("yeni12"), kLocale + TestDatabase::connectText());
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(TestDatabase::connectText())); }), jet::errors::kNotValidPassword);
    EXPECT_NO_THROW(jet::Connection::open(backup, withConnect(QStringLiteral(";Pwd=yeni12"))));
    EXPECT_NO_THROW(db.openAnother());  // the source keeps its own
}

TEST_F(JetCompact, ACopyRestoredOverTheDatabaseOpensLikeIt)
{
    compact(backup, password(), kLocale + TestDatabase::connectText());
    // Closed before its file is removed, so that nothing goes on using the old file; the query at
    // the end has to open the restored one.
    db.close();
    ASSERT_TRUE(QFile::remove(db.path()));
    ASSERT_TRUE(QFile::copy(backup, db.path()));
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu")), Value(QStringLiteral("VİDA")));
}

// Each case copies the prepared database, damages the copy and compacts it. The whole check of the
// source, the check meant for compacted copies and the whole check of the compacted copy must then
// agree, unless the compaction was refused.
TEST_F(JetCompact, TheCheckOfACompactedCopyFindsTheDamageTheCompactionCarriesOver)
{
    // Rows enough to fill pages; a table of another shape (an index on some of its rows only); and
    // indexes in every order an index may declare, over the kinds of value SQLite sorts apart.
    jet::Transaction together(db.connection());
    StockRows stock(db);
    for (int i = 1; i <= 200; ++i) {
        // The number is padded to three digits, D001 to D200, so the damages below find their
        // text: row 20 holds YER 020, and its code and name, which lie one after the other in
        // SQLite's row format, read D020DEPO 020.
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri) VALUES ('D%1', 'DEPO %1', "
                                  "'YER %1 KORİDOR B RAF 12 GÖZ 4')")
                       .arg(i, 3, 10, QLatin1Char('0')));
        // As 37 and 200 have no common divisor, i * 37 % 200 gives each offset from 0 to 199 once,
        // but out of the order of the rows: 1, 2 and 6 give 37, 74 and 22. The date index thus
        // differs in order from its table.
        stock.entry(1, i % 7 + 1, i * 1.5, QDate(2024, 1, 1).addDays(i * 37 % 200), i % 3);
    }
    // The row without a DepoYeri is what breaks the rule in the case that declares this field NOT
    // NULL.
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('BOŞ', 'YERİ BOŞ')"));
    together.commit();
    // Deger has no type, so integers, reals, text, a blob and Null stay what they are. The unique
    // index accepts the rows since RTRIM ignores only trailing blanks: d and D stay apart beside
    // the equal 2 and 2.0e0. The two rows with Kod b both have a Null in Deger, and Nulls count as
    // different there. The CHECK has parentheses within a name, a string and a comment, which must
    // not be counted when the declaration is taken apart.
    jet::executeNative(db.connection(), QStringLiteral(
        "CREATE TABLE Notlar (Metin TEXT); "
        "CREATE INDEX NotlarDizini ON Notlar (Metin) WHERE Metin IS NOT NULL; "
        "INSERT INTO Notlar VALUES ('KISMİ DİZİN'), (NULL); "
        "CREATE TABLE Siralar (Ad TEXT COLLATE TURKISH, Kod TEXT, Deger, "
        "  Notu TEXT CONSTRAINT \"yay ) ve tırnak\" CHECK (Notu <> ')' /* ) */ AND Notu <> '''(')); "
        "CREATE INDEX SiralarAdDizini ON Siralar (Ad DESC, Kod COLLATE NOCASE); "
        "CREATE UNIQUE INDEX SiralarKodDizini ON Siralar (Kod COLLATE RTRIM, Deger DESC); "
        "CREATE INDEX SiralarDegerDizini ON Siralar (Deger); "
        "INSERT INTO Siralar VALUES ('ışık', 'a', 1, NULL), ('IŞIK', 'A ', 1.5, 'x'), ('çay', 'b', NULL, NULL), "
        "  ('Çay', 'b', NULL, ''), ('ılık', 'c', 'metin', NULL), ('İlik', 'c', x'00ff', NULL), ('zeytin', 'd', 2, NULL), "
        "  ('Zeytin', 'D', 2.0e0, NULL), ('ZEYTİN', 'e ', -9223372036854775808, NULL), (NULL, NULL, 1e300, NULL); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
        "INSERT INTO Siralar (Ad, Kod) SELECT iif(i % 2, 'ı', 'I') || printf('%03d', i), 'k' || i FROM n"));
    // Each case copies this file, so the connection is closed first and the file on disk is
    // complete.
    db.close();
    // CopyDamaged means that the compaction goes through and copies the damage; CompactionRefused
    // that it cannot read past the damage and makes no copy.
    enum class Outcome { Sound, CopyDamaged, CompactionRefused };
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        Outcome outcome;
    } cases[] = {
        {"no damage", [](const QString&) {}, Outcome::Sound},
        {"two bytes of a row's text", [](const QString& file) { damage::changeText(file, QStringLiteral("UrunBilgileriTablosu"), "VİDA"); },
         Outcome::CopyDamaged},
        {"two bytes of an index entry", [](const QString& file) { damage::changeText(file, QStringLiteral("UrunAdiDizini"), "VİDA"); },
         Outcome::CopyDamaged},
        {"two bytes of an entry of an index on some rows",
         [](const QString& file) { damage::changeText(file, QStringLiteral("NotlarDizini"), "KISMİ"); }, Outcome::CopyDamaged},
        {"3,000 bytes of garbage over the rows", [](const QString& file) { damage::garbleRowsAround(file, "YER 020", 3000); },
         Outcome::CompactionRefused},
        {"garbage over the head of a row, which the compaction copies as it is",
         [](const QString& file) { damage::garbleBefore(file, "D020DEPO 020", 7); }, Outcome::CopyDamaged},
        {"two neighbouring cells swapped in a leaf of the date index",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("GirisTarihDizini")); }, Outcome::CopyDamaged},
        {"two neighbouring cells swapped in a leaf of the product and warehouse index",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("GirisUrunDepoDizini")); }, Outcome::CopyDamaged},
        {"two neighbouring cells swapped in a leaf of the entry table",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("GirisIslemleriTablosu")); }, Outcome::CopyDamaged},
        {"an index declared descending over ascending entries",
         [](const QString& file) {
             // Only the declaration changes while the entries stay ascending, so each entry is
             // right and their order is wrong.
             damage::editSchema(file, QStringLiteral("GirisTarihDizini"), QStringLiteral("(IslemTarihi,"), QStringLiteral("(IslemTarihi DESC,"));
         },
         Outcome::CopyDamaged},
        {"an index declared in the byte order over entries in the Turkish order",
         [](const QString& file) {
             // Both columns change their order: Ad goes from Turkish to byte order and Kod loses
             // NOCASE, while the entries stay sorted as before.
             damage::editSchema(file, QStringLiteral("SiralarAdDizini"), QStringLiteral("(Ad DESC, Kod COLLATE NOCASE)"),
                                QStringLiteral("(Ad COLLATE BINARY DESC, Kod)"));
         },
         Outcome::CopyDamaged},
        {"two equal keys in a unique index",
         [](const QString& file) {
             // The code E020 is new, so the row collides in the name alone: depo 020 is the same
             // key as DEPO 020 where case is ignored.
             damage::breakUniqueIndex(file, QStringLiteral("DepoAdiDizini"),
                                      QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('E020', 'depo 020')"));
         },
         Outcome::CopyDamaged},
        {"a Null where the field may hold none",
         [](const QString& file) {
             damage::editSchema(file, QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoYeri TEXT(255) COLLATE"),
                                QStringLiteral("DepoYeri TEXT(255) NOT NULL COLLATE"));
         },
         Outcome::CopyDamaged},
        {"rows that fail a CHECK",
         [](const QString& file) {
             // The names DEPO 001 to DEPO 200 are eight characters long: they pass the limit of
             // 255 and fail that of 7, though no row has changed.
             damage::editSchema(file, QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("CHECK (length(DepoAdi) <= 255)"),
                                QStringLiteral("CHECK (length(DepoAdi) <= 7)"));
         },
         Outcome::CopyDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = QDir(db.folder()).filePath(QStringLiteral("Kaynak.vtb"));
        // Both files can be left over from the case before: QFile::copy does not write over an
        // existing file, and the compaction refuses an existing destination.
        QFile::remove(source);
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(db.path(), source));
        c.damage(source);
        const Soundness expected = c.outcome == Outcome::Sound ? Soundness::Sound : Soundness::Damaged;
        EXPECT_EQ(jet::examineDatabaseFile(source, TestDatabase::connectText(), jet::Connection::Check::Whole), expected)
            << "the whole check of the source";
        const int refusal =
            errorOf([&] { jet::compactDatabase(source, backup, kLocale + TestDatabase::connectText(), kLocale + TestDatabase::connectText()); });
        if (c.outcome == Outcome::CompactionRefused) {
            // Damage that the compaction itself cannot read past leaves no copy to check: it is
            // refused as damage, and nothing stands at the destination.
            EXPECT_EQ(refusal, jet::errors::kDatabaseDamaged);
            EXPECT_FALSE(QFile::exists(backup));
            EXPECT_TRUE(damage::wholeCheckOfAPlainCopy(source).startsWith(QLatin1String("VACUUM INTO: ")));
            continue;
        }
        ASSERT_EQ(refusal, 0) << "the compaction copies the damage as it is";
        EXPECT_EQ(jet::examineDatabaseFile(backup, TestDatabase::connectText(), jet::Connection::Check::Compacted), expected);
        EXPECT_EQ(jet::examineDatabaseFile(backup, TestDatabase::connectText(), jet::Connection::Check::Whole), expected)
            << "the whole check agrees";
        const QString plainCopy = damage::wholeCheckOfAPlainCopy(source);
        if (c.outcome == Outcome::Sound) EXPECT_EQ(plainCopy, QStringLiteral("ok"));
        else EXPECT_NE(plainCopy, QStringLiteral("ok")) << "a plain VACUUM INTO carries the damage too";
    }
}

// The database in its place is checked as its compacted copy is, besides SQLite's quick check:
// two entries out of their order in an index of the Turkish order, which a compaction sorts afresh,
// pass the copy's check and the quick check, and only the database itself shows them.
TEST(JetCheckInPlace, FindsEntriesOutOfTheirOrderInEveryIndexUnderItsOwnOrderAndAnIndexThatDisagreesWithItsRows)
{
    TestDatabase db;
    damage::fillForPageDamage(db.connection());
    db.close();
    const QString source = QDir(db.folder()).filePath(QStringLiteral("Kaynak.vtb"));
    const QString copy = QDir(db.folder()).filePath(QStringLiteral("Qlm.ydk"));
    const QString connect = TestDatabase::connectText();
    // The returned function keeps only the pointer, so the name has to outlive the cases, as a
    // string literal does.
    const auto swapped = [](const char* index) { return [index](const QString& file) { damage::swapNeighbouringCells(file, QString::fromUtf8(index)); }; };
    const Soundness sound = Soundness::Sound;
    const Soundness damaged = Soundness::Damaged;
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        Soundness inPlace;
        Soundness copy;  // what the check of the compacted copy finds
    } cases[] = {
        {"no damage", [](const QString&) {}, sound, sound},
        {"two neighbouring cells swapped in the Turkish-ordered unique index of the supplier names", swapped("SaticiFirmaAdiDizini"), damaged,
         sound},
        {"two neighbouring cells swapped in the Turkish-ordered index of the product names", swapped("UrunAdiDizini"), damaged, sound},
        {"two neighbouring cells swapped in an index of the entries in the order of the bytes", swapped("GirisDepoDizini"), damaged, damaged},
        {"two bytes of an entry of the product names' index",
         [](const QString& file) { damage::changeText(file, QStringLiteral("UrunAdiDizini"), "VİDA 3"); }, damaged, damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(source);
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(db.path(), source));
        c.damage(source);

        EXPECT_EQ(jet::examineDatabaseFile(source, connect, jet::Connection::Check::InPlace), c.inPlace);

        EXPECT_EQ(jet::examineDatabaseFile(source, connect, jet::Connection::Check::Quick), sound) << "the quick check sees none of it";
        jet::compactDatabase(source, copy, kLocale + connect, kLocale + connect);
        // The swapped Turkish indexes come out sound, sorted afresh. Sorting does not help the
        // entry whose text was changed, as it still disagrees with its row, and the swap in the
        // byte-ordered index is carried over.
        EXPECT_EQ(jet::examineDatabaseFile(copy, connect, jet::Connection::Check::Compacted), c.copy);
    }
}

// Another program writes the database while it is checked in its place: a row written between the
// read of a table and the read of one of its indexes is not taken for damage.
TEST(JetCheckInPlace, AWriteOfAnotherProgramWhileTheCheckReadsIsNotTakenForDamage)
{
    TestDatabase db;
    damage::fillForPageDamage(db.connection());
    db.close();
    // Both are shared by the two threads, hence atomic: checking tells the writer when to stop,
    // written tells the test how much it wrote.
    std::atomic<bool> checking = true;
    std::atomic<int> written = 0;
    std::thread otherProgram([&] {
        const auto other = db.openAnother();
        while (checking) {
            other->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                          "IslemTarihi, GirisMiktari) VALUES (0, 2, 1, 1, 1, #3/1/2024#, '2,5')"));
            ++written;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // One check could miss the moment between the reading of a table and of its index, so twenty
    // are made and each false alarm is counted.
    int damaged = 0;
    for (int i = 0; i < 20; ++i)
        damaged += jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), jet::Connection::Check::InPlace) == Soundness::Damaged;
    // Has to come before join, or the writer would never leave its loop and join would wait
    // forever.
    checking = false;
    otherProgram.join();

    EXPECT_EQ(damaged, 0);
    // More than 20 writes for 20 checks, so more than one a check on average; written is read
    // after join and no longer changes.
    EXPECT_GT(written, 20) << "the other program wrote while the checks ran";
}

}  // namespace
