// Page-level damage of the database file, met by the first start of a day or by a list while the
// program runs: where every row still reads whole the file is rebuilt from them in its place and
// no row is lost; only where rows do not read is the backup offered, and then the user is told
// what it loses. The damaged file is kept aside in either case, no backup ever holds rows that
// the database did not have, and a repair killed at any step leaves a database in its place.
#include "app/frame/YedekSecimi.h"
#include "app/shared/HataMesaji.h"
#include "tests/app/BeklemeGorunce.h"
#include "tests/app/HasarMetinleri.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/FileDamage.h"
#include "tests/support/WhileAsked.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <thread>
#include <utility>

namespace {

using controls::Answer;
using controls::Icon;
using damage::contentOf;
using damage::rowsOf;

const QString kEntries = QStringLiteral("GirisIslemleriTablosu");
const QString kProducts = QStringLiteral("UrunBilgileriTablosu");
const QString kByWarehouse = QStringLiteral("GirisDepoDizini");
const QString kFoundByTheRefresh =
    QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\nVeritabanınızın yedeği yenilenemedi; önceki yedek korundu.");

enum class Remedy { Repair, Backup };

struct PageDamage {
    const char* what;
    std::function<void(const QString&)> make;
    Remedy remedy;
    // A read that meets the damage while the program runs; empty where no read does.
    QString read;
    // The counters of the keys no longer read: a repair makes them no lower than the largest keys
    // and the backup's, an empty file here, so rows are compared without them.
    bool countersLost = false;
};

qint64 firstLeaf(const QString& file, const QString& tree)
{
    return damage::pagesOf(file, tree, QStringLiteral("leaf")).at(0);
}

void zeroTheLayersProperties(const QString& file)
{
    damage::zeroPage(file, firstLeaf(file, QStringLiteral("jet_properties")));
}

QStringList withoutCounters(QStringList rows)
{
    rows.removeIf([](const QString& row) { return row.startsWith(QLatin1String("sqlite_sequence|")); });
    return rows;
}

const QString kClosesAndLooksAgain = QStringLiteral("Program kapanacak. Veritabanınız, program yeniden başlatıldığında tekrar denetlenecek.");

std::vector<PageDamage> pageDamages()
{
    const auto liveEntryLeaf = [](const QString& file) { return damage::pagesOf(file, kEntries, QStringLiteral("leaf")).at(3); };
    const auto indexLeaf = [](const QString& file) { return damage::pagesOf(file, kByWarehouse, QStringLiteral("leaf")).at(1); };
    const QString notes = QStringLiteral("SELECT Aciklama FROM UrunBilgileriTablosu");
    const QString byWarehouse = QStringLiteral("SELECT IslemNo FROM GirisIslemleriTablosu WHERE DepoNo = 1");
    return {
        {"an overflow page's next-page pointer past the end of the file",
         [](const QString& file) { damage::pointOverflowAt(file, kProducts, damage::pageCount(file) + 5); }, Remedy::Backup, notes},
        {"an overflow page's next-page pointer into a live leaf of the entries",
         [=](const QString& file) { damage::pointOverflowAt(file, kProducts, liveEntryLeaf(file)); }, Remedy::Backup, QString()},
        {"an overflow page's next-page pointer into a page that only the free list holds",
         [](const QString& file) { damage::pointLastOverflowAt(file, kProducts, damage::freeListLeaves(file).first()); }, Remedy::Backup,
         QString()},
        {"a leaf of the free list pointing at a live leaf of the entries",
         [=](const QString& file) { damage::pointFreeListLeafAt(file, liveEntryLeaf(file)); }, Remedy::Repair, QString()},
        {"the count of free pages raised by 3", [](const QString& file) { damage::raiseFreeListCount(file, 3); }, Remedy::Repair, QString()},
        {"a divider key of the entries' interior page changed", [](const QString& file) { damage::lowerDividerKey(file, kEntries, 60); },
         Remedy::Repair, QString()},
        {"a page of an index of the entries overwritten with garbage", [=](const QString& file) { damage::garblePage(file, indexLeaf(file)); },
         Remedy::Repair, byWarehouse},
        {"a leaf of an index of the entries zeroed", [=](const QString& file) { damage::zeroPage(file, indexLeaf(file)); }, Remedy::Repair,
         byWarehouse},
        {"two neighbouring cells swapped in a leaf of an index of the entries",
         [](const QString& file) { damage::swapNeighbouringCells(file, kByWarehouse); }, Remedy::Repair, QString()},
        {"the page of the unique index of the layer's properties zeroed",
         [](const QString& file) { damage::zeroPage(file, firstLeaf(file, QStringLiteral("sqlite_autoindex_jet_properties_1"))); },
         Remedy::Repair, QString()},
        {"the page of the key counters zeroed", [](const QString& file) { damage::zeroPage(file, firstLeaf(file, QStringLiteral("sqlite_sequence"))); },
         Remedy::Repair, QString(), true},
        {"the page of the layer's properties zeroed, the password with them: the file does not open", zeroTheLayersProperties,
         Remedy::Backup, QString()},
        {"two neighbouring cells swapped in the Turkish-ordered unique index of the supplier names",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("SaticiFirmaAdiDizini")); }, Remedy::Repair, QString()},
        {"two neighbouring cells swapped in the Turkish-ordered index of the product names",
         [](const QString& file) { damage::swapNeighbouringCells(file, QStringLiteral("UrunAdiDizini")); }, Remedy::Repair, QString()},
    };
}

// Where the program is killed: thrown by the file system below and caught by no handler of the
// program.
struct Killed {};

// The real file system, but the program is killed before its given change of a file (counted from
// 1): neither that change nor any later one is made. Without hard links, a second name is refused
// and changes nothing.
class FilesKilledAt : public ForwardingFiles {
public:
    explicit FilesKilledAt(int change, bool hardLinks = true) : killedAt_(change), hardLinks_(hardLinks) {}

    bool copyFile(const QString& source, const QString& target) override { return change() && next().copyFile(source, target); }
    bool moveFile(const QString& source, const QString& target) override { return change() && next().moveFile(source, target); }
    bool linkFile(const QString& existing, const QString& newName) override
    {
        return hardLinks_ && change() && next().linkFile(existing, newName);
    }
    bool createFolder(const QString& path) override { return change() && next().createFolder(path); }
    bool removeFile(const QString& path) override { return change() && next().removeFile(path); }

private:
    bool change()
    {
        if (++changes_ >= killedAt_) throw Killed{};
        return true;
    }

    int killedAt_;
    bool hardLinks_;
    int changes_ = 0;
};

// The moment the start has read when the database was last written: a write by another program
// before it would make the file one written today, which the start does not look at.
class DateOfTheDatabaseRead : public ForwardingFiles {
public:
    explicit DateOfTheDatabaseRead(QString database) : database_(std::move(database)) {}

    std::optional<QDateTime> lastWriteTime(const QString& path) const override
    {
        const auto written = next().lastWriteTime(path);
        if (path == database_) read = true;
        return written;
    }

    mutable std::atomic<bool> read{false};

private:
    QString database_;
};

