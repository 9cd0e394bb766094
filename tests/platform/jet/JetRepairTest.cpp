// Rebuilding a damaged database from its rows: only where every row still reads whole, and then
// with every row, key counter, saved query, relation and the password as they were.
#include "resources/schema/NamedKeys.h"
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/FileDamage.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Damages a filled database in known ways and checks when a new file may be built from its rows,
// and what that file must contain. The fixture fills the database, closes it and records its rows;
// a test then changes bytes or pages on disk, calls the rebuild and compares the new file with
// that record. Later tests follow the key counters, which are taken from the damaged file, from
// earlier copies, from the largest keys and from numbers that other tables still name. Because
// damage is done to the file itself, the sound bytes are written back between cases that must not
// add up.
struct PageDamage {
    const char* what;
    // Takes the path of the file and damages it in place.
    std::function<void(const QString&)> make;
    bool quickCheckFinds;  // SQLite's quick check of the damaged file
    // Decides the outcome expected of the rebuild: success where true, kDatabaseDamaged and no new
    // file where false.
    bool rowsWhole;
};

// Needs a tree with at least one leaf. A small SQLite tree is a single page that is root and leaf
// at once, so for the counters and the properties this is the page that holds them.
qint64 firstLeaf(const QString& file, const QString& tree)
{
    return damage::pagesOf(file, tree, QStringLiteral("leaf")).at(0);
}

// The page-level damage kinds, on a file filled by damage::fillForPageDamage.
std::vector<PageDamage> pageDamages()
{
    const QString products = QStringLiteral("UrunBilgileriTablosu");
    const QString entries = QStringLiteral("GirisIslemleriTablosu");
    const QString byWarehouse = QStringLiteral("GirisDepoDizini");
    // Page numbers are looked up when the damage is made, in the file it is made on. The fill must
    // give the entries at least four leaves for this position to exist, and the index at least two
    // for the next one.
    const auto liveEntryLeaf = [entries](const QString& file) { return damage::pagesOf(file, entries, QStringLiteral("leaf")).at(3); };
    const auto indexLeaf = [byWarehouse](const QString& file) { return damage::pagesOf(file, byWarehouse, QStringLiteral("leaf")).at(1); };
    // What decides the last flag is whether the lost bytes are needed. Overflow pages carry parts
    // of product rows and the properties page carries the password, so these cannot be rebuilt;
    // indexes, the free list, divider keys and counters can be made again. The quick check misses
    // the swapped index cells because it does not compare an index with its table. The lambdas
    // capture by copy, since they outlive the local names they use.
    return {
        {"an overflow page's next-page pointer past the end of the file",
         [=](const QString& file) { damage::pointOverflowAt(file, products, damage::pageCount(file) + 5); }, true, false},
        {"an overflow page's next-page pointer into a live leaf of the entries",
         [=](const QString& file) { damage::pointOverflowAt(file, products, liveEntryLeaf(file)); }, true, false},
        {"an overflow page's next-page pointer into a page that only the free list holds",
         [=](const QString& file) { damage::pointLastOverflowAt(file, products, damage::freeListLeaves(file).first()); }, true, false},
        {"a leaf of the free list pointing at a live leaf of the entries",
         [=](const QString& file) { damage::pointFreeListLeafAt(file, liveEntryLeaf(file)); }, true, true},
        {"the count of free pages raised by 3", [](const QString& file) { damage::raiseFreeListCount(file, 3); }, true, true},
        {"a divider key of the entries' interior page changed", [=](const QString& file) { damage::lowerDividerKey(file, entries, 60); },
         true, true},
        {"a page of an index of the entries overwritten with garbage", [=](const QString& file) { damage::garblePage(file, indexLeaf(file)); },
         true, true},
        {"a leaf of an index of the entries zeroed", [=](const QString& file) { damage::zeroPage(file, indexLeaf(file)); }, true, true},
        {"two neighbouring cells swapped in a leaf of an index of the entries",
         [=](const QString& file) { damage::swapNeighbouringCells(file, byWarehouse); }, false, true},
        {"the page of the unique index of the layer's properties zeroed",
         [](const QString& file) { damage::zeroPage(file, firstLeaf(file, QStringLiteral("sqlite_autoindex_jet_properties_1"))); }, true, true},
        {"the page of the key counters zeroed",
         [](const QString& file) { damage::zeroPage(file, firstLeaf(file, QStringLiteral("sqlite_sequence"))); }, true, true},
        {"the page of the layer's properties zeroed, the password with them",
         [](const QString& file) { damage::zeroPage(file, firstLeaf(file, QStringLiteral("jet_properties"))); }, true, false},
        {"two neighbouring cells swapped in the Turkish-ordered unique index of the supplier names",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("SaticiFirmaAdiDizini")); }, false, true},
        {"two neighbouring cells swapped in the Turkish-ordered index of the product names",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("UrunAdiDizini")); }, false, true},
    };
}

