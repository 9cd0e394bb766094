// The database file and its backups through faults: a damaged file, a full or read-only backup
// folder, a kill in the middle, a power cut before the rename. Every fault ends in the old state or
// the new one, the last good backup stays, and the start-up goes on wherever it can.
#include "platform/jet/JetSchema.h"
#include "tests/app/BeklemeGorunce.h"
#include "tests/app/HasarMetinleri.h"
#include "tests/app/StartupFixture.h"
#include "tests/app/SystemCallLog.h"
#include "tests/support/FailingReads.h"
#include "tests/support/FileDamage.h"
#include "tests/support/SmallFileSystem.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <array>
#include <csignal>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using controls::Answer;
using controls::Icon;
using damage::contentOf;
using damage::writeContent;

// The tests compare whole box texts, so the wording, the line breaks and even the blanks before
// them must match what the program shows.
const QString kRestoreQuestion = QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız bulunamadı.\r\nYedekten oluşturulsun mu?");
const QString kKept = QStringLiteral("Veritabanınızın yedeği yenilenemedi; önceki yedek korundu.");
// Built from kKept, which must stay defined above it: constants of one source file that are
// initialised at run time are initialised in the order they are written.
const QString kDamagedDatabase = QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\n") + kKept;
const QString kDamagedBackup = QStringLiteral(
    "\"Qlm.ydk\" adlı yedek dosyanız hasarlı olduğu için veritabanınız yedekten oluşturulamadı! \nLütfen kontrol edip tekrar deneyiniz.");

// Every file of a folder with a digest of its content.
std::map<QString, QByteArray> folderState(const QString& folder)
{
    // Two states are equal only if the same names hold the same bytes, so one comparison finds an
    // added, a removed and a changed file. Hidden files count; modification times and subfolders
    // do not.
    std::map<QString, QByteArray> state;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        state[name] = QCryptographicHash::hash(contentOf(QDir(folder).filePath(name)), QCryptographicHash::Sha256);
    return state;
}

// Each test places files, gives them their dates, runs startUp and then looks at the boxes and the
// folders. A successful start leaves the connection open in Veritabanı, so the tests reset it
// before they compare files or empty the folders for the next case.
class BackupFaults : public StartupTest {
protected:
    bool startUp() { return startUpToTheDatabase(true); }

    // A machine with a backup and, unless it is missing, a database of one row written yesterday.
    void machine(bool databaseMissing, const QDateTime& backupWritten)
    {
        // Emptying the folders first lets a loop call this for each case. The backup's date
        // decides whether a refresh is due: one from two days ago is refreshed by the next start,
        // one from early today is not.
        emptyFolders();
        if (!databaseMissing) placeDatabaseWith({QStringLiteral("MERKEZ")}, yesterday());
        placeBackup(backupWritten);
    }

    // A database the program has written rows into, last written at the given time.
    void placeDatabaseWith(const QStringList& warehouses, const QDateTime& written)
    {
        // The marker %1 stands twice in the INSERT, so each name becomes both the code and the
        // name of its warehouse. An empty list leaves the delivered content without added rows.
        placeDatabase(written);
        const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        for (const QString& name : warehouses)
            db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('%1', '%1')").arg(name));
        db->close();
        // The inserts stamped the file with the present time, so the wanted date is put back last,
        // after the connection is closed.
        setWritten(database(), written);
    }

    // The names come in the order the warehouses were numbered. Because the file has to be opened
    // and read for this, a comparison with the result also shows that the file is a usable
    // database.
    static QStringList warehousesIn(const QString& path)
    {
        QStringList names;
        const auto db = jet::Connection::open(path, TestDatabase::sharedOptions());
        for (jet::Recordset rows = db->openRecordset(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoNo")); !rows.eof();
             rows.moveNext())
            names.append(rows.field(QStringLiteral("DepoAdi")).toText());
        return names;
    }

    // QDir sorts by name, so a test can compare the whole list at once. Dated backups come before
    // "Qlm.ydk" because a hyphen sorts before a full stop.
    QStringList namesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    // Reads the boxes of the fixture. Tests that loop over cases make a ScriptedMessageBoxes for
    // each case instead and ask that one.
    QStringList texts() const
    {
        QStringList result;
        for (const auto& box : boxes.asked()) result.append(box.text);
        return result;
    }
};

// The states a database or backup file is put into before a start. Good leaves the placed file
// untouched, so a case table can name it beside the faults.
enum class File { Missing, Good, Empty, Truncated, NoDatabase, PasswordRecordChanged };

// Changes a file that is already in place. Rewriting gives it a new modification time, so a caller
// that depends on its date sets the date again afterwards.
void shape(const QString& path, File how)
{
    switch (how) {
    case File::Missing: QFile::remove(path); break;
    case File::Good: break;
    case File::Empty: writeContent(path, {}); break;
    // Half the size is kept: a file of 100,000 bytes ends after 50,000. Content and size are both
    // read before writeContent starts to replace the file.
    case File::Truncated: writeContent(path, contentOf(path).left(QFileInfo(path).size() / 2)); break;
    // 8192 bytes of one letter have a plausible length but lack the header by which SQLite knows
    // its files.
    case File::NoDatabase: writeContent(path, QByteArray(8192, 'x')); break;
    // A last character '0' becomes '1' and any other becomes '0', so the stored value is sure to
    // differ while its length stays the same. The temporary connection closes at the end of the
    // statement.
    case File::PasswordRecordChanged:
        // One character of the stored hash changed for another: the record keeps its shape but no
        // longer holds the program's password.
        jet::executeNative(*jet::Connection::open(path, TestDatabase::sharedOptions()),
                           QStringLiteral("UPDATE jet_properties SET value = substr(value, 1, length(value) - 1) || "
                                          "(CASE substr(value, -1) WHEN '0' THEN '1' ELSE '0' END) WHERE name = 'password'"));
        break;
    }
}

// The kinds of inner damage that placeDamaged can make. A new kind needs a branch there and a row
// in the table of the first DamagedDatabase test, which states how a plain compaction and the
// start-up take it.
enum class Damage {
    RowText,
    IndexEntry,
    Garbage,
    GarbledRowHead,
    DateIndexCellsSwapped,
    ProductWarehouseIndexCellsSwapped,
    EntryCellsSwapped,
    IndexOutOfItsOrder,
    UniqueKeyTwice,
    NullWhereNoneMayStand,
    CheckFailed,
};

// A database written yesterday, damaged inside: two bytes of a row's text or of an index entry
// (the file still opens and reads, only a comparison of the index with its rows shows it), 3,000
// bytes of garbage over the rows of a full page, or garbage over the head of a row, where the row
// describes its fields; two neighbouring cells swapped in a leaf of an index of the entries or of
// the entry table itself; or a schema that declares what its rows no longer meet: an index order,
// a unique index, a field that may hold no Null, a CHECK.
class DamagedDatabase : public BackupFaults {
protected:
    // Each branch first builds a healthy database and then harms its bytes or its schema. The date
    // is set once at the end for all branches, because every kind of damage writes to the file.
    void placeDamaged(Damage damage)
    {
        switch (damage) {
        case Damage::RowText:
        case Damage::IndexEntry:
            placeDatabaseWith({QStringLiteral("MERKEZ DEPO"), QStringLiteral("ARKA DEPO")}, yesterday());
            // The name stands twice in the file, in the row of the table and in the entry of the
            // name index. Only the copy in the named structure is altered, so each of them still
            // reads well by itself and they merely disagree.
            damage::changeText(database(), damage == Damage::RowText ? QStringLiteral("DepoBilgileriTablosu") : QStringLiteral("DepoAdiDizini"),
                               "MERKEZ DEPO");
            break;
        case Damage::Garbage:
        case Damage::GarbledRowHead:
            placeDatabaseWithWarehouseRows();
            // Row 20 of 200 is searched for by its text. The garbage of 3,000 bytes spreads over
            // neighbouring rows as well, whereas the other branch spoils only the 7 bytes before
            // one row's text.
            if (damage == Damage::Garbage) damage::garbleRowsAround(database(), "YER 020", 3000);
            else damage::garbleBefore(database(), "D020DEPO 020", 7);
            // SQLite stores the text fields of a row one after another without a separator, so
            // code 'D020' and name 'DEPO 020' are found as one run. The description of the fields
            // lies just before them.
            break;
        case Damage::DateIndexCellsSwapped:
            placeDatabaseWithEntries();
            // Swapping two cells removes nothing: every entry is still in the page and only the
            // order is wrong. This is why the tests expect the three swapped kinds to be repaired
            // without losing a row.
            damage::swapNeighbouringCells(database(), QStringLiteral("GirisTarihDizini"));
            break;
        case Damage::ProductWarehouseIndexCellsSwapped:
            placeDatabaseWithEntries();
            damage::swapNeighbouringCells(database(), QStringLiteral("GirisUrunDepoDizini"));
            break;
        case Damage::EntryCellsSwapped:
            placeDatabaseWithEntries();
            damage::swapNeighbouringCells(database(), QStringLiteral("GirisIslemleriTablosu"));
            break;
        case Damage::IndexOutOfItsOrder:
            placeDatabaseWithEntries();
            // Only the declaration changes. The entries stay sorted by warehouse 1, 2, 3 within
            // the product, while the schema now promises 3, 2, 1.
            damage::editSchema(database(), QStringLiteral("GirisUrunDepoDizini"), QStringLiteral("(UrunNo, DepoNo)"),
                               QStringLiteral("(UrunNo, DepoNo DESC)"));
            break;
        case Damage::UniqueKeyTwice:
            placeDatabaseWith({QStringLiteral("MERKEZ DEPO"), QStringLiteral("ARKA DEPO")}, yesterday());
            // 'Arka Depo' differs from the existing 'ARKA DEPO' only in its letter case, and the
            // two count as one key in the name index. A rebuild could not keep both rows under
            // that index.
            damage::breakUniqueIndex(database(), QStringLiteral("DepoAdiDizini"),
                                     QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('ARKA 2', 'Arka Depo')"));
            break;
        case Damage::NullWhereNoneMayStand:
            placeDatabaseWith({QStringLiteral("MERKEZ DEPO"), QStringLiteral("ARKA DEPO")}, yesterday());
            // placeDatabaseWith gives no value for DepoYeri, so the rows already hold Null there
            // when the field is declared NOT NULL.
            damage::editSchema(database(), QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoYeri TEXT(255) COLLATE"),
                               QStringLiteral("DepoYeri TEXT(255) NOT NULL COLLATE"));
            break;
        case Damage::CheckFailed:
            placeDatabaseWith({QStringLiteral("MERKEZ DEPO"), QStringLiteral("ARKA DEPO")}, yesterday());
            // 'ARKA DEPO' has 9 characters and still passes, 'MERKEZ DEPO' has 11 and fails. The
            // damage is thus exactly one row that its own table no longer accepts.
            damage::editSchema(database(), QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("CHECK (length(DepoAdi) <= 255)"),
                               QStringLiteral("CHECK (length(DepoAdi) <= 9)"));
            break;
        }
        // Dated yesterday, so the first start of today has a reason to examine the file.
        setWritten(database(), yesterday());
    }

private:
    // Warehouses enough to fill pages with their rows.
    void placeDatabaseWithWarehouseRows()
    {
        placeDatabase(yesterday());
        const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        jet::Transaction together(*db);
        // Numbers are padded to three digits, so 20 gives 'D020', 'DEPO 020' and 'YER 020'.
        // Without the padding the search for row 20 would also fit row 200. One transaction around
        // all 200 inserts saves a disk write for each of them.
        for (int i = 1; i <= 200; ++i)
            db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri) VALUES ('D%1', 'DEPO %1', "
                                       "'YER %1 KORİDOR B RAF 12 GÖZ 4')")
                            .arg(i, 3, 10, QLatin1Char('0')));
        together.commit();
        db->close();
    }

