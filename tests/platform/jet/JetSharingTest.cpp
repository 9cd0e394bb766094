// One database file shared by several programs: writers that wait their turn whichever way they
// write, and the lock side file that serves every account allowed to open the file.
#include "tests/platform/jet/JetErrorNumber.h"

#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A pipe between the test and a child process it forks.
class Pipe {
public:
    // Has to be built before the fork so that parent and child share it. If pipe() fails the ends
    // stay -1, and receive() then reports -1.
    Pipe() { (void)!pipe(ends_); }
    ~Pipe()
    {
        close(ends_[0]);
        close(ends_[1]);
    }
    // A copy would hold the same descriptors, and the second destructor would close them again.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    // An int is far below the size up to which POSIX keeps pipe writes whole, so several children
    // can send on one pipe without mixing their bytes.
    void send(int value) { (void)!write(ends_[1], &value, sizeof value); }
    // Blocks until a number arrives. The receiving process holds the write end open as well, so it
    // sees no end of file when a child dies; each receive needs a matching send.
    int receive()
    {
        int value = -1;
        return read(ends_[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value) ? value : -1;
    }

private:
    int ends_[2] = {-1, -1};
};

// Runs the action in a child process, which ends with it.
pid_t inChild(const std::function<void()>& action)
{
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not unwind into the test runner copied by the fork. It is swallowed
        // and the exit status stays 0, so a child has to report its outcome through a Pipe.
        try {
            action();
        } catch (...) {
        }
        // Unlike exit(), this runs no atexit handlers or static destructors and flushes no stdio
        // buffers, all of which belong to the parent.
        _exit(0);
    }
    return child;
}