// Another program that follows the layer's locks: over and over it opens the database, writes one
// entry and closes it, and notes the number of every entry whose write was committed, with the
// quantity that marks it. A write refused while the file is held is no entry. Given a moment to
// wait for, it writes from that moment on.
class AnotherProgramWriting {
public:
    explicit AnotherProgramWriting(const QString& database, const std::atomic<bool>* from = nullptr)
        : writer_([this, database, from] {
              while (from && !*from && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
              write(database);
          })
    {
    }
    ~AnotherProgramWriting() { stop(); }
    AnotherProgramWriting(const AnotherProgramWriting&) = delete;
    AnotherProgramWriting& operator=(const AnotherProgramWriting&) = delete;

    // Stops it; the entries committed, each number with its quantity.
    std::vector<std::pair<qint64, int>> stop()
    {
        stopping_ = true;
        if (writer_.joinable()) writer_.join();
        return committed_;
    }

private:
    void write(const QString& database)
    {
        for (int quantity = 1; !stopping_; ++quantity) {
            try {
                const auto connection = jet::Connection::open(database, TestDatabase::sharedOptions());
                connection->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, "
                                                   "GirisNedeni, IslemTarihi, GirisMiktari) VALUES (0, 1, 2, 1, 1, #1/2/2025#, '%1')")
                                        .arg(quantity));
                committed_.emplace_back(connection->lastInsertedKey(), quantity);
            } catch (const jet::Error&) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    std::atomic<bool> stopping_{false};
    std::vector<std::pair<qint64, int>> committed_;
    std::thread writer_;  // started once the rest is made
};

// Two programs that take none of the layer's locks, only SQLite's own, as the sqlite3 shell or a
// report tool does: one reads the entries for a moment over and over; the other, from the moment
// it first finds the file held (a write before it would make the file one written today, which the
// start does not look at), writes an entry over and over, waiting a little for the file when it is
// busy, and notes the number of every entry whose write was committed, with the quantity that
// marks it.
class PlainProgramsWritingAndReading {
public:
    // The reader reads for the given time at a time, from the given moment on where one is given.
    explicit PlainProgramsWritingAndReading(const QString& database, std::chrono::milliseconds readFor = std::chrono::milliseconds(8),
                                            const std::atomic<bool>* from = nullptr)
        : path_(QFile::encodeName(database)), readFor_(readFor), from_(from), writer_([this] { write(); }), reader_([this] { read(); })
    {
    }
    ~PlainProgramsWritingAndReading() { stop(); }
    PlainProgramsWritingAndReading(const PlainProgramsWritingAndReading&) = delete;
    PlainProgramsWritingAndReading& operator=(const PlainProgramsWritingAndReading&) = delete;

    // Stops both; the entries committed, each number with its quantity, and the reads made.
    std::vector<std::pair<qint64, int>> stop()
    {
        stopping_ = true;
        if (writer_.joinable()) writer_.join();
        if (reader_.joinable()) reader_.join();
        return committed_;
    }
    int reads() const { return reads_; }

private:
    void write()
    {
        while (!stopping_ && run("SELECT count(*) FROM sqlite_schema", 0) != SQLITE_BUSY)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (int quantity = 1; !stopping_; ++quantity) {
            const QByteArray insert = QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, "
                                                     "GirisNedeni, IslemTarihi, GirisMiktari) VALUES (0, 1, 2, 1, 1, '2025-01-02', %1)")
                                          .arg(quantity)
                                          .toUtf8();
            qint64 number = 0;
            if (run(insert.constData(), 100, &number) == SQLITE_OK) committed_.emplace_back(number, quantity);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void read()
    {
        while (from_ && !*from_ && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (!stopping_) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path_.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* entries = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT IslemNo FROM GirisIslemleriTablosu", -1, &entries, nullptr) == SQLITE_OK &&
                sqlite3_step(entries) == SQLITE_ROW) {
                ++reads_;
                std::this_thread::sleep_for(readFor_);
            }
            sqlite3_finalize(entries);
            sqlite3_close_v2(db);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A busy file is tried again every millisecond, for as many as given.
    static int waitAMillisecond(void* attempts, int made)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return made < *static_cast<int*>(attempts);
    }

    // One statement through a connection of its own, as a program run for it; the key it gave.
    int run(const char* statement, int attempts, qint64* key = nullptr) const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path_.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_handler(db, waitAMillisecond, &attempts);
        const int rc = sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
        if (key) *key = sqlite3_last_insert_rowid(db);
        sqlite3_close_v2(db);
        return rc;
    }

    QByteArray path_;
    std::chrono::milliseconds readFor_;
    const std::atomic<bool>* from_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> reads_{0};
    std::vector<std::pair<qint64, int>> committed_;
    std::thread writer_;  // both started once the rest is made
    std::thread reader_;
};

// Another program keeps a file under the name that the offer of the backup gives, the moment the
// offer is asked; the boxes are answered by the script installed before it.
class NameTakenWhileAsked : public controls::MessageBoxService {
public:
    explicit NameTakenWhileAsked(QString folder) : folder_(std::move(folder)), script_(controls::installMessageBoxService(this)) {}
    ~NameTakenWhileAsked() override { controls::installMessageBoxService(script_); }
    NameTakenWhileAsked(const NameTakenWhileAsked&) = delete;
    NameTakenWhileAsked& operator=(const NameTakenWhileAsked&) = delete;

    controls::Answer show(const controls::MessageBoxRequest& request) override
    {
        const QRegularExpressionMatch offer = hasar::kYedekSorusu.match(request.text);
        if (offer.hasMatch()) {
            taken = offer.captured(2);
            damage::writeContent(folder_ + taken, kKeptElsewhere);
        }
        return script_->show(request);
    }

    static inline const QByteArray kKeptElsewhere = "kept by another program";
    QString taken;

private:
    QString folder_;
    controls::MessageBoxService* script_;
};

class PageDamageMet : public StartupTest {
protected:
    // A database with long texts and free pages, last written at the given time, and a backup of
    // the delivered, empty file made two days before yesterday, also kept under its day; then the
    // damage.
    void placeDamaged(const PageDamage& kind, const QDateTime& written)
    {
        emptyFolders();
        placeDatabase(written);
        damage::fillForPageDamage(*jet::Connection::open(database(), TestDatabase::sharedOptions()));
        rows = rowsOf(database());
        placeBackup(backupMade());
        place(backup(), backupFolder() + QStringLiteral("Qlm-2020-01-01.ydk"), backupMade());
        backupRows = rowsOf(backup());
        backupBefore = contentOf(backup());
        kind.make(database());
        setWritten(database(), written);
        damaged = contentOf(database());
        countersLost = kind.countersLost;
    }

    // Whether the file holds the rows the database had; without the counters of the keys where
    // those were lost.
    bool holdsTheRows(const QString& file) const
    {
        return countersLost ? withoutCounters(rowsOf(file)) == withoutCounters(rows) : rowsOf(file) == rows;
    }

    static QDateTime backupMade() { return yesterday().addDays(-2); }