// Holds a closed, filled database together with what a rebuild is measured against: its rows, the
// path for the new file and one sound earlier copy.
class JetRepair : public ::testing::Test {
protected:
    void SetUp() override
    {
        damage::fillForPageDamage(db.connection());
        // The file is closed before it is read, copied and changed as bytes, so that the tests
        // work on what is really on disk.
        db.close();
        rows = damage::rowsOf(db.path());
        // The new file goes beside the database, which lets the tests list one folder to see
        // exactly what a rebuild left there.
        rebuilt = QDir(db.folder()).filePath(QStringLiteral("Qlm.vtb.yeni"));
        soundCopy = earlierCopy(QStringLiteral("Qlm.ydk"), kEntryCounter, true);
    }

    // A copy of the sound file kept elsewhere, as a backup is, its entries' counter set to the given
    // number; a damaged one fails the whole check.
    QString earlierCopy(const QString& name, qint64 entryCounter, bool sound)
    {
        const QString path = QDir(earlier.path()).filePath(name);
        // QFile::copy does not overwrite, so a name can be used once in a test unless the older
        // file is removed first.
        EXPECT_TRUE(QFile::copy(db.path(), path));
        damage::setKeyCounter(path, QStringLiteral("GirisIslemleriTablosu"), entryCounter);
        // The text is changed in an index and not in the counters, so the counter of a damaged
        // copy still reads. Only the check of the whole copy can keep its number out.
        if (!sound) damage::changeText(path, QStringLiteral("DepoAdiDizini"), "MERKEZ DEPO");
        return path;
    }

    // The entries' counter of the filled file, above its largest key, 1499.
    static constexpr qint64 kEntryCounter = 1500;

    TestDatabase db;
    // A folder apart from the database's, so that earlier copies do not show up in the folder
    // listings.
    QTemporaryDir earlier;
    // The rows of the sound file, taken before any damage; rebuilt files are compared with them.
    QStringList rows;
    QString rebuilt;
    QString soundCopy;
};

TEST_F(JetRepair, RebuildsADamagedFileFromItsRowsOnlyWhereEveryRowReadsWhole)
{
    const QByteArray sound = damage::contentOf(db.path());
    for (const PageDamage& kind : pageDamages()) {
        SCOPED_TRACE(kind.what);
        // Each kind starts again from the sound bytes, otherwise the damages would pile up and a
        // later result could come from an earlier kind.
        damage::writeContent(db.path(), sound);
        kind.make(db.path());
        const QByteArray damaged = damage::contentOf(db.path());
        EXPECT_EQ(jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), jet::Connection::Check::Quick) == jet::Soundness::Damaged,
                  kind.quickCheckFinds);

        // errorOf gives 0 when nothing was thrown, which is what the success branch asks for.
        const int error = errorOf([&] { jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText(), {soundCopy}); });

        EXPECT_EQ(damage::contentOf(db.path()), damaged) << "the damaged file is only read";
        if (!kind.rowsWhole) {
            EXPECT_EQ(error, jet::errors::kDatabaseDamaged);
            // The listing must hold the database alone, so a half-written new file or a journal
            // left behind would fail here too.
            EXPECT_EQ(QDir(db.folder()).entryList(QDir::Files), QStringList{QStringLiteral("Qlm.vtb")}) << "nothing is written";
            continue;
        }
        ASSERT_EQ(error, 0);
        EXPECT_TRUE(damage::rowsOf(rebuilt) == rows) << "every row, with its key";
        // The new file has to pass both deeper checks, as the quick one would miss an index out of
        // order.
        for (const auto check : {jet::Connection::Check::Whole, jet::Connection::Check::Compacted})
            EXPECT_EQ(jet::examineDatabaseFile(rebuilt, TestDatabase::connectText(), check), jet::Soundness::Sound);
        EXPECT_EQ(QDir(db.folder()).entryList(QDir::Files), (QStringList{QStringLiteral("Qlm.vtb"), QStringLiteral("Qlm.vtb.yeni")}));
        // Removed so that the next kind starts without it; a leftover would break the listing
        // expected after a refused rebuild.
        QFile::remove(rebuilt);
    }
}