    // Warehouses and a product with entries into them over some months, each warehouse's on its own
    // days, so that the entries' indexes hold them in another order than the entry table.
    void placeDatabaseWithEntries()
    {
        // The entries below refer to warehouses 1 to 3 and to product 1, so these rows have to be
        // inserted first and into tables that number from 1.
        placeDatabaseWith({QStringLiteral("MERKEZ DEPO"), QStringLiteral("ARKA DEPO"), QStringLiteral("YAN DEPO")}, yesterday());
        const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        jet::Transaction together(*db);
        db->execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('V1', 'VİDA')"));
        // Entry 1 goes to warehouse 2 on day 37 (7 February), entry 2 to warehouse 1 on day 74 (15
        // March), entry 3 to warehouse 3 on day 21 (22 January). Since 37 and 90 share no factor,
        // the 60 entries fall on 60 different days, and swapping two neighbours in the date index
        // really breaks its order.
        for (int i = 1; i <= 60; ++i)
            db->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                       "VALUES (1, %1, 1, %2, '%3')")
                            .arg(3 - i % 3)
                            .arg(jet::dateLiteral(QDate(2024, 1, 1).addDays(i * 37 % 90)))
                            .arg(i));
        together.commit();
        db->close();
    }
};

// The offer of the backup, naming the time it was made.
void expectBackupOffered(const QString& box, const QDateTime& backupMade)
{
    // The first captured part is the time of the backup, to the minute. An ASSERT here ends only
    // this helper and not the calling test, but it does keep the capture from being read when
    // nothing matched.
    const QRegularExpressionMatch question = hasar::kYedekSorusu.match(box);
    ASSERT_TRUE(question.hasMatch()) << box.toStdString();
    EXPECT_EQ(question.captured(1), backupMade.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

// Runs every kind of damage through a start that answers Ok to the notice and No to the offer.
// Damage that leaves the rows whole must end in a silent repair with one message; the rest must
// leave database and backups byte for byte as they were.
TEST_F(DamagedDatabase, NeverReplacesTheBackupsAndIsOfferedTheBackupInItsPlaceNoGoesOnWithIt)
{
    // Whether a plain compaction copies the damage into a copy that SQLite's own whole check fails,
    // or refuses to read past it.
    enum class Compaction { Carries, Refuses };
    // Whether the damage leaves every row whole, in an index or in the order of the rows, so that
    // the database is rebuilt from its rows in place of the offer.
    enum class Rows { Whole, Lost };
    // The date and entry swaps and the misdeclared index are Whole. A repeated key, a forbidden
    // Null and a failed CHECK are Lost although their rows can be read, because those rows cannot
    // all go into a table that enforces its rules.
    const struct {
        const char* what;
        Damage damage;
        Compaction compaction;
        Rows rows;
    } cases[] = {
        {"two bytes of a row's text", Damage::RowText, Compaction::Carries, Rows::Lost},
        {"two bytes of an index entry", Damage::IndexEntry, Compaction::Carries, Rows::Lost},
        {"3,000 bytes of garbage over the rows", Damage::Garbage, Compaction::Refuses, Rows::Lost},
        {"garbage over the head of a row", Damage::GarbledRowHead, Compaction::Carries, Rows::Lost},
        {"two neighbouring cells swapped in a leaf of the date index", Damage::DateIndexCellsSwapped, Compaction::Carries, Rows::Whole},
        {"two neighbouring cells swapped in a leaf of the product and warehouse index", Damage::ProductWarehouseIndexCellsSwapped,
         Compaction::Carries, Rows::Whole},
        {"two neighbouring cells swapped in a leaf of the entry table", Damage::EntryCellsSwapped, Compaction::Carries, Rows::Whole},
        {"an index whose entries no longer follow its declared order", Damage::IndexOutOfItsOrder, Compaction::Carries, Rows::Whole},
        {"two equal keys in a unique index", Damage::UniqueKeyTwice, Compaction::Carries, Rows::Lost},
        {"a Null where the field may hold none", Damage::NullWhereNoneMayStand, Compaction::Carries, Rows::Lost},
        {"a row that fails its CHECK", Damage::CheckFailed, Compaction::Carries, Rows::Lost},
    };
    // All files are built anew for each case, so a case depends on nothing that the one before it
    // did to the folders.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        placeBackup(yesterday().addDays(-2));
        // A dated copy beside Qlm.ydk lets the folder comparison below cover the older backups
        // too.
        QFile::copy(backup(), backupFolder() + QStringLiteral("Qlm-2020-01-01.ydk"));
        placeDamaged(c.damage);
        // This pins down why the start-up needs the whole check: the quick one finds these two
        // kinds sound.
        if (c.damage == Damage::RowText || c.damage == Damage::IndexEntry) {
            EXPECT_EQ(jet::examineDatabaseFile(database(), TestDatabase::connectText(), jet::Connection::Check::Quick), jet::Soundness::Sound)
                << "a quick check does not see this damage";
        }
        // The helper reports "ok", the findings of the check, or an error behind "VACUUM INTO: ".
        // Carries therefore means neither of the two recognisable texts: the copy was made, and it
        // is bad.
        const QString plainCopy = damage::wholeCheckOfAPlainCopy(database());
        if (c.compaction == Compaction::Refuses) EXPECT_TRUE(plainCopy.startsWith(QLatin1String("VACUUM INTO: "))) << plainCopy.toStdString();
        else EXPECT_FALSE(plainCopy == QLatin1String("ok") || plainCopy.startsWith(QLatin1String("VACUUM INTO: "))) << plainCopy.toStdString();
        // The file was opened for the checks above, so its date is set once more before the
        // start-up looks at it.
        setWritten(database(), yesterday());
        const auto before = folderState(backupFolder());
        const QByteArray backupBefore = contentOf(backup());
        const QByteArray damaged = contentOf(database());
        // A new script for each case starts with an empty record of boxes. Damage that is repaired
        // shows one box only, so there the No is not used.
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Ok).answer(Answer::No);
        if (c.rows == Rows::Whole) {
            // The rows are read from the damaged file before the start. They are the measure for
            // both the repaired database and the backup made from it.
            const QStringList rows = damage::rowsOf(database());

            EXPECT_TRUE(startUp());

            // The message names the file under which the damaged database was kept, and its
            // content must equal the bytes taken before the start.
            ASSERT_EQ(asked.asked().size(), 1);
            const QRegularExpressionMatch repaired = hasar::kOnarıldı.match(asked.asked()[0].text);
            ASSERT_TRUE(repaired.hasMatch()) << asked.asked()[0].text.toStdString();
            EXPECT_EQ(contentOf(programFolder() + repaired.captured(1)), damaged) << "the damaged file is kept aside";
            EXPECT_TRUE(damage::rowsOf(database()) == rows) << "no row is lost";
            EXPECT_TRUE(damage::rowsOf(backup()) == rows) << "the backup is made from the repaired file";
            EXPECT_TRUE(Veritabanı);
            // This branch leaves the loop early, so it has to close the database itself before the
            // next case replaces the files.
            Veritabanı.reset();
            continue;
        }

        EXPECT_TRUE(startUp());

        ASSERT_EQ(asked.texts().size(), 2);
        EXPECT_EQ(asked.texts()[0], kDamagedDatabase);
        // The backup offered is Qlm.ydk from two days before yesterday, not the copy that carries
        // a date of 2020 in its name.
        expectBackupOffered(asked.texts()[1], yesterday().addDays(-2));
        EXPECT_EQ(asked.asked()[0].icon, Icon::Exclamation);
        EXPECT_EQ(asked.asked()[1].icon, Icon::Question);
        EXPECT_EQ(asked.asked()[1].buttons, controls::Buttons::YesNo);
        EXPECT_EQ(contentOf(backup()), backupBefore) << "the backup stays as it was, byte for byte";
        EXPECT_EQ(folderState(backupFolder()), before);
        EXPECT_EQ(contentOf(database()), damaged) << "No keeps the database as it is";
        // The filter matches the marker as well as a file kept aside. Requiring the marker alone
        // therefore also proves that No moved nothing.
        EXPECT_EQ(namesIn(programFolder()).filter(QStringLiteral("hasarli")), QStringList{QStringLiteral("Qlm.vtb.hasarli")})
            << "and marked: the next start looks again";
        EXPECT_TRUE(Veritabanı) << "the start-up goes on to open the database";
        Veritabanı.reset();
    }
}