    // The damaged file kept aside under the name given, whole.
    void expectKeptAside(const QString& name) const
    {
        EXPECT_EQ(contentOf(programFolder() + name), damaged) << name.toStdString();
    }

    // A backup holds the rows the database had when it was made, never others.
    void expectNoBackupHoldsOtherRows() const
    {
        for (const QString& name : QDir(backupFolder()).entryList({QStringLiteral("*.ydk")}, QDir::Files)) {
            const QString file = backupFolder() + name;
            EXPECT_TRUE(holdsTheRows(file) || rowsOf(file) == backupRows) << name.toStdString();
        }
    }

    // Whether the damaged file is kept aside, whole, under a name of its own.
    bool keptAsideWhole() const
    {
        const QStringList kept = QDir(programFolder()).entryList({QStringLiteral("Qlm-hasarli-*.vtb")}, QDir::Files);
        return std::any_of(kept.begin(), kept.end(), [this](const QString& name) { return contentOf(programFolder() + name) == damaged; });
    }

    bool marked() const { return QFile::exists(database() + QStringLiteral(".hasarli")); }

    // A damaged backup is set aside once, whole, and never kept as the backup or an older one.
    void expectOnlySetAside(const QByteArray& damagedBackup) const
    {
        QStringList backups = ÖncekiYedekler(backup());
        backups.append(backup());
        for (const QString& kept : backups) EXPECT_NE(contentOf(kept), damagedBackup) << kept.toStdString() << " is no damaged backup";
        const QStringList setAside = QDir(backupFolder()).entryList({QStringLiteral("Qlm-hasarli-*.ydk")}, QDir::Files);
        ASSERT_EQ(setAside.size(), 1) << setAside.join(u'|').toStdString();
        EXPECT_EQ(contentOf(backupFolder() + setAside[0]), damagedBackup);
    }

    // Whether the file holds the backup's rows, with the counters of the keys that the database
    // had: no number that the damaged file handed out is handed out again.
    bool holdsTheBackupsRows(const QString& file) const
    {
        const QStringList now = rowsOf(file);
        const auto counters = [](QStringList all) {
            all.removeIf([](const QString& row) { return !row.startsWith(QLatin1String("sqlite_sequence|")); });
            return all;
        };
        return withoutCounters(now) == withoutCounters(backupRows) && counters(now) == counters(rows);
    }

    QStringList rows;
    QStringList backupRows;
    QByteArray backupBefore;
    QByteArray damaged;
    bool countersLost = false;
};

TEST_F(PageDamageMet, TheFirstStartOfADayRepairsWhatLeavesEveryRowWholeAndOffersTheBackupOnlyWhereRowsAreLost)
{
    for (const PageDamage& kind : pageDamages()) {
        SCOPED_TRACE(kind.what);
        placeDamaged(kind, yesterday());
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);

        EXPECT_TRUE(startUpToTheDatabase(true));

        const QStringList shown = asked.texts();
        EXPECT_TRUE(Veritabanı) << "the start-up goes on to open the database";
        Veritabanı.reset();
        EXPECT_FALSE(marked());
        expectNoBackupHoldsOtherRows();
        if (kind.remedy == Remedy::Repair) {
            ASSERT_EQ(shown.size(), 1) << "one message: " << shown.join(u'|').toStdString();
            const QRegularExpressionMatch repaired = hasar::kOnarıldı.match(shown[0]);
            ASSERT_TRUE(repaired.hasMatch()) << shown[0].toStdString();
            EXPECT_FALSE(repaired.hasCaptured(2)) << "the start-up goes on";
            EXPECT_EQ(asked.asked()[0].icon, Icon::Information);
            expectKeptAside(repaired.captured(1));
            EXPECT_TRUE(holdsTheRows(database())) << "no row is lost";
            EXPECT_EQ(jet::examineDatabaseFile(database(), TestDatabase::connectText(), jet::Connection::Check::Whole), jet::Soundness::Sound);
            EXPECT_TRUE(holdsTheRows(backup())) << "the day's backup is made from the repaired file";
            EXPECT_EQ(contentOf(backupFolder() + QStringLiteral("Qlm-%1.ydk").arg(backupMade().date().toString(Qt::ISODate))), backupBefore)
                << "the backup before it is kept under its day";
            continue;
        }
        ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown[0], kFoundByTheRefresh);
        const QRegularExpressionMatch question = hasar::kYedekSorusu.match(shown[1]);
        ASSERT_TRUE(question.hasMatch()) << shown[1].toStdString();
        EXPECT_EQ(question.captured(1), backupMade().toString(QStringLiteral("dd.MM.yyyy HH:mm"))) << "the time the backup was made";
        EXPECT_EQ(shown[2], hasar::kenaraAlındı(question.captured(2))) << "kept under the name the question gave";
        expectKeptAside(question.captured(2));
        EXPECT_EQ(contentOf(backup()), backupBefore) << "the backup stays as it was, byte for byte";
        EXPECT_TRUE(holdsTheBackupsRows(database())) << "the backup is in the database's place";
    }
}

TEST_F(PageDamageMet, ARepairThatCannotBePutInPlaceSaysWhyLeavesEveryFileAsItWasAndTheNextStartRepairs)
{
    const PageDamage zeroedIndexLeaf = pageDamages().at(7);
    placeDamaged(zeroedIndexLeaf, yesterday());
    const auto backupsBefore = QDir(backupFolder()).entryList(QDir::Files);
    {
        const auto otherProgram = jet::Connection::open(database(), TestDatabase::sharedOptions());
        ScriptedMessageBoxes asked;

        EXPECT_FALSE(startUpToTheDatabase(true)) << "no start goes on with the damaged database";

        EXPECT_EQ(asked.texts(), QStringList{hasar::kBaşkaMasalardaAçık});
        EXPECT_EQ(contentOf(database()), damaged);
        EXPECT_EQ(contentOf(backup()), backupBefore);
        EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), backupsBefore);
        EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("Qlm.vtb.yeni*"), QStringLiteral("Qlm-hasarli*")}, QDir::Files),
                  QStringList()) << "no rebuilt file is left beside it, and nothing is kept aside";
        EXPECT_TRUE(marked()) << "the next start looks again";
        Veritabanı.reset();
    }
    setWritten(database(), todayEarly());
    ScriptedMessageBoxes next;

    EXPECT_TRUE(startUpToTheDatabase(true));

    ASSERT_EQ(next.texts().size(), 1);
    EXPECT_TRUE(hasar::kOnarıldı.match(next.texts()[0]).hasMatch()) << next.texts()[0].toStdString();
    EXPECT_TRUE(rowsOf(database()) == rows);
    EXPECT_FALSE(marked());
    Veritabanı.reset();
}