TEST_F(JetRepair, TheRebuiltFileKeepsItsKeyCountersSavedQueriesRelationsAndPassword)
{
    // The damage is limited to an index, so the rows are whole and the rebuild is expected to
    // succeed.
    damage::zeroPage(db.path(), damage::pagesOf(db.path(), QStringLiteral("GirisDepoDizini"), QStringLiteral("leaf")).at(1));
    jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText());

    jet::OpenOptions wrong;
    wrong.connect = QStringLiteral(";Pwd=yanlis");
    // The password must have come along: a wrong one is refused before the right one is tried.
    EXPECT_EQ(errorOf([&] { jet::Connection::open(rebuilt, wrong); }), jet::errors::kNotValidPassword);
    jet::OpenOptions options;
    options.connect = TestDatabase::connectText();
    const auto copy = jet::Connection::open(rebuilt, options);
    EXPECT_EQ(copy->relationCount(), 6);
    EXPECT_EQ(copy->queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 5);
    // Counting the relations is not enough, so one is put to work: warehouses that entries refer
    // to cannot be deleted.
    EXPECT_EQ(errorOf([&] { copy->execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu")); }), jet::errors::kRelatedRecordsExist);
    copy->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                 "VALUES (1, 1, 1, #1/2/2024#, '5')"));
    // The largest entry key is 1499 but the counter stood at 1500, so the next number is 1501. A
    // counter taken from the rows alone would have given 1500.
    EXPECT_EQ(copy->lastInsertedKey(), 1501) << "the number of the deleted last entry is not handed out again";
    // This asks by warehouse, the order of the index whose leaf was zeroed. The row inserted above
    // went to warehouse 1, so the 750 are rows carried over from the damaged file.
    EXPECT_EQ(copy->openRecordset(QStringLiteral("SELECT Count(*) AS Sayi FROM GirisIslemleriTablosu WHERE DepoNo = 2"))
                  .field(QStringLiteral("Sayi"))
                  .toInteger(),
              750) << "the index is made afresh from the rows";
}