// Answers Yes to the offer in three situations: a usable backup, a damaged backup with none before
// it, and a database that another connection holds open. Only the first may start; the other two
// must leave every file as it was, apart from the marker.
TEST_F(DamagedDatabase, YesPutsTheBackupInItsPlaceAndKeepsTheDamagedFileAside)
{
    // The whole message must match, and its captured part is the new file name. That name carries
    // a date and six more digits, which the test cannot predict and so reads from the box.
    const QRegularExpression keptAside(QStringLiteral(
        "^\"Qlm\\.vtb\" adlı veritabanı dosyanız hasarlı olduğu için \"(Qlm-hasarli-\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.vtb)\" adıyla saklandı\\.$"));
    const struct {
        const char* what;
        bool backupDamaged;
        bool openElsewhere;
        QString refused;  // empty: restored
    } cases[] = {
        {"a sound backup: restored", false, false, QString()},
        {"a damaged backup and none before it: told, nothing written, the end", true, false, kDamagedBackup},
        {"the database open in another program: the repair, which holds the file from its first read, does not start; told "
         "that it is put right once the program is closed there, nothing asked, nothing written, the end",
         false, true, hasar::kBaşkaMasalardaAçık},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        placeBackup(yesterday().addDays(-2));
        // Cutting the file changes its date, so the date is set afterwards for both kinds of
        // backup; the offer has to name it.
        if (c.backupDamaged) shape(backup(), File::Truncated);
        setWritten(backup(), yesterday().addDays(-2));
        placeDamaged(Damage::RowText);
        const auto backupsBefore = folderState(backupFolder());
        const QByteArray damaged = contentOf(database());
        // The connection lives until the end of the iteration, so the database stays open
        // elsewhere during the whole start-up. In the other cases the pointer is null.
        const std::unique_ptr<jet::Connection> elsewhere =
            c.openElsewhere ? jet::Connection::open(database(), TestDatabase::sharedOptions()) : nullptr;
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Ok).answer(Answer::Yes);

        // Without a backup that serves, going on would only meet the damage again.
        EXPECT_EQ(startUp(), !c.backupDamaged && !c.openElsewhere);

        const QStringList shown = asked.texts();
        EXPECT_EQ(folderState(backupFolder()), backupsBefore) << "the backups stay as they were";
        // Here the start ends before the damage is announced and before the backup is offered, so
        // the single box is the refusal and both scripted answers stay unused.
        if (c.openElsewhere) {
            EXPECT_EQ(shown, QStringList{c.refused});
            EXPECT_FALSE(Veritabanı) << "no start goes on with the damaged database";
            EXPECT_EQ(contentOf(database()), damaged);
            EXPECT_EQ(namesIn(programFolder()).filter(QStringLiteral("Qlm-hasarli")), QStringList());
            EXPECT_TRUE(QFile::exists(database() + QStringLiteral(".hasarli"))) << "marked: the next start looks again";
            Veritabanı.reset();
            continue;
        }
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[0], kDamagedDatabase);
        expectBackupOffered(shown[1], yesterday().addDays(-2));
        // On a restore the connection is open after the last box; with a damaged backup none may
        // be open.
        EXPECT_EQ(bool(Veritabanı), !c.backupDamaged) << "the start-up goes on to open the database";
        Veritabanı.reset();
        if (!c.refused.isEmpty()) {
            EXPECT_EQ(shown[2], c.refused.contains(u'%') ? c.refused.arg(database()) : c.refused);
            EXPECT_EQ(contentOf(database()), damaged);
            // The prefix "Qlm-hasarli" fits a file kept aside but not the marker
            // "Qlm.vtb.hasarli", which is checked on its own in the next step.
            EXPECT_EQ(namesIn(programFolder()).filter(QStringLiteral("Qlm-hasarli")), QStringList());
            EXPECT_TRUE(QFile::exists(database() + QStringLiteral(".hasarli"))) << "marked: the next start looks again";
            continue;
        }
        const QRegularExpressionMatch kept = keptAside.match(shown[2]);
        ASSERT_TRUE(kept.hasMatch()) << shown[2].toStdString();
        EXPECT_EQ(asked.asked()[2].icon, Icon::Exclamation);
        EXPECT_EQ(contentOf(programFolder() + kept.captured(1)), damaged) << "the damaged file is kept, never deleted";
        // SQLite keeps the highest number handed out by an AUTOINCREMENT table in sqlite_sequence.
        // The damaged file had numbered two warehouses, so the restored one must hold 2 and give
        // its next warehouse 3. This row is taken out, as is the backup's own counter, and then
        // all other rows have to be equal.
        QStringList restored = damage::rowsOf(database());
        EXPECT_EQ(restored.removeAll(QStringLiteral("sqlite_sequence|DepoBilgileriTablosu|2")), 1)
            << "the two warehouse numbers the damaged file handed out are not handed out again";
        QStringList backedUp = damage::rowsOf(backup());
        backedUp.removeIf([](const QString& row) { return row.startsWith(QLatin1String("sqlite_sequence|DepoBilgileriTablosu|")); });
        EXPECT_EQ(restored, backedUp) << "the backup's rows";
    }
}