TEST_F(PageDamageMet, AStartKilledAtAnyStepOfARepairLeavesADatabaseInPlaceAndTheNextStartLosesNoRow)
{
    const PageDamage zeroedIndexLeaf = pageDamages().at(7);
    const auto onlyARepairIsTold = [](const QStringList& shown) {
        for (const QString& text : shown) EXPECT_TRUE(hasar::kOnarıldı.match(text).hasMatch()) << text.toStdString();
    };
    bool killed = true;
    for (int killedAt = 1; killed; ++killedAt) {
        SCOPED_TRACE(killedAt);
        placeDamaged(zeroedIndexLeaf, yesterday());
        {
            const FilesKilledAt files(killedAt);
            ScriptedMessageBoxes asked;
            try {
                EXPECT_TRUE(startUpToTheDatabase(false));
                killed = false;
            } catch (const Killed&) {
            }
            onlyARepairIsTold(asked.texts());
        }
        ASSERT_TRUE(QFile::exists(database())) << "a database is in its place";
        if (contentOf(database()) != damaged) {
            EXPECT_TRUE(rowsOf(database()) == rows) << "the repaired one";
            EXPECT_TRUE(keptAsideWhole());
        }
        ScriptedMessageBoxes next;

        EXPECT_TRUE(startUpToTheDatabase(true));

        Veritabanı.reset();
        onlyARepairIsTold(next.texts());
        EXPECT_TRUE(rowsOf(database()) == rows) << "no row is lost";
        EXPECT_TRUE(keptAsideWhole());
    }
}

TEST_F(PageDamageMet, WhatAnotherProgramWritesWhileTheFirstStartRepairsStaysInTheDatabaseAndNoNumberIsHandedOutTwice)
{
    const PageDamage zeroedIndexLeaf = pageDamages().at(7);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        placeDamaged(zeroedIndexLeaf, yesterday());
        ScriptedMessageBoxes asked;
        std::vector<std::pair<qint64, int>> committed;
        {
            const DateOfTheDatabaseRead dateRead(database());
            AnotherProgramWriting other(database(), &dateRead.read);

            EXPECT_TRUE(startUpToTheDatabase(true));

            Veritabanı.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            committed = other.stop();
        }
        ASSERT_EQ(asked.texts().size(), 1);
        EXPECT_TRUE(hasar::kOnarıldı.match(asked.texts()[0]).hasMatch()) << asked.texts()[0].toStdString();
        EXPECT_GT(committed.size(), 3u) << "the other program wrote before and after the repair";
        std::set<qint64> numbers;
        const auto repaired = jet::Connection::open(database(), TestDatabase::sharedOptions());
        for (const auto& [number, quantity] : committed) {
            EXPECT_TRUE(numbers.insert(number).second) << number << " was handed out twice";
            jet::Recordset entry = repaired->openRecordset(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo = %1").arg(number));
            ASSERT_FALSE(entry.eof()) << "the committed entry " << number << " is in the database";
            EXPECT_EQ(entry.field(QStringLiteral("GirisMiktari")).toInteger(), quantity) << number;
        }
        const QStringList now = rowsOf(database());
        for (const QString& row : rows) {
            if (!row.startsWith(QLatin1String("sqlite_sequence"))) {
                EXPECT_TRUE(now.contains(row)) << row.toStdString();
            }
        }
    }
}

// Programs that take only SQLite's own locks, writing and reading while the first start repairs:
// from the first read of the rows to the swap nothing they write lands in the file, which is kept
// aside whole, every entry they committed is in the database with a number of its own, and a read
// that takes a moment is waited for rather than making the repair give up.
TEST_F(PageDamageMet, WhatAPlainSqliteProgramWritesOrReadsWhileTheFirstStartRepairsNeitherLandsInTheKeptFileNorStopsTheRepair)
{
    const PageDamage zeroedIndexLeaf = pageDamages().at(7);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        placeDamaged(zeroedIndexLeaf, yesterday());
        ScriptedMessageBoxes asked;
        std::vector<std::pair<qint64, int>> committed;
        int reads = 0;
        {
            PlainProgramsWritingAndReading others(database());

            EXPECT_TRUE(startUpToTheDatabase(true));

            Veritabanı.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            committed = others.stop();
            reads = others.reads();
        }
        ASSERT_EQ(asked.texts().size(), 1);
        EXPECT_TRUE(hasar::kOnarıldı.match(asked.texts()[0]).hasMatch()) << asked.texts()[0].toStdString();
        EXPECT_TRUE(keptAsideWhole()) << "nothing was written into the file kept aside";
        EXPECT_GT(committed.size(), 3u);
        EXPECT_GT(reads, 3);
        std::set<qint64> numbers;
        const auto repaired = jet::Connection::open(database(), TestDatabase::sharedOptions());
        for (const auto& [number, quantity] : committed) {
            EXPECT_TRUE(numbers.insert(number).second) << number << " was handed out twice";
            jet::Recordset entry = repaired->openRecordset(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo = %1").arg(number));
            ASSERT_FALSE(entry.eof()) << "the committed entry " << number << " is in the database";
            EXPECT_EQ(entry.field(QStringLiteral("GirisMiktari")).toInteger(), quantity) << number;
        }
    }
}