// From the first read of a rebuild to the end of the hold, no other program writes the file: a
// connection of this layer does not open, and a program under SQLite's own locks neither begins a
// write nor reads. The rebuild reads the file as the last committed write left it: a write cut
// short is rolled back before the hold is taken, since a read under the hold's lock, which is a
// writer's, would take the journal beside it for a write under way.
TEST_F(JetRepair, AHeldFileIsRebuiltWithNoOtherWriterFromItsFirstReadToTheEndOfTheHold)
{
    // The index is damaged before the interrupted write is left behind, so the damage belongs to
    // the state that the rollback returns to.
    damage::zeroPage(db.path(), damage::pagesOf(db.path(), QStringLiteral("GirisDepoDizini"), QStringLiteral("leaf")).at(1));
    damage::leaveHotJournal(db.path());
    // Tries both kinds of outsider, a connection of this layer and plain SQLite. It is called
    // before and after the rebuild, because the rebuild must not let go of the hold when it
    // finishes.
    const auto othersAreOut = [this] {
        EXPECT_EQ(errorOf([this] { db.openAnother(); }), jet::errors::kExclusivelyLocked);
        sqlite3* program = nullptr;
        // Opening succeeds even on a locked file, since SQLite takes its locks with the first
        // statement. No busy timeout is set, so the two statements below fail at once instead of
        // waiting.
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &program, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(program, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY) << "no write begins";
        EXPECT_EQ(sqlite3_exec(program, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_BUSY) << "nor a read";
        sqlite3_close_v2(program);
    };
    // The hold lasts as long as this pointer, to the end of the test, and so covers the rebuild
    // and both checks.
    const std::unique_ptr<jet::FileHold> held = jet::FileHold::take(db.path());
    EXPECT_FALSE(QFile::exists(db.path() + QStringLiteral("-journal"))) << "the write cut short is rolled back first";
    othersAreOut();

    // The rebuild is given the hold and not the path, so it works under the lock already taken.
    jet::rebuildDatabase(*held, rebuilt, TestDatabase::connectText());

    othersAreOut();
    EXPECT_TRUE(damage::rowsOf(rebuilt) == rows) << "every row as the last committed write left it";
}

TEST_F(JetRepair, CountersThatNoLongerReadAreMadeNoLowerThanTheLargestKeyAndTheFirstSoundEarlierCopys)
{
    // Its counter, 1700, is above the sound one on purpose: if this copy were used, the next entry
    // would be 1701 instead of 1501.
    const QString damagedNewer = earlierCopy(QStringLiteral("Qlm-2026-03-02.ydk"), 1700, false);
    const QString lower = earlierCopy(QStringLiteral("Qlm-2026-03-01.ydk"), 1400, true);
    const QString missing = QDir(earlier.path()).filePath(QStringLiteral("yok.ydk"));
    // The counter becomes the larger of the largest key and the first sound copy's counter. With
    // 1499 and no copy the next entry is 1500; with a copy at 1500 it is 1501; with one at 1400
    // the largest key wins and it is 1500 again.
    const struct {
        const char* what;
        QStringList copies;  // newest first
        qint64 nextEntry;
    } cases[] = {
        {"no earlier copy: the largest key alone", {}, 1500},
        {"a sound copy holding the counter", {soundCopy}, kEntryCounter + 1},
        {"a damaged newer copy is passed over for the sound one before it", {damagedNewer, soundCopy}, kEntryCounter + 1},
        {"a missing copy is passed over", {missing, soundCopy}, kEntryCounter + 1},
        {"a copy whose counter lies below the largest key", {lower}, 1500},
    };
    // Zeroed once for all the cases, which is enough because the rebuild only reads the file; the
    // comparison inside the loop confirms that.
    damage::zeroPage(db.path(), firstLeaf(db.path(), QStringLiteral("sqlite_sequence")));
    const QByteArray damaged = damage::contentOf(db.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);

        jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText(), c.copies);

        EXPECT_EQ(damage::contentOf(db.path()), damaged);
        {
            jet::OpenOptions options;
            options.connect = TestDatabase::connectText();
            const auto copy = jet::Connection::open(rebuilt, options);
            copy->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                         "VALUES (1, 1, 1, #1/2/2024#, '5')"));
            EXPECT_EQ(copy->lastInsertedKey(), c.nextEntry);
            copy->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YAN DEPO')"));
            // The filled file has two warehouses, so the next is 3 in every case, whatever the
            // copies say about the entries.
            EXPECT_EQ(copy->lastInsertedKey(), 3) << "a table whose counter is its largest key";
        }
        // The new file must be gone before the next case builds at the same path. The block above
        // closes the connection first, as an open file cannot be removed on Windows.
        ASSERT_TRUE(QFile::remove(rebuilt));
    }
}