// Where an older backup serves, the damaged Qlm.ydk is set aside under a name that says so, to be
// kept as an older backup by no refresh, and the messages speak of the backup that serves.
TEST_F(DamagedDatabase, ADamagedBackupIsPassedOverForTheNewestOlderOneThatPassesNamedByItsDateAndNoneIsEverRemoved)
{
    // The state of the database when the start meets a damaged Qlm.ydk. It decides which boxes
    // come before the question about the older backup and whether there is a file to keep aside.
    enum class Db { Missing, DoesNotOpen, DamagedInside };
    const QDate today = QDate::currentDate();
    // The three backups kept before Qlm.ydk, oldest first, made five, four and three days ago.
    const QDate made[] = {today.addDays(-5), today.addDays(-4), today.addDays(-3)};
    // The index counts from the oldest, so olderQuestion(2) names the backup made three days ago.
    const auto olderQuestion = [&](int which) {
        return QStringLiteral("\"Qlm.ydk\" adlı yedek dosyanız hasarlı.\r\n%1 tarihli önceki yedekten oluşturulsun mu?")
            .arg(made[which].toString(QStringLiteral("dd.MM.yyyy")));
    };
    const QString allDamaged = QStringLiteral("\"Qlm.ydk\" adlı yedek dosyanız ve önceki yedekleriniz hasarlı olduğu için veritabanınız "
                                              "yedekten oluşturulamadı! \nLütfen kontrol edip tekrar deneyiniz.");
    // Where an older backup serves, the notice names its date in place of the general wording of
    // kDamagedDatabase.
    const QString damagedDatabase = QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\nVeritabanınızın yedeği yenilenemedi; %1 "
                                                   "tarihli önceki yedek korundu.");
    // Stands for the box that names where the database that did not serve was kept.
    const QString kept = QStringLiteral("kept aside");
    // Stands for the offer of the backup, which names when Qlm.ydk was made and the kept file.
    const QString offered = QStringLiteral("backup offered");
    // The first group accepts either reason, not opening or being damaged, and the second is the
    // file name. Both kinds of database can thus be checked with one expression.
    const QRegularExpression keptAside(QStringLiteral("^\"Qlm\\.vtb\" adlı veritabanı dosyanız (açılamadığı|hasarlı olduğu) için "
                                                      "\"(Qlm-hasarli-[-0-9]+\\.vtb)\" adıyla saklandı\\.$"));
    // olderSound runs from the oldest to the newest, like made. With {true, false, true} the
    // newest passes and serves; with {false, true, false} the newest fails and the middle one,
    // index 1, is offered.
    const struct {
        const char* what;
        Db db;
        std::array<bool, 3> olderSound;
        Answer olderAnswer;  // to the question that names the older backup's date
        int served;          // which older backup becomes the database; -1: none, the program ends
        QStringList boxes;
    } cases[] = {
        {"no database, the older backups sound: the newest of them", Db::Missing, {true, true, true}, Answer::Yes, 2,
         {kRestoreQuestion, olderQuestion(2)}},
        {"no database, only the oldest sound: the oldest", Db::Missing, {true, false, false}, Answer::Yes, 0,
         {kRestoreQuestion, olderQuestion(0)}},
        {"no database, No to the older backup: the end, nothing written", Db::Missing, {true, true, true}, Answer::No, -1,
         {kRestoreQuestion, olderQuestion(2)}},
        {"no database, every backup damaged: told once, the end", Db::Missing, {false, false, false}, Answer::Yes, -1,
         {kRestoreQuestion, allDamaged}},
        {"a database that does not open: the newest older backup that passes", Db::DoesNotOpen, {false, true, false}, Answer::Yes, 1,
         {offered, olderQuestion(1), kept}},
        {"a database damaged inside: the newest older backup that passes", Db::DamagedInside, {true, false, true}, Answer::Yes, 2,
         {damagedDatabase.arg(made[2].toString(QStringLiteral("dd.MM.yyyy"))), offered, olderQuestion(2), kept}},
        {"a database damaged inside, every backup damaged: told once, the end", Db::DamagedInside, {false, false, false}, Answer::Yes,
         -1, {kDamagedDatabase, offered, allDamaged}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        // Each backup holds a warehouse of its own. The damaged Qlm.ydk does not open; a damaged
        // older one opens, and only the whole check finds that an index no longer matches its rows.
        const auto placeBackupHolding = [&](const QString& path, const QString& warehouse, bool sound, const QDateTime& written) {
            // Every backup starts from the delivered file and receives one warehouse with a name
            // of its own. The name later found in the database tells which backup it came from.
            place(TestDatabase::deliveredFile(), path, written);
            jet::executeNative(*jet::Connection::open(path, TestDatabase::sharedOptions()),
                               QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('%1', '%1')").arg(warehouse));
            // Only the index entry is changed, so the file opens normally and a start that did not
            // check it wholly would take it for a good backup.
            if (!sound) damage::changeText(path, QStringLiteral("DepoAdiDizini"), warehouse.toUtf8());
            setWritten(path, written);
        };
        QDir().mkpath(backupFolder());
        QStringList older;
        for (int i = 0; i < 3; ++i) {
            // The ISO date in the name and the file time of nine o'clock agree. The question about
            // the older backup shows the day, and the first offer shows the day with its time.
            older.append(backupFolder() + QStringLiteral("Qlm-%1.ydk").arg(made[i].toString(Qt::ISODate)));
            placeBackupHolding(older[i], QStringLiteral("YEDEK %1").arg(i), c.olderSound[i], QDateTime(made[i], QTime(9, 0)));
        }
        // Qlm.ydk is the newest of the four and is cut in half after its row is written. It is
        // passed over because it is damaged, not because of its age.
        placeBackupHolding(backup(), QStringLiteral("EN YENİ"), true, todayEarly());
        shape(backup(), File::Truncated);
        setWritten(backup(), todayEarly());
        if (c.db == Db::DamagedInside) {
            // Met while the program ran: the next start looks at it whatever the date.
            placeDamaged(Damage::RowText);
            setWritten(database(), todayEarly());
            // Opening the file for writing creates the empty marker. Both files are dated today,
            // so without the marker the start would have no date that calls for a check.
            QFile(database() + QStringLiteral(".hasarli")).open(QIODevice::WriteOnly);
        } else if (c.db == Db::DoesNotOpen) {
            placeDatabase(todayEarly());
            shape(database(), File::Truncated);
        }
        const QByteArray databaseBefore = contentOf(database());
        const QByteArray damagedBackup = contentOf(backup());
        auto backupsBefore = folderState(backupFolder());
        ScriptedMessageBoxes asked;
        // The answers follow the order of the boxes: Ok for the damage notice, which only inner
        // damage brings, then Yes to the first question, then the case's own answer to the older
        // backup.
        if (c.db == Db::DamagedInside) asked.answer(Answer::Ok);
        asked.answer(Answer::Yes).answer(c.olderAnswer);

        EXPECT_EQ(startUp(), c.served >= 0);
        Veritabanı.reset();

        const QStringList shown = asked.texts();
        ASSERT_EQ(shown.size(), c.boxes.size()) << shown.join(u'|').toStdString();
        QString keptAs;
        // Boxes whose text holds a time or a generated file name are matched by pattern; all
        // others must be equal to the expected text.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (c.boxes[i] == offered) {
                const QRegularExpressionMatch question = hasar::kYedekSorusu.match(shown[i]);
                EXPECT_TRUE(question.hasMatch()) << shown[i].toStdString();
                // If no backup serves, there is no date to expect, and only the form of the offer
                // is checked.
                if (c.served >= 0) {
                    EXPECT_EQ(question.captured(1), QDateTime(made[c.served], QTime(9, 0)).toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                        << "the time of the backup that serves";
                }
                continue;
            }
            if (c.boxes[i] != kept) {
                EXPECT_EQ(shown[i], c.boxes[i]);
                continue;
            }
            const QRegularExpressionMatch match = keptAside.match(shown[i]);
            ASSERT_TRUE(match.hasMatch()) << shown[i].toStdString();
            keptAs = match.captured(2);
        }
        if (c.served >= 0) {
            // One file only may carry this name. It is the damaged Qlm.ydk, moved out of the way
            // before the older backup takes over.
            const QStringList setAside = QDir(backupFolder()).entryList({QStringLiteral("Qlm-hasarli-*.ydk")}, QDir::Files);
            ASSERT_EQ(setAside.size(), 1) << setAside.join(u'|').toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Qlm-hasarli-\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.ydk$")).match(setAside[0]).hasMatch())
                << setAside[0].toStdString();
            // Turns the earlier state into the expected one: the digest filed under Qlm.ydk is
            // moved to the new name, so the comparison demands the same bytes there. The right
            // side of the assignment is evaluated first, so the old entry is gone before the new
            // one is made.
            backupsBefore[setAside[0]] = backupsBefore.extract(QStringLiteral("Qlm.ydk")).mapped();
            EXPECT_EQ(contentOf(backupFolder() + setAside[0]), damagedBackup);
            // A start that restored a missing database or one that did not open goes on to write the
            // backup of what it restored.
            if (c.db != Db::DamagedInside) {
                // The new Qlm.ydk is checked by the warehouse in it, and then its digest is taken
                // over into the expected state. After inner damage this step is skipped; the
                // expected state then has no Qlm.ydk, and the comparison fails if one has
                // appeared.
                EXPECT_EQ(warehousesIn(backup()), QStringList{QStringLiteral("YEDEK %1").arg(c.served)});
                backupsBefore[QStringLiteral("Qlm.ydk")] = folderState(backupFolder())[QStringLiteral("Qlm.ydk")];
            }
        }
        EXPECT_EQ(folderState(backupFolder()), backupsBefore)
            << "every backup stays as it was, the damaged ones too, a damaged Qlm.ydk that an older one served in place of set aside";
        if (c.served < 0) {
            EXPECT_EQ(contentOf(database()), databaseBefore) << "nothing is written";
            continue;
        }
        // A single warehouse with the number of the serving backup shows that this backup, and no
        // mixture of two, became the database.
        EXPECT_EQ(warehousesIn(database()), QStringList{QStringLiteral("YEDEK %1").arg(c.served)});
        if (c.db != Db::Missing) {
            EXPECT_EQ(contentOf(programFolder() + keptAs), databaseBefore) << "the database is kept aside";
        }
    }
}