// A program that reads the file for a second at a time, a read under way as the repair comes to
// take the file, keeps no repair from starting: the repair waits for its read as long as a save
// waits for the file, and the user sees that it waits.
TEST_F(PageDamageMet, ARepairWaitsForAProgramReadingASecondAtATimeAndShowsItsWait)
{
    // Runs a step as the repair clears the name its rebuilt file is written under, just before it
    // takes the file.
    class AsTheRepairBegins : public ForwardingFiles {
    public:
        explicit AsTheRepairBegins(std::function<void()> step) : step_(std::move(step)) {}
        bool removeFile(const QString& path) override
        {
            if (step_ && path.endsWith(QLatin1String("Qlm.vtb.yeni"))) std::exchange(step_, {})();
            return next().removeFile(path);
        }

    private:
        std::function<void()> step_;
    };
    placeDamaged(pageDamages().at(7), yesterday());
    ScriptedMessageBoxes asked;
    QString waitShown;
    const auto whenWaiting = beklemeGörününce(waitShown);
    std::atomic<bool> reading{false};
    std::vector<std::pair<qint64, int>> committed;
    {
        PlainProgramsWritingAndReading others(database(), std::chrono::seconds(1), &reading);
        const AsTheRepairBegins repair([&] {
            reading = true;
            while (others.reads() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });

        EXPECT_TRUE(startUpToTheDatabase(true));

        Veritabanı.reset();
        committed = others.stop();
    }
    ASSERT_EQ(asked.texts().size(), 1);
    EXPECT_TRUE(hasar::kOnarıldı.match(asked.texts()[0]).hasMatch()) << asked.texts()[0].toStdString();
    EXPECT_TRUE(keptAsideWhole()) << "nothing was written into the file kept aside";
    const auto repaired = jet::Connection::open(database(), TestDatabase::sharedOptions());
    for (const auto& [number, quantity] : committed) {
        jet::Recordset entry = repaired->openRecordset(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo = %1").arg(number));
        EXPECT_FALSE(entry.eof()) << "the committed entry " << number << " is in the database";
    }
    EXPECT_EQ(waitShown, QStringLiteral("Veritabanı dosyanızı okuyan ya da ona yazan başka bir programın işini bitirmesi bekleniyor..."));
    EXPECT_EQ(Formlar::Açık<BeklemeFormu>(), nullptr) << "the wait's window goes with it";
}

// A missing database restored from the newest older backup, Qlm.ydk being damaged: Qlm.ydk is
// marked damaged before anything is written, so that where the program is killed before it is set
// aside, or where it cannot be set aside (the user told), a later refresh checks it before it would
// keep it: no damaged backup is ever kept as an older one.
TEST_F(PageDamageMet, ADamagedBackupMetWhereAMissingDatabaseIsRestoredIsNeverKeptAsAnOlderOne)
{
    // Refuses to set the damaged backup aside.
    class BackupNotSetAside : public ForwardingFiles {
    public:
        explicit BackupNotSetAside(QString backup) : backup_(std::move(backup)) {}
        bool moveFile(const QString& source, const QString& target) override
        {
            return source != backup_ && next().moveFile(source, target);
        }

    private:
        QString backup_;
    };
    const QString notSetAside = QStringLiteral("\"Qlm.ydk\" adlı yedeğiniz hasarlı olduğu halde kenara alınamadı.\n"
                                               "Bu dosya, bir sonraki yedeklemede saklanmadan önce yeniden denetlenecek.");
    QByteArray damagedBackup;
    const auto missingDatabaseDamagedBackup = [&] {
        placeDamaged(pageDamages().at(0), yesterday());
        QFile::remove(database());
        damage::writeContent(backup(), backupBefore.left(backupBefore.size() / 2));
        setWritten(backup(), backupMade());
        damagedBackup = contentOf(backup());
    };
    // The next days' starts: the database written the day before each.
    const auto nextDaysKeepNoDamagedBackup = [&] {
        for (int day = 1; day <= 2; ++day) {
            SCOPED_TRACE(day);
            setWritten(database(), yesterday());
            if (QFile::exists(backup())) setWritten(backup(), yesterday().addDays(-1));
            ScriptedMessageBoxes asked;
            EXPECT_TRUE(startUpToTheDatabase(true));
            Veritabanı.reset();
            EXPECT_TRUE(asked.texts().isEmpty()) << asked.texts().join(u'|').toStdString();
            expectOnlySetAside(damagedBackup);
            EXPECT_TRUE(QFile::exists(backupFolder() + QStringLiteral("Qlm-2020-01-01.ydk"))) << "the sound older backup stays";
        }
    };

    {
        SCOPED_TRACE("the damaged backup cannot be set aside");
        missingDatabaseDamagedBackup();
        {
            const BackupNotSetAside files(backup());
            ScriptedMessageBoxes asked;
            asked.answer(Answer::Yes).answer(Answer::Yes);

            EXPECT_TRUE(startUpToTheDatabase(true));

            Veritabanı.reset();
            const QStringList shown = asked.texts();
            ASSERT_GE(shown.size(), 3) << shown.join(u'|').toStdString();
            EXPECT_EQ(shown[2], notSetAside);
            EXPECT_EQ(asked.asked()[2].icon, Icon::Exclamation);
        }
        EXPECT_TRUE(rowsOf(database()) == backupRows) << "the older backup is the database";
        nextDaysKeepNoDamagedBackup();
    }
    bool killed = true;
    for (int killedAt = 1; killed; ++killedAt) {
        SCOPED_TRACE(killedAt);
        missingDatabaseDamagedBackup();
        {
            const FilesKilledAt files(killedAt);
            ScriptedMessageBoxes asked;
            asked.answer(Answer::Yes).answer(Answer::Yes);
            try {
                EXPECT_TRUE(startUpToTheDatabase(true));
                killed = false;
            } catch (const Killed&) {
            }
            Veritabanı.reset();
            asked.texts();
        }
        if (!QFile::exists(database())) {
            ScriptedMessageBoxes again;
            again.answer(Answer::Yes).answer(Answer::Yes);
            EXPECT_TRUE(startUpToTheDatabase(true));
            Veritabanı.reset();
            again.texts();
        }
        nextDaysKeepNoDamagedBackup();
    }
}

// Rows deleted since the backup whose numbers other rows still name, and the counters of the keys
// no longer read: the repair hands none of those numbers out again.
TEST_F(PageDamageMet, ARepairHandsOutNoNumberThatAnotherTableStillNames)
{
    const PageDamage countersZeroed{"rows still named deleted, then the page of the key counters zeroed",
                                    [](const QString& file) {
                                        damage::deleteRowsStillNamed(*jet::Connection::open(file, TestDatabase::sharedOptions()));
                                        damage::zeroPage(file, firstLeaf(file, QStringLiteral("sqlite_sequence")));
                                    },
                                    Remedy::Repair, QString(), true};
    placeDamaged(countersZeroed, yesterday());
    ScriptedMessageBoxes asked;

    EXPECT_TRUE(startUpToTheDatabase(true));

    Veritabanı.reset();
    ASSERT_EQ(asked.texts().size(), 1);
    EXPECT_TRUE(hasar::kOnarıldı.match(asked.texts()[0]).hasMatch()) << asked.texts()[0].toStdString();
    const auto repaired = jet::Connection::open(database(), TestDatabase::sharedOptions());
    repaired->execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, IslemTarihi, CikisMiktari) "
                                     "VALUES (1, 1, 0, #3/4/2024#, '1')"));
    EXPECT_EQ(repaired->lastInsertedKey(), 3) << "above the exit the return names";
    repaired->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                     "VALUES (1, 1, 1, #3/4/2024#, '1')"));
    EXPECT_EQ(repaired->lastInsertedKey(), 1503) << "above the entry the exit names";
    repaired->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('K', 'KÖŞE DEPO')"));
    EXPECT_EQ(repaired->lastInsertedKey(), 4) << "above the warehouse the critical level names";
}