// Since the earlier copy was made, rows were deleted whose numbers other rows still name: the last
// exit by a full return, its return row kept; the last entry, named by a transfer's exit; the last
// warehouse, named by a critical level. Where the counters no longer read, no number still named
// is handed out again.
TEST_F(JetRepair, CountersThatNoLongerReadAreMadeNoLowerThanAnyNumberAnotherTableStillNames)
{
    damage::deleteRowsStillNamed(*db.openAnother());
    damage::zeroPage(db.path(), firstLeaf(db.path(), QStringLiteral("sqlite_sequence")));
    // The sound copy was made in SetUp, before these rows existed, so its counters are too low to
    // help. Both cases must therefore reach the same numbers through the fields that name the
    // rows.
    const struct {
        const char* what;
        QStringList copies;
    } cases[] = {
        {"no earlier copy", {}},
        {"an earlier copy made before the rows were added", {soundCopy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);

        // The last argument lists, for a table, the fields elsewhere that hold its keys, in the
        // form "Table.Field". The numbers found in them count along with the table's own largest
        // key.
        jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText(), c.copies, AnahtarNumarasıTutanAlanlar());

        {
            jet::OpenOptions options;
            options.connect = TestDatabase::connectText();
            const auto copy = jet::Connection::open(rebuilt, options);
            copy->execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, IslemTarihi, CikisMiktari) "
                                         "VALUES (1, 1, 0, #3/4/2024#, '1')"));
            EXPECT_EQ(copy->lastInsertedKey(), 3) << "above the exit the return names";
            copy->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                         "VALUES (1, 1, 1, #3/4/2024#, '1')"));
            // The deleted entry was 1502 and an exit still names it. The copy's counter of 1500
            // alone would lead to 1501, and the number after that would be the one still named.
            EXPECT_EQ(copy->lastInsertedKey(), 1503) << "above the entry the exit names";
            copy->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('K', 'KÖŞE DEPO')"));
            EXPECT_EQ(copy->lastInsertedKey(), 4) << "above the warehouse the critical level names";
        }
        ASSERT_TRUE(QFile::remove(rebuilt));
    }

    // A table or a field that the file lacks names nothing.
    jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText(), {},
                         {{QStringLiteral("YokTablosu"), {QStringLiteral("IadeBilgileriTablosu.IslemNo")}},
                          {QStringLiteral("CikisIslemleriTablosu"), {QStringLiteral("YokTablosu.IslemNo"), QStringLiteral("IadeBilgileriTablosu.YokAlan")}}});
    // The list above names a missing key table, a missing naming table and a missing field. The
    // rebuild passes over them and still writes its file.
    EXPECT_TRUE(QFile::exists(rebuilt));
}