// Several starts on two days, with no row written in between. The refresh must follow the calendar
// and not the changes: one on the first start of each day, none on the later ones.
TEST_F(BackupFaults, TheBackupIsRefreshedOnceADayAlsoOnADayOnWhichTheDatabaseIsOnlyRead)
{
    placeDatabaseWith({QStringLiteral("MERKEZ")}, yesterday());
    placeBackup(yesterday().addDays(-2));
    // How many times a start-up put a new backup in Qlm.ydk's place.
    const auto refreshes = [&] {
        // The log is taken after the database is closed, so it covers the whole start. A refresh
        // is recognised by a rename onto Qlm.ydk; writing the copy beside it does not count.
        calls::startLog();
        EXPECT_TRUE(startUp());
        Veritabanı.reset();
        int count = 0;
        for (const calls::Call& call : calls::takeLog())
            if (call.kind == calls::Call::Kind::Rename && call.to == backup()) ++count;
        return count;
    };
    EXPECT_EQ(refreshes(), 1) << "the first start of the day";
    EXPECT_EQ(refreshes(), 0) << "a second start of the same day";
    EXPECT_EQ(refreshes(), 0) << "a third";
    const QDate tomorrow = QDate::currentDate().addDays(1);
    // Only the program's clock moves. The file system goes on stamping files with the real time.
    clock.set(tomorrow);
    EXPECT_EQ(refreshes(), 1) << "the first start of the next day";
    // Without this the refreshed file would carry the real date of today, which is yesterday for
    // the moved clock, and the next start would refresh again.
    setWritten(backup(), QDateTime(tomorrow, QTime(9, 0)));  // the time that refresh would have had
    EXPECT_EQ(refreshes(), 0) << "a second start of the next day";
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(warehousesIn(backup()), QStringList{QStringLiteral("MERKEZ")});
}