int waitFor(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void addWarehouse(jet::Connection& connection, const QString& name)
{
    jet::Recordset rows = connection.openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"));
    rows.addNew();
    rows.setField(QStringLiteral("DepoKodu"), jet::Value(name));
    rows.setField(QStringLiteral("DepoAdi"), jet::Value(name));
    rows.update();
    rows.close();
}

qint64 warehouses(TestDatabase& db)
{
    return db.value(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu")).toInteger();
}

TEST(JetSharing, ARecordsetsWriteWaitsForAnotherProgramsWriteLikeAStatement)
{
    TestDatabase db;
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('E', 'ESKİ')"));
    db.close();
    // A wait of a few seconds rather than the usual one, so that the write held past it fails soon.
    constexpr int kWait = 2000;
    constexpr int kHeld = 1000;
    jet::OpenOptions waiting = TestDatabase::sharedOptions();
    waiting.busyTimeoutMilliseconds = kWait;
    const auto writer = db.openAnother(waiting);
    // The number is the error the write must end with, 0 for success. The first four cases are
    // held for 1 second against a wait of 2, so they get through; the last is held for 3 seconds
    // and runs out of time.
    const struct {
        const char* what;
        int heldMilliseconds;
        std::function<void()> write;
        int number;
    } cases[] = {
        {"a statement", kHeld,
         [&] { writer->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('S', 'DEYİM')")); }, 0},
        {"a recordset's new row", kHeld, [&] { addWarehouse(*writer, QStringLiteral("YENİ")); }, 0},
        {"a recordset's changed row", kHeld,
         [&] {
             jet::Recordset rows = writer->openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu WHERE DepoAdi = 'ESKİ'"));
             rows.edit();
             rows.setField(QStringLiteral("DepoYeri"), jet::Value(QStringLiteral("ARKA")));
             rows.update();
         },
         0},
        {"two rows as one through a transaction", kHeld,
         [&] {
             jet::Transaction together(*writer);
             addWarehouse(*writer, QStringLiteral("BİRİNCİ"));
             addWarehouse(*writer, QStringLiteral("İKİNCİ"));
             together.commit();
         },
         0},
        {"a recordset's new row past the wait", kWait + 1000,
         [&] { addWarehouse(*writer, QStringLiteral("GEÇ")); }, jet::errors::kCurrentlyLocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pipe ready;
        const pid_t holder = inChild([&] {
            const auto connection = db.openAnother();
            jet::Transaction held(*connection);
            connection->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('T', 'TUTAN%1')").arg(getpid()));
            // Sent only after the insert inside the open transaction, so the parent's write is
            // certain to start while the other one is still uncommitted.
            ready.send(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMilliseconds));
            held.commit();
        });
        ASSERT_EQ(ready.receive(), 1);
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(errorOf(c.write), c.number);
        // The holder's sleep may begin before the timer does, so half a second is allowed: at
        // least 500 ms for the held cases and 1500 ms for the one that times out.
        EXPECT_GE(waited.elapsed(), std::min(c.heldMilliseconds, kWait) - 500) << "it waited its turn";
        // The holder must be gone before the next case, or its transaction could delay that one
        // too.
        waitFor(holder);
    }
    // One row from the start, five from the holders, and four from the writer: the statement, the
    // new row and the two of the transaction. The changed row adds none and the late one was
    // refused.
    EXPECT_EQ(warehouses(db), 1 + 5 + 4);
    EXPECT_EQ(db.value(QStringLiteral("SELECT DepoYeri FROM DepoBilgileriTablosu WHERE DepoAdi = 'ESKİ'")), jet::Value(QStringLiteral("ARKA")));
}

TEST(JetSharing, ProgramsCommittingThroughRecordsetsAtOnceAllSucceed)
{
    constexpr int kPrograms = 4;
    constexpr int kRows = 60;
    TestDatabase db;
    // Closed before forking, so no child starts with a copy of an open connection; each opens its
    // own.
    db.close();
    Pipe start;
    Pipe failures;
    std::vector<pid_t> programs;
    for (int p = 0; p < kPrograms; ++p)
        programs.push_back(inChild([&, p] {
            const auto connection = db.openAnother();
            // The connection is already open at this point, so the programs begin writing together
            // and do not start staggered by their opening times.
            start.receive();
            int failed = 0;
            for (int row = 0; row < kRows; ++row)
                if (errorOf([&] { addWarehouse(*connection, QStringLiteral("P%1-%2").arg(p).arg(row)); }) != 0) ++failed;
            failures.send(failed);
        }));
    // One number for each program: a read takes a number out of the pipe, so a single send would
    // release only one of them.
    for (int p = 0; p < kPrograms; ++p) start.send(1);
    int failed = 0;
    for (int p = 0; p < kPrograms; ++p) failed += failures.receive();
    for (const pid_t program : programs) waitFor(program);
    EXPECT_EQ(failed, 0);
    // 4 * 60 = 240 rows. The count also catches a write that reported success but was lost.
    EXPECT_EQ(warehouses(db), kPrograms * kRows);
}

// The other account of the lock tests: its own user and group, no others.
constexpr uid_t kOtherAccount = 65534;

// The number of the error that opening the file under the other account raises, 0 when it opens.
int openAsOtherAccount(const TestDatabase& db, bool exclusive = false)
{
    Pipe result;
    const pid_t child = inChild([&] {
        // Stays -1 if the switch of account fails, which matches neither success nor an expected
        // error.
        int number = -1;
        // The order matters: after setuid the process no longer has the right to change its
        // groups. The switch cannot be undone either, which is why it happens in a child.
        if (setgroups(0, nullptr) == 0 && setgid(kOtherAccount) == 0 && setuid(kOtherAccount) == 0) {
            jet::OpenOptions options = TestDatabase::sharedOptions();
            options.exclusive = exclusive;
            number = errorOf([&] { db.openAnother(options); });
        }
        result.send(number);
    });
    const int number = result.receive();
    waitFor(child);
    return number;
}

TEST(JetSharing, TheLockSideFileServesEveryAccountThatMayOpenTheFile)
{
    if (geteuid() != 0) GTEST_SKIP() << "a second account needs the superuser to switch to it";
    const struct {
        const char* what;
        // A shared_ptr<void> can hold any kind of connection owner and still destroy it properly;
        // an empty one means that nothing stays open.
        std::function<std::shared_ptr<void>(const TestDatabase&)> before;  // holds what must stay until the other account opens
        int number;
        bool sideFileAfter;
    } cases[] = {
        {"a side file made by an open connection of this account", [](const TestDatabase& db) {
             return std::shared_ptr<void>(db.openAnother());
         },
         0, true},
        {"a side file left by a killed program", [](const TestDatabase& db) {
             Pipe opened;
             const pid_t program = inChild([&] {
                 const auto connection = db.openAnother();
                 opened.send(1);
                 pause();
             });
             opened.receive();
             // SIGKILL leaves the program no chance to clean up, so its side file remains. Waiting
             // for its end makes sure that its locks are gone as well.
             kill(program, SIGKILL);
             waitFor(program);
             return std::shared_ptr<void>();
         },
         0, false},
        {"a stale side file that only its maker may write", [](const TestDatabase& db) {
             QFile stale(db.path() + QStringLiteral("-lock"));
             (void)stale.open(QIODevice::WriteOnly);
             stale.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
             return std::shared_ptr<void>();
         },
         0, false},
        {"a live exclusive holder still keeps the other account out", [](const TestDatabase& db) {
             jet::OpenOptions options = TestDatabase::sharedOptions();
             options.exclusive = true;
             return std::shared_ptr<void>(db.openAnother(options));
         },
         jet::errors::kExclusivelyLocked, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        // The test's own connection is closed so that the side file found later comes from the
        // case's preparation.
        db.close();
        // The file is shared through its group, in a folder everyone may write.
        ASSERT_EQ(chmod(QFile::encodeName(db.folder()).constData(), 0777), 0);
        // The owner is the superuser and mode 0660 gives others nothing, so the second account
        // gets in through the group alone.
        ASSERT_EQ(chown(QFile::encodeName(db.path()).constData(), 0, kOtherAccount), 0);
        ASSERT_EQ(chmod(QFile::encodeName(db.path()).constData(), 0660), 0);
        const std::shared_ptr<void> held = c.before(db);
        const QString sideFile = db.path() + QStringLiteral("-lock");
        ASSERT_TRUE(QFileInfo::exists(sideFile));
        // Applies only while a shared connection is live: its side file must carry the database
        // file's permissions and group, or the other account could not use it.
        if (c.number == 0 && held) {
            EXPECT_EQ(QFileInfo(sideFile).permissions(), QFileInfo(db.path()).permissions());
            EXPECT_EQ(QFileInfo(sideFile).groupId(), kOtherAccount);
        }
        EXPECT_EQ(openAsOtherAccount(db), c.number);
        // Where a connection is still held the file must stay; otherwise the other account was the
        // last user, and its closing removes even a side file it did not make.
        EXPECT_EQ(QFileInfo::exists(sideFile), c.sideFileAfter) << "the last user removes the side file";
    }
}

}  // namespace