// A backup made before the newest rows takes the damaged file's place: it hands out no number that
// the damaged file handed out, whether the damaged file's counters still read or not, where they
// no longer read by the largest keys and the numbers other tables still name there.
TEST_F(JetRepair, TheFileThatTakesADamagedOnesPlaceHandsOutNoNumberItHandedOutEvenWhereItsCountersNoLongerRead)
{
    damage::deleteRowsStillNamed(*db.openAnother());
    // The backup, from before the last 501 entries, the exits and returns, the critical level and
    // the third warehouse.
    const QString backup = QDir(earlier.path()).filePath(QStringLiteral("Qlm.ydk"));
    // SetUp has already put a copy under this name, and QFile::copy would refuse to replace it.
    QFile::remove(backup);
    ASSERT_TRUE(QFile::copy(db.path(), backup));
    {
        // Plain SQLite is used because the counters have to be set back by hand. The third
        // warehouse's row is already deleted, so for that table only the counter changes, back to
        // 2.
        sqlite3* older = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(backup).constData(), &older, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(older,
                               "DELETE FROM IadeBilgileriTablosu; DELETE FROM CikisIslemleriTablosu; DELETE FROM KritikStokBilgileriTablosu; "
                               "DELETE FROM GirisIslemleriTablosu WHERE IslemNo > 1000; "
                               "UPDATE sqlite_sequence SET seq = 1000 WHERE name = 'GirisIslemleriTablosu'; "
                               "UPDATE sqlite_sequence SET seq = 0 WHERE name IN ('CikisIslemleriTablosu', 'IadeBilgileriTablosu'); "
                               "UPDATE sqlite_sequence SET seq = 2 WHERE name = 'DepoBilgileriTablosu'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close_v2(older);
    }
    const QString copy = QDir(earlier.path()).filePath(QStringLiteral("Qlm.vtb.yeni"));
    // The order matters: the counters are zeroed in the second round and not restored, so the case
    // in which they read has to come first.
    const struct {
        const char* what;
        bool countersZeroed;
    } cases[] = {
        {"the counters read", false},
        {"the page of the counters zeroed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.countersZeroed) damage::zeroPage(db.path(), firstLeaf(db.path(), QStringLiteral("sqlite_sequence")));
        // Each round starts from a fresh copy, since the counters carried over and the rows
        // inserted below change it. In the first round there is nothing to remove, which does no
        // harm.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(backup, copy));
        {
            // The damaged file is read under a hold, so no other program can hand out a number
            // while its counters are carried to the copy.
            const std::unique_ptr<jet::FileHold> hold = jet::FileHold::take(db.path());
            jet::carryCounters(*hold, copy, AnahtarNumarasıTutanAlanlar());
        }

        jet::OpenOptions options;
        options.connect = TestDatabase::connectText();
        const auto replaced = jet::Connection::open(copy, options);
        replaced->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                         "VALUES (1, 1, 1, #3/4/2024#, '1')"));
        // The backup's own counter is 1000, so without the carried number this entry would be
        // 1001, a key the damaged file has already used.
        EXPECT_EQ(replaced->lastInsertedKey(), 1503) << "above the entries the damaged file holds and the one its exit names";
        replaced->execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, IslemTarihi, CikisMiktari) "
                                         "VALUES (1, 1, 0, #3/4/2024#, '1')"));
        // The backup's counter for exits was set to 0, which would have given 1.
        EXPECT_EQ(replaced->lastInsertedKey(), 3) << "above the exit its return names";
        replaced->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('K', 'KÖŞE DEPO')"));
        // The backup's counter of 2 would have given 3, the number of the deleted warehouse.
        EXPECT_EQ(replaced->lastInsertedKey(), 4) << "above the warehouse its critical level names";
    }
}

// Here the pages read, but the content contradicts itself. An index that cannot be read is simply
// made again, while one that reads and disagrees with its table leaves no way to tell which of the
// two is right, so the rebuild refuses.
TEST_F(JetRepair, RowsThatBreakTheirTableOrDisagreeWithAnIndexThatReadsAreNotWhole)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a warehouse name changed in its row where its index still reads",
         [](const QString& file) { damage::changeText(file, QStringLiteral("DepoBilgileriTablosu"), "MERKEZ DEPO"); }},
        {"two equal keys in a unique index",
         [](const QString& file) {
             // The added row is one that the unique index would have refused, so the table now
             // holds two rows that cannot both go into a new file with that index.
             damage::breakUniqueIndex(file, QStringLiteral("DepoAdiDizini"),
                                      QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('A2', 'Arka Depo')"));
         }},
        {"a Null where the field may hold none",
         [](const QString& file) {
             // The rows stay as they are and the declaration is tightened to NOT NULL, which puts
             // the Nulls already stored there in breach of it.
             damage::editSchema(file, QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoYeri TEXT(255) COLLATE"),
                                QStringLiteral("DepoYeri TEXT(255) NOT NULL COLLATE"));
         }},
    };
    const QByteArray sound = damage::contentOf(db.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // As with the page damages, each case begins from the sound bytes, so that the refusal
        // comes from this case alone.
        damage::writeContent(db.path(), sound);
        c.make(db.path());

        EXPECT_EQ(errorOf([&] { jet::rebuildDatabase(db.path(), rebuilt, TestDatabase::connectText()); }), jet::errors::kDatabaseDamaged);

        // The refusal must also leave no new file behind that could be taken for a finished
        // rebuild.
        EXPECT_FALSE(QFile::exists(rebuilt));
    }
}

}  // namespace