// The second program waits for the first one's refresh, which may find the database damaged and
// put it right, then goes on with the database as the refresh left it.
TEST_F(BackupFaults, TwoProgramsStartingAtOnceRefreshTheBackupOnceWithoutAWordTheSecondWaitingForTheFirst)
{
    // The database is from yesterday and the backup older still, so both programs would have a
    // refresh to make if they ran alone.
    placeDatabaseWith({QStringLiteral("MERKEZ")}, yesterday());
    placeBackup(yesterday().addDays(-2));
    // The first program stops in the middle of its refresh, with its compacted copy written and not
    // yet in place; the second starts meanwhile, and the first goes on a while later.
    const pid_t first = fork();
    // The child plays the first program. It leaves through _exit, so that it does not go on with
    // the test run it inherited, and its exit code tells whether it started without showing a box.
    if (first == 0) {
        calls::stopAtFlushOf(QStringLiteral("Qlm.ydk.yeni"));
        const bool started = startUp();
        _exit(started && boxes.asked().isEmpty() ? 0 : 1);
    }
    int status = 0;
    // WUNTRACED makes the wait return when the child stops and not only when it ends. From here on
    // the refresh is known to be half done.
    waitpid(first, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the first program stopped in its refresh";
    QString waitShown;
    // This has to be set up before startUp, which does not return while it waits. Once the waiting
    // window appears, the first program is continued; without that signal neither program would go
    // on.
    const auto whenWaiting = beklemeGörününce(waitShown, [&](BeklemeFormu*) { kill(first, SIGCONT); });
    calls::startLog();

    EXPECT_TRUE(startUp());

    Veritabanı.reset();
    EXPECT_TRUE(boxes.asked().isEmpty()) << "the second program leaves the refresh to the first";
    EXPECT_EQ(waitShown, hasar::kBaşkaMasaBekleniyor) << "and says that it waits";
    // After the fork each process has its own memory, so this log holds the calls of the second
    // program alone.
    for (const calls::Call& call : calls::takeLog())
        EXPECT_FALSE(call.kind == calls::Call::Kind::Rename && call.to == backup()) << "the second program refreshes nothing";
    // Collects the child once it has really ended, so its exit code can be judged and no process
    // is left behind.
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first program finished its refresh without a word";
    // The old backup has taken the name of its day and a single new one stands in its place. The
    // list has no room for a leftover "Qlm.ydk.yeni" or for a second refresh.
    EXPECT_EQ(namesIn(backupFolder()),
              (QStringList{QStringLiteral("Qlm-%1.ydk").arg(yesterday().addDays(-2).date().toString(Qt::ISODate)), QStringLiteral("Qlm.ydk")}));
    EXPECT_EQ(warehousesIn(backup()), QStringList{QStringLiteral("MERKEZ")});
}

// Plays six days from 1 March 2026, with one new warehouse each day, so that the number of
// warehouses in a backup shows the day it comes from.
TEST_F(BackupFaults, TheNewestBackupIsQlmYdkWithTheFewBeforeItKeptUnderTheirDays)
{
    const QDate first(2026, 3, 1);
    placeDatabaseWith({}, QDateTime(first.addDays(-1), QTime(12, 0)));
    for (int day = 0; day < 6; ++day) {
        const QDate today = first.addDays(day);
        clock.set(today);
        const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('G%1', 'GÜN %1')").arg(day));
        db->close();
        // The database is dated the evening before, as if the work had been done then and this
        // were the first start of the next morning.
        setWritten(database(), QDateTime(today.addDays(-1), QTime(18, 0)));
        ASSERT_TRUE(startUp());
        Veritabanı.reset();
        // The backup has just been stamped with the real time. The next day's start names it after
        // its date, so it needs the date of the simulated day.
        setWritten(backup(), QDateTime(today, QTime(9, 0)));  // the day this backup was made
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
    // The backups of 1 and 2 March are gone: three dated ones are kept beside the newest.
    EXPECT_EQ(namesIn(backupFolder()), (QStringList{QStringLiteral("Qlm-2026-03-03.ydk"), QStringLiteral("Qlm-2026-03-04.ydk"),
                                                     QStringLiteral("Qlm-2026-03-05.ydk"), QStringLiteral("Qlm.ydk")}));
    // The start of 6 March saw six warehouses and wrote them to Qlm.ydk. The backups of the 5th
    // and the 3rd hold five and three, so no later refresh has touched them.
    EXPECT_EQ(warehousesIn(backup()).size(), 6);
    EXPECT_EQ(warehousesIn(backupFolder() + QStringLiteral("Qlm-2026-03-05.ydk")).size(), 5);
    EXPECT_EQ(warehousesIn(backupFolder() + QStringLiteral("Qlm-2026-03-03.ydk")).size(), 3);
}

TEST_F(BackupFaults, AFullOrReadOnlyBackupFolderFailsOnlyTheRefreshAndARefreshNeedsRoomForOneCopy)
{
    placeDatabaseWith({QStringLiteral("MERKEZ")}, yesterday());
    // The rooms in the table are fractions and multiples of the database's size, which is close to
    // the size of the copy that a refresh writes.
    const qint64 copy = QFileInfo(database()).size();
    const struct {
        const char* what;
        qint64 room;  // beside the old backup
        bool readOnly;
        QString box;  // empty: refreshed without a word
    } cases[] = {
        {"a full folder", copy / 2, false, QStringLiteral("Yedek klasöründe yeterli boş alan yok!\n") + kKept},
        {"a read-only folder", 4 * copy, true, QStringLiteral("Yedek klasörüne yazılamıyor!\n") + kKept},
        {"room for one copy and no more", copy + copy / 2, false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file system is made large enough for the old backup plus the room of the case. With
        // half a copy the refresh fails; with one and a half it succeeds, which it could not if it
        // needed two copies at once.
        const qint64 old = QFileInfo(TestDatabase::deliveredFile()).size();
        SmallFileSystem folder(backupFolder(), old + c.room);
        // The skip leaves the whole test, not only this case, since the other cases need the same
        // rights.
        if (!folder.mounted()) {
            GTEST_SKIP() << "a small file system needs the superuser to mount it";
        }
        // Placed after the mount, which would hide anything put into the folder before, and before
        // the folder is made read-only.
        placeBackup(yesterday().addDays(-2));
        if (c.readOnly) {
            ASSERT_TRUE(folder.makeReadOnly());
        }
        const auto before = folderState(backupFolder());
        ScriptedMessageBoxes asked;

        // True in every case, because a failed refresh must not keep the user from the database.
        EXPECT_TRUE(startUp());

        EXPECT_TRUE(Veritabanı) << "the start-up goes on to open the database";
        Veritabanı.reset();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(asked.asked().isEmpty());
            EXPECT_EQ(warehousesIn(backup()), QStringList{QStringLiteral("MERKEZ")});
            continue;
        }
        ASSERT_EQ(asked.asked().size(), 1);
        EXPECT_EQ(asked.asked()[0].text, c.box);
        EXPECT_EQ(asked.asked()[0].icon, Icon::Exclamation);
        EXPECT_EQ(folderState(backupFolder()), before) << "the old backup stays, nothing is left beside it";
    }
}

// The program folder gets half the room of the backup, so the copy breaks off in the middle. The
// start must name the reason, end, and remove what it had written.
TEST_F(BackupFaults, ARestoreIntoAFolderWithoutRoomSaysSoAndLeavesNothingBehind)
{
    emptyFolders();
    placeBackup(yesterday());
    // The folder is mounted empty, so the database is missing and the start asks about the
    // restore.
    SmallFileSystem folder(programFolder(), QFileInfo(backup()).size() / 2);
    if (!folder.mounted()) {
        GTEST_SKIP() << "a small file system needs the superuser to mount it";
    }
    const auto backupBefore = folderState(backupFolder());
    boxes.answer(Answer::Yes);

    EXPECT_FALSE(startUp()) << "without the restored file there is nothing to start on";

    EXPECT_EQ(texts(), (QStringList{kRestoreQuestion,
                                    QStringLiteral("Veritabanı klasöründe yeterli boş alan yok!\nVeritabanınız yedekten oluşturulamadı.")}));
    EXPECT_EQ(boxes.asked().last().icon, Icon::Critical);
    EXPECT_EQ(namesIn(programFolder()), QStringList()) << "no part of the copy is left";
    EXPECT_EQ(folderState(backupFolder()), backupBefore);
}

// Pairs a state of the database with a state of the backup. Each refused case begins without a
// database and must end without one; each restored case must keep the unusable file and put an
// exact copy of the backup in its place.
TEST_F(BackupFaults, TheRestoreRefusesADamagedBackupAndOffersTheBackupForADatabaseThatDoesNotOpen)
{
    // Stand for the offer of the backup, which names when it was made and the file that keeps the
    // database, and for the box that says the database was kept so.
    const QString offered = QStringLiteral("backup offered");
    const QString kept = QStringLiteral("kept aside");
    const struct {
        const char* what;
        File database;
        File backup;
        bool restored;
        QStringList boxes;
    } cases[] = {
        {"no database, a truncated backup: refused, nothing written", File::Missing, File::Truncated, false,
         {kRestoreQuestion, kDamagedBackup}},
        {"no database, an empty backup: refused, nothing written", File::Missing, File::Empty, false, {kRestoreQuestion, kDamagedBackup}},
        {"an empty database: offered the backup, kept aside, restored", File::Empty, File::Good, true, {offered, kept}},
        {"a database cut short in its list of tables: offered the backup, kept aside, restored", File::Truncated, File::Good, true,
         {offered, kept}},
        {"a file that is no database: offered the backup, kept aside, restored", File::NoDatabase, File::Good, true, {offered, kept}},
        {"a database whose password record no longer reads: damaged, no repair keeps the record, offered the backup, kept aside, "
         "restored",
         File::PasswordRecordChanged, File::Good, true, {kDamagedDatabase, offered, kept}},
        {"no database, a backup whose password record no longer reads: refused, nothing written", File::Missing,
         File::PasswordRecordChanged, false, {kRestoreQuestion, kDamagedBackup}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        // The database is placed whole and then shaped, so Missing is a deletion and the other
        // states are changes to a real file.
        placeDatabase(todayEarly());
        shape(database(), c.database);
        const QByteArray damaged = contentOf(database());
        placeBackup(todayEarly());
        shape(backup(), c.backup);
        // Dated today, so no refresh is due and the backup folder can be compared as a whole after
        // the start.
        setWritten(backup(), todayEarly());
        const auto backupsBefore = folderState(backupFolder());
        ScriptedMessageBoxes asked;
        // The answers are derived from the expected boxes: Yes wherever something is offered, Ok
        // for a plain notice. A new case thus needs no answers of its own.
        for (const QString& box : c.boxes) asked.answer(box == offered || box == kRestoreQuestion ? Answer::Yes : Answer::Ok);

        EXPECT_EQ(startUp(), c.restored);

        const QStringList shown = asked.texts();
        ASSERT_EQ(shown.size(), c.boxes.size()) << shown.join(u'|').toStdString();
        QString keptAside;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (c.boxes[i] == offered) {
                const QRegularExpressionMatch question = hasar::kYedekSorusu.match(shown[i]);
                EXPECT_TRUE(question.hasMatch()) << shown[i].toStdString();
                // The offer already names the file that will hold the old database. The name is
                // remembered so that the later notice and the file itself can be checked against
                // the same promise.
                keptAside = question.captured(2);
            } else if (c.boxes[i] == kept) {
                EXPECT_EQ(shown[i], hasar::kenaraAlındı(keptAside));
            } else {
                EXPECT_EQ(shown[i], c.boxes[i]);
            }
        }
        EXPECT_EQ(folderState(backupFolder()), backupsBefore);
        if (!c.restored) {
            EXPECT_EQ(namesIn(programFolder()), QStringList()) << "nothing is written";
            continue;
        }
        EXPECT_EQ(contentOf(programFolder() + keptAside), damaged) << "the file that did not open is kept, never deleted";
        // Equal byte for byte: this restore copies the backup and does not rebuild it.
        EXPECT_EQ(contentOf(database()), contentOf(backup()));
        EXPECT_TRUE(Veritabanı);
        Veritabanı.reset();
    }
}

// The database is sound in each case and only its surroundings are at fault. A start that took one
// of these faults for damage would show itself through a changed file, a marker or a file kept
// aside.
TEST_F(BackupFaults, WhatKeepsASoundDatabaseFromBeingWrittenOrReadNowIsNamedAndTheFileStaysWhereItIsUnchanged)
{
    enum class Fault { ReadOnlyFile, ReadOnlyFolder, HeldByAnotherProgram, JournalToRollBack, FullDiskAndAJournal };
    // The reason is filled in where %1 stands, so the two refusals share the rest of the sentence.
    const QString cannotStart = QStringLiteral("\"Qlm.vtb\" adlı veritabanı %1 için program başlayamıyor! \nLütfen kontrol edip tekrar deneyiniz.");
    const struct {
        const char* what;
        Fault fault;
        QString box;  // empty: nothing is said
        bool goesOn;
    } cases[] = {
        {"a read-only file", Fault::ReadOnlyFile, cannotStart.arg(QStringLiteral("dosyanız salt okunur olduğu")), false},
        {"a read-only folder", Fault::ReadOnlyFolder, cannotStart.arg(QStringLiteral("dosyanızın klasörüne yazılamadığı")), false},
        {"a file another program holds for a moment: the start waits for it, and says so", Fault::HeldByAnotherProgram, QString(), true},
        {"a journal that a program ended in the middle of a write left: rolled back", Fault::JournalToRollBack, QString(), true},
        {"a full disk, and such a journal: rolled back", Fault::FullDiskAndAJournal, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        placeBackup(yesterday().addDays(-2));
        // Optional, because only two faults need a small file system. It is destroyed at the end
        // of each iteration, after the objects declared below it.
        std::optional<SmallFileSystem> folder;
        if (c.fault == Fault::ReadOnlyFolder || c.fault == Fault::FullDiskAndAJournal) {
            // Four copies of the delivered file and 1,048,576 bytes more: room enough to prepare
            // the case before the folder is filled or made read-only.
            folder.emplace(programFolder(), 4 * QFileInfo(TestDatabase::deliveredFile()).size() + (1 << 20));
            if (!folder->mounted()) {
                GTEST_SKIP() << "a small file system needs the superuser to mount it";
            }
        }
        placeDatabaseWith({QStringLiteral("MERKEZ")}, yesterday());
        // The sound bytes are noted before a journal is left, for they are what a rollback has to
        // bring back.
        const QByteArray sound = contentOf(database());
        if (c.fault == Fault::JournalToRollBack || c.fault == Fault::FullDiskAndAJournal) {
            // A hot journal is what SQLite finds after a write that did not finish. The next
            // access restores the old pages from it, and the date is reset because preparing this
            // state wrote to the file.
            damage::leaveHotJournal(database());
            setWritten(database(), yesterday());
        }
        if (c.fault == Fault::FullDiskAndAJournal) {
            QFile filler(programFolder() + QStringLiteral("dolgu"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            // Writes blocks of 4096 bytes until the disk takes no more. QFile buffers what it is
            // given, so the flush is needed to learn that the space has run out.
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
        }
        // Only now, with the database in place, can the folder be closed to writing.
        if (c.fault == Fault::ReadOnlyFolder) {
            ASSERT_TRUE(folder->makeReadOnly());
        }
        std::optional<ReadOnlyFile> readOnly;
        if (c.fault == Fault::ReadOnlyFile) {
            readOnly.emplace(database());
            if (!readOnly->mounted()) {
                GTEST_SKIP() << "a read-only file needs the superuser to mount it";
            }
        }
        std::unique_ptr<jet::Connection> holder;
        QString waitShown;
        std::unique_ptr<QTimer> whenWaiting;
        if (c.fault == Fault::HeldByAnotherProgram) {
            // An exclusive connection in this same process stands for the other program.
            jet::OpenOptions exclusive = TestDatabase::sharedOptions();
            exclusive.exclusive = true;
            holder = jet::Connection::open(database(), exclusive);
            // The waiting window triggers the release of the database, so the start can go on only
            // after it has said that it waits. The timer refers to holder and is declared after
            // it, hence destroyed before it.
            whenWaiting = beklemeGörününce(waitShown, [&](BeklemeFormu*) { holder.reset(); });
        }
        ScriptedMessageBoxes asked;

        EXPECT_EQ(startUp(), c.goesOn);

        EXPECT_EQ(asked.texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box.contains(u'%') ? c.box.arg(database()) : c.box});
        EXPECT_EQ(bool(Veritabanı), c.goesOn) << "the start-up goes on with the database wherever it can";
        if (c.fault == Fault::HeldByAnotherProgram) {
            EXPECT_EQ(waitShown, hasar::kBaşkaMasaBekleniyor);
        }
        Veritabanı.reset();
        // Compared after the connection is closed. For the two journal cases equality means that
        // the unfinished write was undone completely.
        EXPECT_EQ(contentOf(database()), sound) << "the file stays where it is, as it was written";
        EXPECT_FALSE(QFile::exists(database() + QStringLiteral("-journal")));
        EXPECT_EQ(namesIn(programFolder()).filter(QStringLiteral("hasarli")), QStringList()) << "nothing is kept aside";
    }
}

// SQLite gives a page that its check could not read as a finding of the check: a read error (a
// network share that drops for a moment) or a lack of memory met by the check of the database at the
// first start of a day, or by the whole check of the backup that restores a missing database, is
// named as the start-up names that error when SQLite raises it itself, and is never taken for
// damage: nothing is moved, rebuilt or restored for it.
TEST_F(BackupFaults, AReadErrorOrALackOfMemoryMetByACheckIsNamedAndNothingIsMovedRebuiltOrRestoredForIt)
{
    enum class Checked { Database, Backup };
    // The fourth leaf page of the entry table. fillForPageDamage has to write enough entries for
    // four leaves to exist, so the file is filled before this is asked.
    const auto entryLeaf = [](const QString& file) { return damage::pagesOf(file, QStringLiteral("GirisIslemleriTablosu"), QStringLiteral("leaf")).at(3); };
    // The free list's first trunk page, which only the checks read.
    const auto freeListTrunk = [](const QString& file) {
        // Bytes 32 to 35 of an SQLite file hold this page number with the highest byte first: 0,
        // 0, 1, 2 gives 256 + 2 = 258. The casts to unsigned char keep a byte of 128 or more from
        // turning negative before it is shifted.
        const QByteArray head = contentOf(file).left(36);
        return qint64(static_cast<unsigned char>(head[32])) << 24 | static_cast<unsigned char>(head[33]) << 16 |
               static_cast<unsigned char>(head[34]) << 8 | static_cast<unsigned char>(head[35]);
    };
    const QString readError = QStringLiteral("Disk veya ağ hatası.\n") + kKept;
    const QString noMemory = QStringLiteral("Yetersiz bellek.\n") + kKept;
    const struct {
        const char* what;
        Checked checked;
        // A function and not a number, because the page can be looked up only after the loop has
        // made the file.
        std::function<qint64(const QString&)> page;
        int resultCode;
        QStringList boxes;
    } cases[] = {
        {"a read error in a leaf of the database's entries", Checked::Database, entryLeaf, SQLITE_IOERR_READ, {readError}},
        {"a lack of memory in a leaf of the database's entries", Checked::Database, entryLeaf, SQLITE_NOMEM, {noMemory}},
        {"a read error in the database's free list", Checked::Database, freeListTrunk, SQLITE_IOERR_READ, {readError}},
        {"a read error in a leaf of the backup's entries", Checked::Backup, entryLeaf, SQLITE_IOERR_READ, {kRestoreQuestion}},
        {"a lack of memory in a leaf of the backup's entries", Checked::Backup, entryLeaf, SQLITE_NOMEM, {kRestoreQuestion}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        // In the Backup cases only Qlm.ydk is placed. The database stays missing, which is what
        // makes the start check the backup wholly.
        const QString checked = c.checked == Checked::Database ? database() : backup();
        const QDateTime written = c.checked == Checked::Database ? yesterday() : todayEarly();
        if (c.checked == Checked::Database) placeDatabase(written);
        else placeBackup(written);
        damage::fillForPageDamage(*jet::Connection::open(checked, TestDatabase::sharedOptions()));
        setWritten(checked, written);
        // A backup from two days before yesterday makes the refresh due, and with it the check of
        // the database.
        if (c.checked == Checked::Database) placeBackup(yesterday().addDays(-2));
        // An older backup that serves, should Qlm.ydk be passed over.
        place(TestDatabase::deliveredFile(), backupFolder() + QStringLiteral("Qlm-2020-01-01.ydk"), yesterday().addDays(-3));
        const QByteArray databaseBefore = contentOf(database());
        const auto backupsBefore = folderState(backupFolder());
        ScriptedMessageBoxes asked;
        // One Yes is enough to restore. The second would accept a wrongly offered older backup,
        // and that box would then stand in the list compared below.
        asked.answer(Answer::Yes).answer(Answer::Yes);
        // The reads of this one page fail with the given code for as long as the object lives. It
        // is made last, so that preparing the files and noting their state do not meet the fault.
        const damage::FailingReads failing(checked, c.page(checked), c.resultCode);

        EXPECT_TRUE(startUp());

        // Without this the case could pass emptily, with no check ever having reached the page.
        EXPECT_EQ(failing.failed(), 1) << "a check met the page";
        EXPECT_EQ(asked.texts(), c.boxes);
        EXPECT_TRUE(Veritabanı) << "the start-up goes on";
        Veritabanı.reset();
        EXPECT_EQ(folderState(backupFolder()), backupsBefore) << "the backups stay as they were";
        EXPECT_EQ(contentOf(database()), c.checked == Checked::Database ? databaseBefore : contentOf(backup()))
            << "the database stays as it was; a missing one is restored from Qlm.ydk";
        EXPECT_EQ(namesIn(programFolder()).filter(QStringLiteral("hasarli")), QStringList()) << "nothing is kept aside or marked";
    }
}

// Ends a start-up in a child process at the first flush of a file whose name holds the text, as
// a kill would; the child's boxes are answered Yes.
void killStartUpAt(const QString& text, const std::function<void()>& startUp)
{
    // The kill has to hit a process of its own. SIGKILL lets no destructor run, so the files stay
    // just as they were at that moment.
    const pid_t child = fork();
    if (child == 0) {
        calls::killAtFlushOf(text);
        startUp();
        // Reached only if no flushed file had the text in its name. The child then ends normally
        // and the assertion below reports that the kill did not happen.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the kill landed in the middle";
}

// First a start is killed while its copy lies beside the target, then a second one runs
// undisturbed. The copy must be there after the first and gone after the second.
TEST_F(BackupFaults, AKilledRefreshOrRestoreLeavesFilesThatTheNextStartRemoves)
{
    const struct {
        const char* what;
        bool databaseMissing;
        QString killedAt;
        bool inBackupFolder;
    } cases[] = {
        {"a refresh killed before its copy takes the backup's place", false, QStringLiteral("Qlm.ydk.yeni"), true},
        {"a restore killed before its copy takes the database's place", true, QStringLiteral("Qlm.vtb.copy-"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The backup is old enough for a refresh to be due where the database is present; where it
        // is missing, the restore comes first.
        machine(c.databaseMissing, yesterday().addDays(-2));
        const QString folder = c.inBackupFolder ? backupFolder() : programFolder();
        const QStringList before = namesIn(folder);
        // The forked child works on its own copy of this script, so the answers it uses are still
        // there for the second start.
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Yes);
        asked.answer(Answer::Yes);

        killStartUpAt(c.killedAt, [&] { startUp(); });
        // What remains after the earlier names are removed was written by the killed start. If
        // nothing remained, the clean-up checked below would have had nothing to do.
        QStringList left = namesIn(folder);
        for (const QString& name : before) left.removeAll(name);
        EXPECT_FALSE(left.isEmpty()) << "the killed start-up left its copy";

        EXPECT_TRUE(startUp());
        Veritabanı.reset();
        // Dated backups begin with "Qlm-" and may stay. A leftover "Qlm.ydk.yeni" or
        // "Qlm.vtb.copy-" has a full stop there and fits none of the three.
        for (const QString& name : namesIn(folder))
            EXPECT_TRUE(name == QLatin1String("Qlm.vtb") || name == QLatin1String("Qlm.ydk") || name.startsWith(QLatin1String("Qlm-")))
                << name.toStdString() << " is left behind";
    }
}

// A power cut can lose data that was written but not flushed, and a rename can reach the disk
// before the content does. The order of the logged calls must rule that out for the refresh and
// for the restore.
TEST_F(BackupFaults, ACopyReachesTheDiskWithItsFolderBeforeItTakesItsPlace)
{
    const struct {
        const char* what;
        bool databaseMissing;
        bool backupDue;
        QString target;
    } cases[] = {
        {"the refresh's checked copy becomes Qlm.ydk", false, true, QStringLiteral("backup")},
        {"the restore's copy becomes Qlm.vtb", true, false, QStringLiteral("database")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the restore case the backup is from today, so no refresh of the backup is due beside
        // the restore.
        machine(c.databaseMissing, c.backupDue ? yesterday().addDays(-2) : todayEarly());
        const QString target = c.target == QLatin1String("backup") ? backup() : database();
        const QString folder = QFileInfo(target).absolutePath();
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Yes);

        calls::startLog();
        EXPECT_TRUE(startUp());
        const std::vector<calls::Call> log = calls::takeLog();
        Veritabanı.reset();

        // Gives the position of the first fitting call from a starting point, or the size of the
        // log if there is none. A call that did not happen therefore counts as later than all
        // others and fails the comparisons below.
        const auto at = [&](const std::function<bool(const calls::Call&)>& test, size_t from) {
            for (size_t i = from; i < log.size(); ++i)
                if (test(log[i])) return i;
            return log.size();
        };
        // The rename is found first, because it names the temporary copy whose flush has to be
        // looked for. The assertion keeps the log from being read past its end.
        const size_t renamed = at([&](const calls::Call& call) { return call.kind == calls::Call::Kind::Rename && call.to == target; }, 0);
        ASSERT_LT(renamed, log.size()) << "the copy is renamed into place";
        const QString copy = log[renamed].path;
        const size_t copyFlushed = at([&](const calls::Call& call) { return call.kind == calls::Call::Kind::Flush && call.path == copy; }, 0);
        const size_t folderFlushed =
            at([&](const calls::Call& call) { return call.kind == calls::Call::Kind::Flush && call.path == folder; }, copyFlushed);
        // A log of flush copy, flush folder, rename, flush folder gives the positions 0, 1, 2 and
        // 3 and passes. The second flush of the folder is needed because the new name is an entry
        // of the folder, not part of the file.
        const size_t folderFlushedAfter =
            at([&](const calls::Call& call) { return call.kind == calls::Call::Kind::Flush && call.path == folder; }, renamed);
        EXPECT_LT(copyFlushed, renamed) << "the copy is on the disk before the rename";
        EXPECT_LT(folderFlushed, renamed) << "and so is its folder";
        EXPECT_LT(folderFlushedAfter, log.size()) << "the rename itself is put on the disk";
    }
}

}  // namespace