// A backup or an older one put in the damaged database's place is copied beside it first and then
// renamed over it, the damaged file kept by a second name, or by a copy where the file system has
// none; a repair without them keeps it by a copy too. Killed at any step, the start leaves a
// database in its place: the damaged one, or the one that replaces it with the damaged one kept.
TEST_F(PageDamageMet, AStartKilledAtAnyStepOfARestoreOrOfARepairWithoutHardLinksLeavesADatabaseInPlace)
{
    const struct {
        const char* what;
        Remedy remedy;
        bool backupDamaged;
        bool hardLinks;
    } cases[] = {
        {"the backup put in place", Remedy::Backup, false, true},
        {"an older backup put in place", Remedy::Backup, true, true},
        {"the backup put in place without hard links", Remedy::Backup, false, false},
        {"an older backup put in place without hard links", Remedy::Backup, true, false},
        {"a repair without hard links", Remedy::Repair, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PageDamage kind = pageDamages().at(c.remedy == Remedy::Repair ? 7 : 0);
        ASSERT_EQ(kind.remedy, c.remedy);
        bool killed = true;
        for (int killedAt = 1; killed; ++killedAt) {
            SCOPED_TRACE(killedAt);
            placeDamaged(kind, yesterday());
            if (c.backupDamaged) {
                damage::writeContent(backup(), backupBefore.left(backupBefore.size() / 2));
                setWritten(backup(), backupMade());
            }
            {
                const FilesKilledAt files(killedAt, c.hardLinks);
                ScriptedMessageBoxes asked;
                asked.answer(Answer::Ok).answer(Answer::Yes);
                if (c.backupDamaged) asked.answer(Answer::Yes);
                try {
                    EXPECT_TRUE(startUpToTheDatabase(false));
                    killed = false;
                } catch (const Killed&) {
                }
                asked.texts();
            }
            ASSERT_TRUE(QFile::exists(database())) << "a database is in its place";
            if (contentOf(database()) == damaged) continue;
            EXPECT_TRUE(c.remedy == Remedy::Repair ? rowsOf(database()) == rows : holdsTheBackupsRows(database())) << "the one that replaces it";
            EXPECT_TRUE(keptAsideWhole());
        }
    }
}

// The name the offer of the backup gives is taken meanwhile: the damaged file is kept under a name
// chosen once it is held, and the user told that one; the file kept under the first stays.
TEST_F(PageDamageMet, AKeptFileIsNeverReplacedForTheNameIsChosenWhileTheDatabaseIsHeld)
{
    placeDamaged(pageDamages().at(0), yesterday());
    ScriptedMessageBoxes asked;
    asked.answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
    QString taken;
    {
        NameTakenWhileAsked otherProgram(programFolder());

        EXPECT_TRUE(startUpToTheDatabase(true));

        Veritabanı.reset();
        taken = otherProgram.taken;
    }
    const QStringList shown = asked.texts();
    ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_EQ(contentOf(programFolder() + taken), NameTakenWhileAsked::kKeptElsewhere) << "the file kept under that name stays";
    QStringList kept = QDir(programFolder()).entryList({QStringLiteral("Qlm-hasarli-*.vtb")}, QDir::Files);
    kept.removeAll(taken);
    ASSERT_EQ(kept.size(), 1) << kept.join(u'|').toStdString();
    EXPECT_EQ(shown[2], hasar::kenaraAlındı(kept[0])) << "the user is told the name it is kept under";
    expectKeptAside(kept[0]);
    EXPECT_TRUE(holdsTheBackupsRows(database()));
}

TEST_F(PageDamageMet, AListMeetingTheDamageRepairsWhatLeavesEveryRowWholeOrOffersTheBackup)
{
    for (const PageDamage& kind : pageDamages()) {
        if (kind.read.isEmpty()) continue;
        SCOPED_TRACE(kind.what);
        placeDamaged(kind, todayEarly());
        setWritten(backup(), todayEarly());
        ASSERT_TRUE(startUpToTheDatabase(true)) << "no refresh is due";
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Yes);
        bool ended = false;
        try {
            DenetimliAdım([&] {
                jet::Recordset read = AçıkVeritabanı().openRecordset(kind.read, jet::RecordsetType::ForwardOnly);
                for (; !read.eof(); read.moveNext()) read.field(read.fieldName(0));
            });
        } catch (const ProgramEnded&) {
            ended = true;
        }

        EXPECT_TRUE(ended) << "the program ends";
        const QStringList shown = asked.texts();
        Veritabanı.reset();
        expectNoBackupHoldsOtherRows();
        EXPECT_FALSE(marked());
        if (kind.remedy == Remedy::Repair) {
            ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
            const QRegularExpressionMatch repaired = hasar::kOnarıldı.match(shown[0]);
            ASSERT_TRUE(repaired.hasMatch()) << shown[0].toStdString();
            EXPECT_TRUE(repaired.hasCaptured(2)) << "the user is asked to start the program again";
            expectKeptAside(repaired.captured(1));
            EXPECT_TRUE(rowsOf(database()) == rows) << "no row is lost";
            EXPECT_EQ(contentOf(backup()), backupBefore);
            continue;
        }
        ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
        const QRegularExpressionMatch question = hasar::kYedekSorusu.match(shown[0]);
        ASSERT_TRUE(question.hasMatch()) << shown[0].toStdString();
        EXPECT_EQ(shown[1], hasar::kenaraAlındı(question.captured(2)));
        EXPECT_EQ(shown[2], QStringLiteral("Veritabanınız yedekten oluşturuldu. Lütfen, programı yeniden başlatınız."));
        expectKeptAside(question.captured(2));
        EXPECT_TRUE(holdsTheBackupsRows(database()));
    }
}

// The layer reads its password record from its table: damage to that table's index keeps no start
// from opening the database, and is repaired like damage to any other index once a check finds it.
TEST_F(PageDamageMet, ADamagedIndexOfTheLayersPropertiesKeepsNoStartFromOpeningTheDatabaseAndTheFirstStartOfADayRepairsIt)
{
    const PageDamage zeroedPropertiesIndex = pageDamages().at(9);
    placeDamaged(zeroedPropertiesIndex, todayEarly());
    {
        ScriptedMessageBoxes asked;

        EXPECT_TRUE(startUpToTheDatabase(true));

        EXPECT_TRUE(asked.texts().isEmpty()) << "a later start of the day refreshes nothing, and nothing meets the damage";
        EXPECT_TRUE(Veritabanı);
        Veritabanı.reset();
        EXPECT_TRUE(rowsOf(database()) == rows);
        EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("Qlm-hasarli*")}, QDir::Files), QStringList()) << "nothing is moved aside";
    }
    clock.set(QDate::currentDate().addDays(1));
    ScriptedMessageBoxes next;

    EXPECT_TRUE(startUpToTheDatabase(true));

    ASSERT_EQ(next.texts().size(), 1) << next.texts().join(u'|').toStdString();
    const QRegularExpressionMatch repaired = hasar::kOnarıldı.match(next.texts()[0]);
    ASSERT_TRUE(repaired.hasMatch()) << next.texts()[0].toStdString();
    expectKeptAside(repaired.captured(1));
    EXPECT_TRUE(rowsOf(database()) == rows);
    EXPECT_TRUE(rowsOf(backup()) == rows) << "the day's backup is made from the repaired file";
    EXPECT_TRUE(Veritabanı);
    Veritabanı.reset();
}

