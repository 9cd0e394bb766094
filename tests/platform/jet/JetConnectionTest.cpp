// Opening a database file, sharing it between connections and processes, relations and the
// transaction guard.
#include "platform/jet/JetSchema.h"
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/FailingReads.h"
#include "tests/support/FileDamage.h"
#include "tests/support/StockRows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using jet::Value;

namespace {

// Gives a shared, writable open unless told otherwise. The fields not named here keep the defaults
// of OpenOptions, so a test that needs another one, such as a shorter wait for a lock, sets it on
// the result.
jet::OpenOptions withConnect(const QString& connect, bool exclusive = false, bool readOnly = false)
{
    jet::OpenOptions options;
    options.connect = connect;
    options.exclusive = exclusive;
    options.readOnly = readOnly;
    return options;
}

TEST(JetConnection, OpenFailsWithTheEngineNumbers)
{
    TestDatabase db;
    const QString folder = db.folder();
    // Plain text, well past the length of SQLite's header, so the open fails on what the file
    // holds and not on its being short or empty.
    QFile text(QDir(folder).filePath(QStringLiteral("metin.vtb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    QFile damaged(QDir(folder).filePath(QStringLiteral("hasarli.vtb")));
    QFile::copy(db.path(), damaged.fileName());
    // ReadWrite does not truncate, so only the first 14 bytes change, inside SQLite's 16-byte
    // header string. The rest stays a true copy of the database.
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.write("not the header");
    damaged.close();
    // The password record with one character changed: out of its shape, or still in it.
    const auto withRecordChanged = [&](const QString& name, const QString& change) {
        const QString path = QDir(folder).filePath(name);
        QFile::copy(db.path(), path);
        // The connection is a temporary that ends with this statement, so the changed copy is
        // closed before a case opens it. The copy still has the right password at this point,
        // which is why it can be opened to be changed.
        jet::executeNative(*jet::Connection::open(path, withConnect(TestDatabase::connectText())),
                           QStringLiteral("UPDATE jet_properties SET value = %1 WHERE name = 'password'").arg(change));
        return path;
    };
    // SQL's substr counts from 1: the first character becomes 'x' and the rest is kept, which
    // breaks the shape of the record.
    const QString unreadable = withRecordChanged(QStringLiteral("kayit.vtb"), QStringLiteral("'x' || substr(value, 2)"));
    // Only the eighth character changes, and to another digit in any case: '0' becomes '1',
    // anything else becomes '0'. The length and the characters around it stay, so the record still
    // reads but no longer matches the password.
    const QString mismatched =
        withRecordChanged(QStringLiteral("ozet.vtb"), QStringLiteral("substr(value, 1, 7) || (CASE substr(value, 8, 1) WHEN '0' THEN '1' "
                                                                     "ELSE '0' END) || substr(value, 9)"));

    const QString password = TestDatabase::connectText();
    // Each case differs from a good open in its path or in its connect text. The password in
    // another case is made with toUpper, or with toLower when the text is in capitals already and
    // toUpper would change nothing.
    const struct {
        const char* what;
        QString path;
        QString connect;
        int number;
    } cases[] = {
        {"wrong password", db.path(), QStringLiteral(";Pwd=yanlis"), jet::errors::kNotValidPassword},
        {"no password", db.path(), QString(), jet::errors::kNotValidPassword},
        {"password in another case", db.path(), password.toUpper() == password ? password.toLower() : password.toUpper(),
         jet::errors::kNotValidPassword},
        {"no such folder", QDir(folder).filePath(QStringLiteral("yok/Qlm.vtb")), password, jet::errors::kPathNotValid},
        {"no such file", QDir(folder).filePath(QStringLiteral("yok.vtb")), password, jet::errors::kFileNotFound},
        {"not a database", text.fileName(), password, jet::errors::kDatabaseDamaged},
        {"damaged", damaged.fileName(), password, jet::errors::kDatabaseDamaged},
        {"a folder", folder, password, jet::errors::kCannotOpenFile},
        {"a password record that no longer reads", unreadable, password, jet::errors::kDatabaseDamaged},
        {"a password record that reads but holds another password", mismatched, password, jet::errors::kNotValidPassword},
    };
    // errorOf gives the number of the error raised, or 0 when there is none, so a case that opened
    // by mistake shows up as 0 against its expected number.
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { jet::Connection::open(c.path, withConnect(c.connect)); }), c.number) << c.what;
    // Other keys ahead of the password do not disturb the open. The two texts are joined with
    // nothing between them, so the password text must bring its own leading semicolon.
    EXPECT_NO_THROW(jet::Connection::open(db.path(), withConnect(QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0") + password)));
}

TEST(JetConnection, AFileWithoutWritePermissionCannotBeOpenedForWriting)
{
    // The superuser may write a file whatever its permission bits say, so the refusal expected
    // below would not come.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TestDatabase db;
    // Permissions are checked when a file is opened, so this binds the connections opened from
    // here on and not a descriptor that is already open.
    QFile::setPermissions(db.path(), QFileDevice::ReadOwner);
    EXPECT_EQ(errorOf([&] { db.openAnother(); }), jet::errors::kCannotOpenFile);
    // The same file opens when only reading is asked for, which shows that the refusal above came
    // from the wish to write.
    EXPECT_NO_THROW(db.openAnother(withConnect(TestDatabase::connectText(), false, true)));
    QFile::setPermissions(db.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(JetConnection, AReadOnlyConnectionReadsButDoesNotWrite)
{
    TestDatabase db;
    StockRows(db).warehouse(QStringLiteral("MERKEZ"));
    // Opened beside the connection that db holds: a shared reader and a shared writer may have the
    // file together.
    const auto reader = db.openAnother(withConnect(TestDatabase::connectText(), false, true));
    EXPECT_EQ(reader->openRecordset(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu")).field(QStringLiteral("DepoAdi")),
              Value(QStringLiteral("MERKEZ")));
    // The refusal is an error raised by the statement itself. The open and the read before it
    // succeed.
    EXPECT_EQ(errorOf([&] { reader->execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu")); }), jet::errors::kReadOnly);
}

// Tries both orders. With the exclusive holder first, later opens fail with kExclusivelyLocked;
// with shared connections first, the exclusive open fails with kFileInUse. The number thus tells
// the caller which side holds the file.
TEST(JetConnection, AnExclusiveHolderKeepsEveryOtherConnectionOut)
{
    TestDatabase db;
    // The connection that db holds counts as a user of the file too; left open, it would make the
    // exclusive open below fail.
    db.close();
    {
        const auto holder = db.openAnother(withConnect(TestDatabase::connectText(), true));
        // Shared, read-only and exclusive opens are each tried, since asking for less does not get
        // past an exclusive holder.
        EXPECT_EQ(errorOf([&] { db.openAnother(); }), jet::errors::kExclusivelyLocked);
        EXPECT_EQ(errorOf([&] { db.openAnother(withConnect(TestDatabase::connectText(), false, true)); }), jet::errors::kExclusivelyLocked);
        EXPECT_EQ(errorOf([&] { db.openAnother(withConnect(TestDatabase::connectText(), true)); }), jet::errors::kExclusivelyLocked);
        // The holder itself can write. The row is counted further down, through a connection
        // opened after the holder is gone.
        holder->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('A', 'A')"));
    }
    // Once it closes, shared connections open again; an exclusive open then finds the file in use.
    const auto first = db.openAnother();
    const auto second = db.openAnother();
    EXPECT_EQ(second->openRecordset(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu")).field(QStringLiteral("Sayi")),
              Value(1));
    EXPECT_EQ(errorOf([&] { db.openAnother(withConnect(TestDatabase::connectText(), true)); }), jet::errors::kFileInUse);
}

TEST(JetConnection, AnExclusiveHolderInAnotherProcessKeepsThisOneOut)
{
    TestDatabase db;
    // Closed before the fork, so that the child inherits no open SQLite connection; SQLite does
    // not allow one to be carried across a fork.
    db.close();
    // One pipe for each direction, with index 0 for reading and 1 for writing. The child reports
    // on toParent that it has tried to open the file, then waits on toChild until the parent has
    // made its own attempt.
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stays 'x' unless the open succeeds, so the parent can tell a failed open in the child
        // from a file that is held.
        char signal = 'x';
        try {
            // Held while the child blocks in the read below, and closed on leaving the try block.
            // The parent's attempt falls between the two.
            const auto holder = jet::Connection::open(db.path(), withConnect(TestDatabase::connectText(), true));
            signal = 'o';
            (void)!write(toParent[1], &signal, 1);
            (void)!read(toChild[0], &signal, 1);
        } catch (...) {
            (void)!write(toParent[1], &signal, 1);
        }
        // _exit runs no destructors and no exit handlers, so the child neither takes down its copy
        // of the parent's test objects nor goes on to run tests of its own.
        _exit(0);
    }
    char signal = 0;
    // Blocks until the child has reported, so the attempt below cannot come before the child's
    // lock.
    ASSERT_EQ(read(toParent[0], &signal, 1), 1);
    ASSERT_EQ(signal, 'o');
    EXPECT_EQ(errorOf([&] { db.openAnother(); }), jet::errors::kExclusivelyLocked);
    (void)!write(toChild[1], &signal, 1);
    int status = 0;
    // Waits for the child to end, and its lock with it. Without this the open that follows could
    // still meet the exclusive holder.
    waitpid(child, &status, 0);
    EXPECT_NO_THROW(db.openAnother());
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

// What keeps a file from being read is not always damage: a journal that a read-only connection
// may not roll back, a lock past the wait. Each is raised as what it is, and a connection that may
// write rolls the journal back and reads the file as it was before the write it undoes.
TEST(JetConnection, AFileThatCannotBeReadNowIsNotCalledDamaged)
{
    TestDatabase db;
    StockRows(db).warehouse(QStringLiteral("MERKEZ"));
    db.close();
    // Taken with no connection open and before the journal is made, as the content that the
    // rollback must give back byte for byte.
    const QByteArray written = damage::contentOf(db.path());
    jet::OpenOptions reader = withConnect(TestDatabase::connectText(), false, true);
    // The last step has to run out of this wait, so it is cut to a tenth of a second.
    reader.busyTimeoutMilliseconds = 100;

    damage::leaveHotJournal(db.path());
    EXPECT_EQ(errorOf([&] { db.openAnother(reader); }), jet::errors::kReadOnly) << "a journal left to roll back";
    // Examining the file with its right password meets the same journal, and raises the error
    // where it might have returned a verdict of damage.
    EXPECT_EQ(errorOf([&] { jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), jet::Connection::Check::Whole); }),
              jet::errors::kReadOnly);
    {
        // A connection that may write does the rollback as part of opening and reading. The block
        // closes it before the file's bytes are compared.
        const auto writer = db.openAnother();
        EXPECT_EQ(writer->openRecordset(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu")).field(QStringLiteral("DepoAdi")),
                  Value(QStringLiteral("MERKEZ")));
    }
    // A journal that is still there would be taken as one to roll back at the next open.
    EXPECT_FALSE(QFile::exists(db.path() + QStringLiteral("-journal")));
    EXPECT_EQ(damage::contentOf(db.path()), written) << "the rollback gives the file back as it was";

    // Another program writing the file, under SQLite's own lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once, with no write needed, and keeps even readers out
    // until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(errorOf([&] { db.openAnother(reader); }), jet::errors::kCurrentlyLocked) << "locked past the wait";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
}

// A file that SQLite still reads as a database has rows to rebuild from, though the layer may not
// open it; one that it does not read has none.
TEST(JetConnection, SQLiteReadsAFileAsADatabaseUnlessItIsEmptyOfAnotherKindOrItsFirstPagesAreDamaged)
{
    TestDatabase db;
    StockRows(db).warehouse(QStringLiteral("MERKEZ"));
    db.close();
    // The content each case starts from, and the source from which two of the cases cut or patch
    // their damage.
    const QByteArray sound = damage::contentOf(db.path());
    // The number of the first leaf page of a table or index. It is looked up in the file at hand,
    // so the test relies on no fixed page number.
    const auto page = [](const QString& file, const QString& tree) { return damage::pagesOf(file, tree, QStringLiteral("leaf")).at(0); };
    // The two flags are separate on purpose: opens is whether the layer accepts the file with the
    // right password, reads is whether SQLite can read it as a database. The cases with opens
    // false and reads true are files the layer refuses though their rows can still be got at.
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        bool opens;
        bool reads;
    } cases[] = {
        {"a sound file", [](const QString&) {}, true, true},
        {"the page of the layer's properties zeroed",
         [&](const QString& file) { damage::zeroPage(file, page(file, QStringLiteral("jet_properties"))); }, false, true},
        {"a password record that holds another password",
         [](const QString& file) {
             jet::executeNative(*jet::Connection::open(file, withConnect(TestDatabase::connectText())),
                                QStringLiteral("UPDATE jet_properties SET value = substr(value, 1, 7) || (CASE substr(value, 8, 1) WHEN '0' "
                                               "THEN '1' ELSE '0' END) || substr(value, 9) WHERE name = 'password'"));
         },
         false, true},
        {"empty", [](const QString& file) { damage::writeContent(file, {}); }, false, false},
        {"another kind of file", [](const QString& file) { damage::writeContent(file, QByteArray(8192, 'x')); }, false, false},
        {"its head overwritten",
         [&](const QString& file) { damage::writeContent(file, "not the header" + sound.mid(14)); }, false, false},
        {"cut short within its list of tables",
         [&](const QString& file) { damage::writeContent(file, sound.left(sound.size() / 2)); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the sound content back first, so that the damage of one case does not carry over
        // into the next.
        damage::writeContent(db.path(), sound);
        c.make(db.path());

        // The connection opened here is dropped inside the lambda, so the next check looks at a
        // file that this test no longer has open.
        EXPECT_EQ(errorOf([&] { jet::Connection::open(db.path(), withConnect(TestDatabase::connectText())); }) == 0, c.opens);
        EXPECT_EQ(jet::readsAsDatabase(db.path()), c.reads);
    }
    // A missing file is raised as an error and not answered with false, so a caller cannot take it
    // for a file without rows.
    EXPECT_EQ(errorOf([&] { jet::readsAsDatabase(QDir(db.folder()).filePath(QStringLiteral("yok.vtb"))); }), jet::errors::kFileNotFound);
}

// The layer reads its password record from its table: damage to the table's index keeps no file
// from opening, and is found by the check, as damage to any other index is.
TEST(JetConnection, DamageToTheIndexOfTheLayersPropertiesKeepsNoFileFromOpeningAndTheCheckFindsIt)
{
    TestDatabase db;
    db.close();
    // SQLite itself makes and names this index, for a key or unique column of the table. Zeroing
    // its leaf leaves the table's own pages whole.
    damage::zeroPage(db.path(), damage::pagesOf(db.path(), QStringLiteral("sqlite_autoindex_jet_properties_1"), QStringLiteral("leaf")).at(0));

    // A wrong password is still told as a wrong password, which is possible only if the record was
    // read in spite of the damaged index.
    EXPECT_EQ(errorOf([&] { jet::Connection::open(db.path(), withConnect(QStringLiteral(";Pwd=yanlis"))); }), jet::errors::kNotValidPassword);
    // With std::nullopt no check is asked for, and the file passes; the quick check on the next
    // line is what finds the index.
    EXPECT_EQ(jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), std::nullopt), jet::Soundness::Sound);
    EXPECT_EQ(jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), jet::Connection::Check::Quick), jet::Soundness::Damaged);
}

// Before a file is moved aside and replaced, no other user may have it: a connection of this layer,
// or any program that reads or writes it under SQLite's own locks. The file is never read as a
// database on the way, so that one which no longer opens can still be held.
TEST(JetFileHold, KeepsEveryOtherUserOutWithoutReadingTheFileAsADatabase)
{
    // Who has the file when the hold is tried. The two Program holders use plain SQLite and know
    // nothing of this layer, so only SQLite's own locks can show them.
    enum class Holder { Nobody, Connection, ExclusiveConnection, ProgramReading, ProgramWriting };
    const struct {
        const char* what;
        Holder holder;
        bool headerOverwritten;
        int error;
    } cases[] = {
        {"nobody", Holder::Nobody, false, 0},
        {"nobody, and a first page that no longer reads as a database", Holder::Nobody, true, 0},
        {"a connection open", Holder::Connection, false, jet::errors::kFileInUse},
        {"a connection open exclusively", Holder::ExclusiveConnection, false, jet::errors::kExclusivelyLocked},
        {"another program in the middle of a read", Holder::ProgramReading, false, jet::errors::kFileInUse},
        {"another program in the middle of a write", Holder::ProgramWriting, false, jet::errors::kFileInUse},
    };
    // Reads as an unrelated program would, through a new connection each time. No busy timeout is
    // set, so a locked file gives SQLITE_BUSY at once instead of a wait.
    const auto sqliteRead = [](const QString& path) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        return rc;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        db.close();
        if (c.headerOverwritten) {
            QByteArray content = damage::contentOf(db.path());
            content.replace(0, 16, QByteArray(16, 'x'));
            damage::writeContent(db.path(), content);
            // Shows that the layer can no longer open this file, so that the hold taken below
            // cannot depend on opening it.
            EXPECT_EQ(errorOf([&] { db.openAnother(withConnect(TestDatabase::connectText(), true)); }), jet::errors::kDatabaseDamaged);
        }
        // Declared outside the conditions so that the connection is still open when the hold is
        // tried, and is closed at the end of each round.
        std::unique_ptr<jet::Connection> connection;
        if (c.holder == Holder::Connection) connection = db.openAnother();
        if (c.holder == Holder::ExclusiveConnection) connection = db.openAnother(withConnect(TestDatabase::connectText(), true));
        // Both stay null when no other program takes part; SQLite's finalize and close accept
        // null, so the cleanup below needs no condition.
        sqlite3* program = nullptr;
        sqlite3_stmt* reading = nullptr;
        if (c.holder == Holder::ProgramReading || c.holder == Holder::ProgramWriting) {
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &program, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            if (c.holder == Holder::ProgramReading) {
                sqlite3_prepare_v2(program, "SELECT name FROM sqlite_schema", -1, &reading, nullptr);
                // A statement that has given a row and is not finished keeps its read lock.
                // Running it to its end here would leave nothing for the hold to meet.
                ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
            } else {
                // BEGIN IMMEDIATE reserves the right to write before anything is changed, which is
                // enough to count as a write under way.
                ASSERT_EQ(sqlite3_exec(program, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            }
        }

        // A hold waits for another program's read or write as long as a write waits for the file;
        // here it gives up after a moment.
        QElapsedTimer waited;
        waited.start();
        std::unique_ptr<jet::FileHold> hold;
        // The first function is asked during the wait whether to go on, and false ends it. After
        // 300 milliseconds it says false, and the hold fails with the number of the case. The
        // second function, told of the end of the wait, is left empty here.
        EXPECT_EQ(errorOf([&] { hold = jet::FileHold::take(db.path(), {[&] { return waited.elapsed() < 300; }, {}}); }), c.error);

        // The hold is null where an error was expected, so these checks run for the two cases in
        // which nobody has the file.
        if (hold) {
            EXPECT_EQ(errorOf([&] { db.openAnother(); }), jet::errors::kExclusivelyLocked) << "no connection opens while it is held";
            EXPECT_EQ(sqliteRead(db.path()), SQLITE_BUSY) << "no other program reads it";
            hold.reset();
            // For the overwritten header the answer turns from SQLITE_BUSY to SQLITE_NOTADB: the
            // lock is gone and SQLite gets as far as reading the first page.
            EXPECT_EQ(sqliteRead(db.path()), c.headerOverwritten ? SQLITE_NOTADB : SQLITE_OK) << "and once it is let go, it does";
        }
        // The statement goes before its connection, since a connection closed with a statement
        // left stays half open until that is finalized.
        sqlite3_finalize(reading);
        sqlite3_close_v2(program);
    }
}

// A hold that finds another program reading waits for that read under SQLite's pending lock, which
// it keeps: no new read begins meanwhile, so a read that takes a moment keeps no hold out.
TEST(JetFileHold, WaitsForAReadUnderWayWhileNoNewReadBegins)
{
    TestDatabase db;
    db.close();
    const QByteArray path = QFile::encodeName(db.path());
    sqlite3* reading = nullptr;
    sqlite3* later = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &reading, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &later, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(reading, "SELECT name FROM sqlite_schema", -1, &read, nullptr);
    // Stopping on the first row leaves the read under way and its shared lock taken, until the
    // statement is finalized below.
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);

    std::unique_ptr<jet::FileHold> hold;
    // Starts at -1, which is neither success nor an error number, so a thread that never stored
    // its result would not pass for success. The hold itself is a plain pointer, and is looked at
    // again only after the join.
    std::atomic<int> error{-1};
    std::thread holder([&] { error = errorOf([&] { hold = jet::FileHold::take(db.path()); }); });
    // Gives the thread time to start and to reach its wait; a read tried before that would rightly
    // succeed and be counted against the hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int laterReadsBegun = 0;
    // Ten tries about 3 milliseconds apart, some 30 milliseconds in all, while the first read is
    // still unfinished. Each must be refused, though a shared read would normally get in beside
    // another.
    for (int i = 0; i < 10; ++i) {
        if (sqlite3_exec(later, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK) ++laterReadsBegun;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // Ends the read that the hold waits for. It must come before the join, or the thread would be
    // waiting for a lock that this one keeps.
    sqlite3_finalize(read);
    holder.join();

    EXPECT_EQ(laterReadsBegun, 0) << "no read begins while the hold waits";
    EXPECT_EQ(error, 0) << "the read under way is waited for";
    // The later connection is refused by the hold now, and no longer by the lock of a hold that
    // waits.
    EXPECT_EQ(sqlite3_exec(later, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_BUSY);
    hold.reset();
    EXPECT_EQ(sqlite3_exec(later, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(later);
    sqlite3_close_v2(reading);
}

// Another program that reads the file for half a second at a time, over and over, as a report tool
// may: a hold waits for its read under way as long as a write waits for the file, while no new
// read begins, and tells what it does meanwhile; given up, it fails at once.
TEST(JetFileHold, WaitsForAProgramReadingHalfASecondAtATimeAndShowsItsWait)
{
    TestDatabase db;
    db.close();
    const QByteArray path = QFile::encodeName(db.path());
    std::atomic<bool> stopping{false};
    std::atomic<int> readsMade{0};
    // Each round opens the file anew and sits on the first row for 500 milliseconds, with the read
    // lock taken. When a hold keeps it out, it closes and tries again a millisecond later, so it
    // goes on reading as soon as the hold is let go.
    std::thread reader([&] {
        while (!stopping) {
            sqlite3* program = nullptr;
            sqlite3_open_v2(path.constData(), &program, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* read = nullptr;
            if (sqlite3_prepare_v2(program, "SELECT name FROM sqlite_schema", -1, &read, nullptr) == SQLITE_OK && sqlite3_step(read) == SQLITE_ROW) {
                // Counted only once a row has come, when the read lock is surely taken. The
                // function below relies on this.
                ++readsMade;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            sqlite3_finalize(read);
            sqlite3_close_v2(program);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Returns early in a new read: it waits for the count to change, then 20 milliseconds more.
    // About 480 of the read's 500 milliseconds are then left for the hold to meet.
    const auto inARead = [&] {
        const int made = readsMade;
        while (readsMade == made) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };

    inARead();
    int moments = 0;
    int overs = 0;
    std::unique_ptr<jet::FileHold> hold;
    // The first function counts its calls and always answers true, so the wait goes on until the
    // read ends. The second counts how often the end is told.
    EXPECT_EQ(errorOf([&] { hold = jet::FileHold::take(db.path(), {[&] { return ++moments > 0; }, [&] { ++overs; }}); }), 0);
    EXPECT_TRUE(hold) << "the read under way is waited for";
    // With about 480 milliseconds to wait, more than 20 calls means one at least every 24
    // milliseconds or so, often enough to show the wait as it goes.
    EXPECT_GT(moments, 20) << "the wait is told as it goes";
    EXPECT_EQ(overs, 1) << "and its end once";
    // Lets the reader back in; the next call waits for a new read to begin and would never return
    // while the file is held.
    hold.reset();

    inARead();
    QElapsedTimer givenUp;
    givenUp.start();
    overs = 0;
    // Answers false when first asked, so the hold fails although the read would have ended soon.
    // The end of the wait is told here too, not only when the hold succeeds.
    EXPECT_EQ(errorOf([&] { hold = jet::FileHold::take(db.path(), {[] { return false; }, [&] { ++overs; }}); }), jet::errors::kFileInUse);
    // The read has about 480 milliseconds left at this point, so a return within 300 cannot come
    // from its having ended.
    EXPECT_LT(givenUp.elapsed(), 300) << "a wait given up ends at once";
    EXPECT_EQ(overs, 1);
    // The reader looks at this only between its reads, so the join may take up to half a second.
    stopping = true;
    reader.join();
}

// Whether a file is held whole, which keeps every other connection out, is seen from outside.
TEST(JetFileHold, AFileHeldWholeIsSeenSoFromOutside)
{
    TestDatabase db;
    db.close();
    // A connection and a hold are different types; std::shared_ptr<void> keeps either one and
    // still destroys it as what it was made as. A shared connection is expected not to count as
    // holding the file whole.
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>()> hold;
        bool whole;
    } cases[] = {
        {"nobody", [] { return std::shared_ptr<void>(); }, false},
        {"a shared connection", [&] { return std::shared_ptr<void>(db.openAnother()); }, false},
        {"an exclusive connection", [&] { return std::shared_ptr<void>(db.openAnother(withConnect(TestDatabase::connectText(), true))); }, true},
        {"a hold", [&] { return std::shared_ptr<void>(jet::FileHold::take(db.path())); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<void> holding = c.hold();
        std::atomic<bool> seen{false};
        // Asked from a thread other than the one that holds the file, and joined at once, so the
        // answer is there and the holder still alive when the two are compared.
        std::thread outside([&] { seen = jet::isHeldWhole(db.path()); });
        outside.join();
        EXPECT_EQ(seen.load(), c.whole);
    }
    EXPECT_FALSE(jet::isHeldWhole(db.path())) << "once let go";
}

// A check the program makes before each write through its connection: a write it refuses is not
// made, whatever its kind, and a transaction it refuses is not left open.
TEST(JetConnection, AWriteThatTheWriteCheckRefusesIsNotMade)
{
    // The kinds of write that the check must stand before. The transaction case writes no row at
    // all: the check is made for it all the same.
    const struct {
        const char* what;
        std::function<void(jet::Connection&)> write;
    } cases[] = {
        {"a statement", [](jet::Connection& c) { c.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')")); }},
        {"a new row of a recordset",
         [](jet::Connection& c) {
             jet::Recordset rows = c.openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"));
             rows.addNew();
             rows.setField(QStringLiteral("DepoKodu"), Value(QStringLiteral("Y")));
             rows.setField(QStringLiteral("DepoAdi"), Value(QStringLiteral("YENİ")));
             rows.update();
         }},
        {"a row of a recordset changed",
         [](jet::Connection& c) {
             jet::Recordset rows = c.openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"));
             // Changes the row that the recordset stands on after opening, which is why a row is
             // put into the database before each case.
             rows.edit();
             rows.setField(QStringLiteral("DepoAdi"), Value(QStringLiteral("YENİ")));
             rows.update();
         }},
        {"a transaction",
         [](jet::Connection& c) {
             jet::Transaction transaction(c);
             transaction.commit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        StockRows(db).warehouse(QStringLiteral("ESKİ"));
        // Taken before the check is set, as the rows that must still be there after the refused
        // write.
        const QStringList before = damage::rowsOf(db.path());
        bool refusing = true;
        int checks = 0;
        // Holds refusing and checks by reference, so that the same check can be turned to let
        // writes pass later. It counts before it throws, so a refused write is counted too.
        db.connection().setWriteCheck([&] {
            ++checks;
            if (refusing) throw jet::Error(9999, QStringLiteral("yazılmaz"));
        });

        EXPECT_EQ(errorOf([&] { c.write(db.connection()); }), 9999);

        EXPECT_GE(checks, 1);
        // A transaction begun for the refused write and left open would keep the file locked and
        // take in the writes that follow.
        EXPECT_FALSE(db.connection().held().transactionOpen);
        EXPECT_TRUE(damage::rowsOf(db.path()) == before) << "nothing written";
        refusing = false;
        // The very same write is made again on the same connection, which shows that the refusal
        // left no half-finished state to stand in its way.
        EXPECT_EQ(errorOf([&] { c.write(db.connection()); }), 0) << "a write the check lets pass is made";
        EXPECT_EQ(errorOf([&] { db.connection().openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu")).close(); }), 0);
    }
}

TEST(JetConnection, ASecondWriterWaitsForTheFirstInsteadOfFailing)
{
    TestDatabase db;
    StockRows stock(db);
    const auto second = db.openAnother();
    // Remains -1 until the second write has returned, so the value tells apart still waiting, done
    // and failed.
    std::atomic<int> secondError{-1};
    {
        // Keeps the write lock from the first insert to the commit. The thread's insert through
        // the other connection has to wait for that.
        jet::Transaction busy(db.connection());
        stock.warehouse(QStringLiteral("İLK"));
        std::thread writer([&] {
            secondError = errorOf([&] { second->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('B', 'İKİNCİ')")); });
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(secondError.load(), -1);  // still waiting
        // The commit must come before the join: the thread cannot end while this transaction still
        // keeps it waiting.
        busy.commit();
        writer.join();
    }
    EXPECT_EQ(secondError.load(), 0);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu")), Value(2));
}

TEST(JetConnection, ATransactionRollsBackUnlessCommitted)
{
    TestDatabase db;
    StockRows stock(db);
    {
        // Left without a commit, so its destructor undoes both rows and the count below is 0.
        jet::Transaction transaction(db.connection());
        stock.warehouse(QStringLiteral("A"));
        stock.warehouse(QStringLiteral("B"));
    }
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu")), Value(0));
    {
        jet::Transaction transaction(db.connection());
        stock.warehouse(QStringLiteral("A"));
        {
            // A transaction inside another undoes only its own part: B goes when the inner block
            // ends, A stays with the outer one and is committed. The count of 1 below would be 2
            // if the inner one had no effect, and 0 if it had undone the outer one too.
            jet::Transaction inner(db.connection());
            stock.warehouse(QStringLiteral("B"));
        }
        transaction.commit();
    }
    EXPECT_EQ(db.value(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu")), Value(QStringLiteral("A")));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu")), Value(1));
}

// GoogleTest makes a new object of this class for each test, so no test sees another's rows. The
// order of the members matters: stock is built on db, so db must be declared first.
class JetRelations : public ::testing::Test {
protected:
    TestDatabase db;
    StockRows stock{db};
};

TEST_F(JetRelations, SixRelationsGuardProductsWarehousesAndPersonsOnly)
{
    EXPECT_EQ(db.connection().relationCount(), 6);
    const qint64 depot = stock.warehouse(QStringLiteral("KUZEY"));
    const qint64 other = stock.warehouse(QStringLiteral("GÜNEY"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    stock.entry(product, depot, 5, QDate(2024, 1, 1), 1, 4321);  // no such supplier: refused by no relation
    stock.transfer(product, depot, other, 2, QDate(2024, 1, 2));  // warehouse numbers as firms
    const qint64 exit = stock.exit(product, depot, 1, QDate(2024, 1, 3), 0, 4321);
    // The exit is deleted, and a return is then recorded under its number with a firm that does
    // not exist. No relation ties returns to exits or firms, so both statements must pass.
    db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1").arg(exit));
    db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                              "VALUES (%1, %2, 4321, %3, #1/4/2024#, '1')")
                   .arg(exit)
                   .arg(product)
                   .arg(depot));
    // A critical level for a product number that does not exist: this table is outside the
    // relations too. The row is one of the two counted at the end.
    stock.criticalLevel(depot, product + 100, 1);

    const auto errorOfSql = [&](const QString& sql) { return errorOf([&] { db.execute(sql); }); };
    // The product and the warehouse are both used by the entry and the transfer above, so neither
    // may be deleted.
    EXPECT_EQ(errorOfSql(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1").arg(product)), jet::errors::kRelatedRecordsExist);
    EXPECT_EQ(errorOfSql(QStringLiteral("DELETE * FROM DepoBilgileriTablosu WHERE DepoNo= %1").arg(depot)), jet::errors::kRelatedRecordsExist);
    // Adding 100 to a number just given makes one that no row has, which the guarded tables must
    // refuse.
    EXPECT_EQ(errorOf([&] { stock.entry(product + 100, depot, 1, QDate(2024, 1, 5)); }), jet::errors::kRelationViolated);
    EXPECT_EQ(errorOf([&] { stock.exit(product, depot + 100, 1, QDate(2024, 1, 5)); }), jet::errors::kRelationViolated);
    // With no WHERE the update reaches every entry, and the person number 999 has no row to point
    // to.
    EXPECT_EQ(errorOfSql(QStringLiteral("UPDATE GirisIslemleriTablosu SET GirisiYapan= 999")), jet::errors::kRelationViolated);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM UrunBilgileriTablosu")), Value(1));
    // A product without movements goes, and its critical-level rows stay.
    const qint64 lone = stock.product(QStringLiteral("Y1"), QStringLiteral("YALNIZ"));
    stock.criticalLevel(other, lone, 3);
    EXPECT_EQ(errorOfSql(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1").arg(lone)), 0);
    // One row comes from the product number that never existed, the other from the product just
    // deleted: the deletion does not cascade to this table.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM KritikStokBilgileriTablosu")), Value(2));
}

TEST_F(JetRelations, DeletingARelationByNameEndsItsGuard)
{
    const qint64 depot = stock.warehouse(QStringLiteral("KUZEY"));
    // A name that is not there is an error and not silently passed over, so a mistyped name cannot
    // look like a deletion.
    EXPECT_EQ(errorOf([&] { db.connection().deleteRelation(QStringLiteral("YokIliski")); }), jet::errors::kItemNotFound);
    db.connection().deleteRelation(QStringLiteral("UrunBilgileriTablosuGirisIslemleriTablosu"));
    // Has the connection take up its relations anew before they are counted, 6 less the one
    // deleted.
    db.connection().refreshRelations();
    EXPECT_EQ(db.connection().relationCount(), 5);
    EXPECT_NO_THROW(stock.entry(777, depot, 1, QDate(2024, 1, 1)));
    // Only the relation between products and entries is gone. The same unknown product, 777, is
    // still refused for an exit.
    EXPECT_EQ(errorOf([&] { stock.exit(777, depot, 1, QDate(2024, 1, 1)); }), jet::errors::kRelationViolated);
    // A new connection counts 5 as well, so the deletion is kept in the file and not just in the
    // connection that made it.
    EXPECT_EQ(db.openAnother()->relationCount(), 5);
}

TEST(JetOlderRelations, TheSeventhRefusesWarehouseNumbersAsCustomersUntilDeleted)
{
    TestDatabase older(TestDatabase::File::Older);
    StockRows stock(older);
    const qint64 depot = stock.warehouse(QStringLiteral("KUZEY"));
    const qint64 target = stock.warehouse(QStringLiteral("GÜNEY"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    // A transfer records the receiving warehouse in the customer's field, and the seventh relation
    // looks for that number among the customers, where it is not found.
    EXPECT_EQ(errorOf([&] { stock.transfer(product, depot, target, 1, QDate(2024, 1, 1)); }), jet::errors::kRelationViolated);
    older.connection().deleteRelation(QStringLiteral("AliciFirmaBilgileriTablosuCikisIslemleriTablosu"));
    // The exit gives the same warehouse number as its customer, and passes now that the relation
    // is deleted.
    EXPECT_EQ(errorOf([&] { stock.exit(product, depot, 1, QDate(2024, 1, 1), 99, target); }), 0);
}

TEST(JetConnectionIntegrity, TheDeliveredFileIsWholeAndCarriesNoRows)
{
    TestDatabase db;
    EXPECT_TRUE(db.connection().checkIntegrity());
    // The table name is streamed into the message, since all the counts share one line and a
    // failure would not tell which table had rows.
    for (const char* table : {"UrunBilgileriTablosu", "DepoBilgileriTablosu", "SaticiFirmaBilgileriTablosu", "AliciFirmaBilgileriTablosu",
                              "GirisIslemleriTablosu", "CikisIslemleriTablosu", "IadeBilgileriTablosu", "KritikStokBilgileriTablosu",
                              "GirisCikisYapanlarTablosu"})
        EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) AS Sayi FROM %1").arg(QString::fromUtf8(table))), Value(0)) << table;
}

// SQLite gives a page that its check could not read as a finding of the check, not as an error: a
// read error or a lack of memory, met by a check while the file is sound, is raised as that error,
// as when SQLite raises it itself, and never called damage; the file is left as it is.
TEST(JetConnectionIntegrity, APageACheckCannotReadIsRaisedAsTheErrorThatKeptItAndNotCalledDamage)
{
    TestDatabase db;
    damage::fillForPageDamage(db.connection());
    // Closed before the bytes are read, so that sound is the file at rest, against which it is
    // compared after every check.
    db.close();
    const QByteArray sound = damage::contentOf(db.path());
    // The fourth leaf of the table, so the filling above must give the table at least four.
    const qint64 entryLeaf = damage::pagesOf(db.path(), QStringLiteral("GirisIslemleriTablosu"), QStringLiteral("leaf")).at(3);
    // The free list's first trunk page, which only the checks read.
    const qint64 freeListTrunk = static_cast<unsigned char>(sound[32]) << 24 | static_cast<unsigned char>(sound[33]) << 16 |
                                 static_cast<unsigned char>(sound[34]) << 8 | static_cast<unsigned char>(sound[35]);
    // Zero would mean that the file has no free pages, and the case of the free list would then
    // have no page to fail on.
    ASSERT_GT(freeListTrunk, 0);
    const struct {
        const char* what;
        qint64 page;
        int resultCode;
        int error;
    } cases[] = {
        {"a read error in a leaf of a table (unable to get the page, error code 10)", entryLeaf, SQLITE_IOERR_READ, jet::errors::kDiskOrNetwork},
        {"a lack of memory in a leaf of a table (unable to get the page, error code 7)", entryLeaf, SQLITE_NOMEM, jet::errors::kOutOfMemory},
        {"a read error in the free list (failed to get page)", freeListTrunk, SQLITE_IOERR_READ, jet::errors::kDiskOrNetwork},
    };
    for (const auto& c : cases) {
        // Each kind of check is run on each case, since each has to tell a page it could not read
        // from a page that is damaged.
        for (const auto check : {jet::Connection::Check::Quick, jet::Connection::Check::Whole, jet::Connection::Check::InPlace}) {
            SCOPED_TRACE(testing::Message() << c.what << ", check " << static_cast<int>(check));
            // Makes the read of this page fail with the given result code for as long as the
            // object lives. The next round makes a new one, with its own count.
            const damage::FailingReads failing(db.path(), c.page, c.resultCode);

            EXPECT_EQ(errorOf([&] { jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), check); }), c.error);

            // Exactly one failure: 0 would mean that the check never came to the page, and the
            // expected error had some other cause.
            EXPECT_EQ(failing.failed(), 1) << "the check met the page";
            // Run with the failing object still in place. The one failure has been spent, so the
            // same check now reads the page and finds the file sound.
            EXPECT_EQ(jet::examineDatabaseFile(db.path(), TestDatabase::connectText(), check), jet::Soundness::Sound)
                << "read again, the file passes";
            EXPECT_EQ(damage::contentOf(db.path()), sound);
        }
    }
}

}  // namespace