TEST_F(PageDamageMet, AFileThatDoesNotOpenIsAskedAboutBeforeAnythingIsMovedAndNoLeavesItWhereItWasForTheNextStart)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        // Whether SQLite still reads it as a database: then the refresh looks at it first, the
        // repair finds rows lost, and the user is told that the refresh failed.
        bool readsAsADatabase;
    } cases[] = {
        {"the page of the layer's properties zeroed", zeroTheLayersProperties, true},
        {"a file that is no database at all", [](const QString& file) { damage::writeContent(file, QByteArray(8192, 'x')); }, false},
    };
    for (const auto& c : cases) {
        for (const QDateTime& written : {yesterday(), todayEarly()}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(written.toString(Qt::ISODate).toStdString());
            placeDamaged({c.what, c.make, Remedy::Backup, QString()}, written);
            const auto backupsBefore = QDir(backupFolder()).entryList(QDir::Files);
            const auto asked = [&](ScriptedMessageBoxes& boxes, Answer answer) {
                if (c.readsAsADatabase) boxes.answer(Answer::Ok);
                boxes.answer(answer).answer(Answer::Ok);
            };
            // The question, after the refresh's box where there is one: its date and the kept name.
            const auto question = [&](const QStringList& shown) {
                const qsizetype at = c.readsAsADatabase ? 1 : 0;
                if (c.readsAsADatabase) {
                    EXPECT_EQ(shown.value(0), kFoundByTheRefresh);
                }
                const QRegularExpressionMatch match = hasar::kYedekSorusu.match(shown.value(at));
                EXPECT_TRUE(match.hasMatch()) << shown.join(u'|').toStdString();
                EXPECT_EQ(match.captured(1), backupMade().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
                return std::pair{at, match.captured(2)};
            };
            {
                ScriptedMessageBoxes no;
                asked(no, Answer::No);

                EXPECT_FALSE(startUpToTheDatabase(true)) << "the program ends";

                const QStringList shown = no.texts();
                const auto [at, name] = question(shown);
                EXPECT_EQ(shown.mid(at + 1), QStringList{kClosesAndLooksAgain});
                EXPECT_EQ(no.asked().last().icon, Icon::Information);
            }
            EXPECT_FALSE(Veritabanı);
            EXPECT_EQ(contentOf(database()), damaged) << "the file stays where it was";
            EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("Qlm-hasarli*"), QStringLiteral("Qlm.vtb.yeni*")}, QDir::Files),
                      QStringList()) << "nothing is kept aside or left beside it";
            EXPECT_TRUE(marked()) << "the next start looks again";
            EXPECT_EQ(contentOf(backup()), backupBefore);
            EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), backupsBefore);

            ScriptedMessageBoxes yes;
            asked(yes, Answer::Yes);

            EXPECT_TRUE(startUpToTheDatabase(true)) << "the next start asks again";

            const QStringList shown = yes.texts();
            const auto [at, name] = question(shown);
            EXPECT_EQ(shown.mid(at + 1), QStringList{hasar::kenaraAlındı(name)});
            expectKeptAside(name);
            EXPECT_TRUE(Veritabanı);
            Veritabanı.reset();
            EXPECT_TRUE(c.readsAsADatabase ? holdsTheBackupsRows(database()) : rowsOf(database()) == backupRows)
                << "the backup is in the database's place, with the counters of the file kept aside where they still read";
            expectNoBackupHoldsOtherRows();
            EXPECT_FALSE(marked());
        }
    }
}

TEST_F(PageDamageMet, KeyCountersThatNoLongerReadAreRepairedNoLowerThanTheNewestSoundBackupsSoNoNumberIsHandedOutTwice)
{
    const QString newEntry = QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                            "VALUES (1, 1, 1, #1/2/2024#, '5')");
    const struct {
        const char* what;
        QDateTime written;  // yesterday: met by the first start of a day; today: by an entry written while the program runs
        bool newestBackupDamaged;
    } cases[] = {
        {"met by the first start of a day", yesterday(), false},
        {"met by an entry written while the program runs", todayEarly(), false},
        {"met by the first start of a day, the newest backup damaged: the sound one before it serves", yesterday(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        placeDatabase(c.written);
        damage::fillForPageDamage(*jet::Connection::open(database(), TestDatabase::sharedOptions()));
        rows = rowsOf(database());
        countersLost = false;
        // The backups hold the entries' counter of the database, above its largest key, as a
        // backup made after the last entry was deleted does; a damaged one may hold anything.
        QDir().mkpath(backupFolder());
        const QString older = backupFolder() + ÖncekiYedekAdı(backupMade().date().addDays(-1));
        place(database(), older, backupMade().addDays(-1));
        place(database(), backup(), backupMade());
        if (c.newestBackupDamaged) {
            damage::setKeyCounter(backup(), kEntries, 1700);
            damage::changeText(backup(), QStringLiteral("DepoAdiDizini"), "MERKEZ DEPO");
            setWritten(backup(), backupMade());
        }
        damage::zeroPage(database(), firstLeaf(database(), QStringLiteral("sqlite_sequence")));
        setWritten(database(), c.written);
        damaged = contentOf(database());
        ScriptedMessageBoxes asked;

        ASSERT_TRUE(startUpToTheDatabase(true));
        if (c.written == todayEarly()) {
            EXPECT_TRUE(asked.texts().isEmpty()) << "no refresh is due, and no read meets the damage";
            bool ended = false;
            try {
                DenetimliAdım([&] { AçıkVeritabanı().execute(newEntry); });
            } catch (const ProgramEnded&) {
                ended = true;
            }
            EXPECT_TRUE(ended) << "the program ends";
            Veritabanı.reset();
            ASSERT_TRUE(startUpToTheDatabase(true));
        }

        const QStringList shown = asked.texts();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
        const QRegularExpressionMatch repaired = hasar::kOnarıldı.match(shown[0]);
        ASSERT_TRUE(repaired.hasMatch()) << shown[0].toStdString();
        EXPECT_EQ(repaired.hasCaptured(2), c.written == todayEarly()) << "asked to start again only where the program was running";
        expectKeptAside(repaired.captured(1));
        EXPECT_TRUE(rowsOf(database()) == rows) << "every row, and the counters as they were";
        AçıkVeritabanı().execute(newEntry);
        EXPECT_EQ(AçıkVeritabanı().lastInsertedKey(), 1501) << "the number of the deleted last entry is not handed out again";
        Veritabanı.reset();
        EXPECT_FALSE(marked());
    }
}

// A start cut short anywhere between finding the damage and a sound file in its place leaves the
// damage marked: the next start looks again though another desk wrote the file today meanwhile,
// and repairs it or offers the backup. A damaged newest backup that an older one served in place of
// is set aside under a name that says so and never kept as an older backup, also where the start
// was cut short before it was.
TEST_F(PageDamageMet, AStartCutShortBeforeASoundFileIsInPlaceHasTheNextStartLookAgainWhateverTheFilesDate)
{
    const struct {
        const char* what;
        Remedy remedy;
        bool backupDamaged;
    } cases[] = {
        {"a repair", Remedy::Repair, false},
        {"the backup put in place", Remedy::Backup, false},
        {"an older backup put in place", Remedy::Backup, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PageDamage kind = pageDamages().at(c.remedy == Remedy::Repair ? 7 : 0);
        const auto answerTheOffer = [&](ScriptedMessageBoxes& asked) {
            asked.answer(Answer::Ok).answer(Answer::Yes);
            if (c.backupDamaged) asked.answer(Answer::Yes);
        };
        bool killed = true;
        for (int killedAt = 1; killed; ++killedAt) {
            SCOPED_TRACE(killedAt);
            placeDamaged(kind, yesterday());
            QByteArray damagedBackup;
            if (c.backupDamaged) {
                damage::writeContent(backup(), backupBefore.left(backupBefore.size() / 2));
                setWritten(backup(), backupMade());
                damagedBackup = contentOf(backup());
            }
            {
                const FilesKilledAt files(killedAt);
                ScriptedMessageBoxes asked;
                answerTheOffer(asked);
                try {
                    EXPECT_TRUE(startUpToTheDatabase(false));
                    killed = false;
                } catch (const Killed&) {
                }
                asked.texts();
            }
            const bool stillDamaged = contentOf(database()) == damaged;
            if (stillDamaged) {
                EXPECT_TRUE(marked()) << "the damage is marked as soon as it is found";
                setWritten(database(), todayEarly());
            }
            {
                ScriptedMessageBoxes next;
                if (stillDamaged) answerTheOffer(next);

                EXPECT_TRUE(startUpToTheDatabase(true));

                Veritabanı.reset();
                if (stillDamaged) {
                    EXPECT_FALSE(next.texts().isEmpty()) << "the next start looks again";
                }
                next.texts();
            }
            EXPECT_TRUE(c.remedy == Remedy::Repair ? rowsOf(database()) == rows : holdsTheBackupsRows(database()));
            EXPECT_TRUE(keptAsideWhole());
            EXPECT_FALSE(marked());
            if (!c.backupDamaged) continue;
            // The next day's refresh keeps the backup it replaces as an older one.
            setWritten(database(), yesterday());
            if (QFile::exists(backup())) setWritten(backup(), yesterday());
            ScriptedMessageBoxes nextDay;
            EXPECT_TRUE(startUpToTheDatabase(false));
            EXPECT_TRUE(nextDay.texts().isEmpty());
            expectOnlySetAside(damagedBackup);
        }
    }
}

// Another desk saves over and over from the moment the backup is offered, at the first start of a
// day or where a list meets the damage. While the question stands a save waits, and is then
// refused with the layer's message; none lands in the file kept aside, every save stored after the
// answer is in the database that takes its place, and none got a number that the damaged file had
// handed out. The damage stays marked while the question stands.
TEST_F(PageDamageMet, NoSaveOfAnotherDeskWhileTheBackupIsOfferedLandsInTheFileKeptAsideOrGetsANumberHandedOutBefore)
{
    const PageDamage kind = pageDamages().at(0);
    ASSERT_FALSE(kind.read.isEmpty());
    const QString entry = QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                         "IslemTarihi, GirisMiktari) VALUES (0, 1, 2, 1, 1, #1/2/2025#, '1')");
    for (const bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning ? "a list meets the damage" : "the first start of a day");
        // The backup holds the rows the other desk's entries name; the database was given entries
        // after it, whose numbers it handed out.
        const QDateTime written = whileRunning ? todayEarly() : yesterday();
        emptyFolders();
        placeDatabase(written);
        damage::fillForPageDamage(*jet::Connection::open(database(), TestDatabase::sharedOptions()));
        QDir().mkpath(backupFolder());
        place(database(), backup(), backupMade());
        {
            const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
            for (int i = 0; i < 20; ++i) db->execute(entry);
        }
        rows = rowsOf(database());
        kind.make(database());
        setWritten(database(), written);
        damaged = contentOf(database());
        qint64 handedOut = 0;
        for (const QString& row : rows)
            if (row.startsWith(QLatin1String("sqlite_sequence|GirisIslemleriTablosu|"))) handedOut = row.section(u'|', 2).toLongLong();
        ASSERT_GT(handedOut, 0);
        if (whileRunning) {
            setWritten(backup(), todayEarly());
            ASSERT_TRUE(startUpToTheDatabase(true)) << "no refresh is due";
        }
        ScriptedMessageBoxes asked;
        if (!whileRunning) asked.answer(Answer::Ok);
        asked.answer(Answer::Yes);
        std::unique_ptr<AnotherProgramWriting> otherDesk;
        bool markedWhileAsked = false;
        QString refused;
        qint64 waited = 0;
        {
            WhileAsked offered(hasar::kYedekSorusu, [&] {
                markedWhileAsked = marked();
                otherDesk = std::make_unique<AnotherProgramWriting>(database());
                QElapsedTimer clock;
                clock.start();
                try {
                    jet::Connection::open(database(), TestDatabase::sharedOptions())->execute(entry);
                } catch (const jet::Error& error) {
                    refused = error.text();
                }
                waited = clock.elapsed();
            });
            if (whileRunning) {
                EXPECT_THROW(DenetimliAdım([&] {
                                 jet::Recordset read = AçıkVeritabanı().openRecordset(kind.read, jet::RecordsetType::ForwardOnly);
                                 for (; !read.eof(); read.moveNext()) read.field(read.fieldName(0));
                             }),
                             ProgramEnded);
            } else {
                EXPECT_TRUE(startUpToTheDatabase(true));
            }
        }
        Veritabanı.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_TRUE(otherDesk);
        const std::vector<std::pair<qint64, int>> committed = otherDesk->stop();

        EXPECT_TRUE(markedWhileAsked);
        EXPECT_FALSE(marked());
        EXPECT_EQ(refused, QStringLiteral("'%1' dosyası başka bir kullanıcı tarafından özel olarak açılmış; şu anda kullanılamaz.")
                               .arg(QFileInfo(database()).absoluteFilePath()));
        EXPECT_GE(waited, 150) << "the save waited before it was refused";
        const QStringList shown = asked.texts();
        const QRegularExpressionMatch question = hasar::kYedekSorusu.match(shown.value(whileRunning ? 0 : 1));
        ASSERT_TRUE(question.hasMatch()) << shown.join(u'|').toStdString();
        expectKeptAside(question.captured(2));
        EXPECT_FALSE(committed.empty()) << "saves that waited are stored once the backup is in place";
        std::set<qint64> numbers;
        const auto restored = jet::Connection::open(database(), TestDatabase::sharedOptions());
        for (const auto& [number, quantity] : committed) {
            EXPECT_TRUE(numbers.insert(number).second) << number << " was handed out twice";
            EXPECT_GT(number, handedOut) << "the damaged file had handed out " << number;
            jet::Recordset stored =
                restored->openRecordset(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo = %1").arg(number));
            ASSERT_FALSE(stored.eof()) << "the stored entry " << number << " is in the database";
            EXPECT_EQ(stored.field(QStringLiteral("GirisMiktari")).toInteger(), quantity) << number;
        }
    }
}

// No to the offer goes on with the damaged database, as it always did, the file as it was; the
// mark stays, for the other desks and the next start.
TEST_F(PageDamageMet, NoToTheOfferGoesOnWithTheDamagedDatabaseStillMarked)
{
    placeDamaged(pageDamages().at(0), yesterday());
    ScriptedMessageBoxes asked;
    asked.answer(Answer::Ok).answer(Answer::No);
    bool markedWhileAsked = false;
    {
        WhileAsked offered(hasar::kYedekSorusu, [&] { markedWhileAsked = marked(); });

        EXPECT_TRUE(startUpToTheDatabase(true));
    }
    EXPECT_EQ(asked.texts().size(), 2);
    EXPECT_TRUE(Veritabanı) << "the start-up goes on with the damaged database";
    Veritabanı.reset();
    EXPECT_TRUE(markedWhileAsked);
    EXPECT_TRUE(marked());
    EXPECT_EQ(contentOf(database()), damaged);
    EXPECT_EQ(contentOf(backup()), backupBefore);
}

}  // namespace
