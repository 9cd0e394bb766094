// What a connection holds of its file at a moment, which another program's write waits for, and
// what the process holds of its files.
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/StockRows.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

// Rows enough that a read standing on its first row has more to read.
void threeWarehouses(TestDatabase& db)
{
    StockRows stock(db);
    for (const char* name : {"A", "B", "C"}) stock.warehouse(QString::fromUtf8(name));
}

// The sort makes A the first row and B and C the next ones, which the tests below step through.
// The table's name in this text is also what the first test looks for in the statement reported as
// under way.
const QString kWarehouses = QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi");

// Each case puts one connection into a state and compares what held() reports with the table. A
// second connection then tries to write, so the report is also checked against what the file
// really refuses.
TEST(JetHeld, AConnectionTellsItsReadUnderWayAndItsOpenTransactionWhichAnotherProgramsWriteWaitsFor)
{
    // Each case leaves the connection in a state (what it keeps alive is held until the case ends).
    using State = std::function<std::any(jet::Connection&)>;
    // A transaction ends with its last pointer and rolls back if it was not committed, so a case
    // must return the pointer to keep it open. It is a shared_ptr because std::any takes only
    // values that can be copied.
    const auto transaction = [](jet::Connection& c) { return std::make_shared<jet::Transaction>(c); };
    const struct {
        const char* what;
        State state;
        bool readUnderWay;
        bool transactionOpen;
    } cases[] = {
        {"nothing done", [](jet::Connection&) { return std::any(); }, false, false},
        {"a forward-only read on its first row",
         [](jet::Connection& c) { return std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly)); },
         true, false},
        {"a count read as a dynaset, its one row read",
         [](jet::Connection& c) {
             // A count gives a single row, but reading that row does not finish the read: nothing
             // has moved past it yet, so it is still under way.
             auto count = std::make_shared<jet::Recordset>(c.openRecordset(QStringLiteral("SELECT Count(DepoNo) As DepoSayisi FROM DepoBilgileriTablosu")));
             count->field(QStringLiteral("DepoSayisi"));
             return count;
         },
         true, false},
        {"a read read to its end",
         [](jet::Connection& c) {
             // Here the recordset stays alive in the result, yet reaching the end has already
             // finished its read.
             auto read = std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             while (!read->eof()) read->moveNext();
             return read;
         },
         false, false},
        {"a snapshot", [](jet::Connection& c) { return std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::Snapshot)); },
         false, false},
        {"a read closed on its first row",
         [](jet::Connection& c) {
             auto read = std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             read->close();
             return read;
         },
         false, false},
        {"a read let go of by a write of the same connection",
         [](jet::Connection& c) {
             auto read = std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             // The write goes through the connection that is reading. It lets go of that read, so
             // afterwards neither a read nor a transaction is left.
             c.execute(QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoYeri= 'X' WHERE DepoAdi= 'A'"));
             return read;
         },
         false, false},
        {"a read let go of on its first row",
         [](jet::Connection& c) {
             auto read = std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             c.letGoOfReads();
             return read;
         },
         false, false},
        {"an open transaction", transaction, false, true},
        {"a savepoint within a transaction",
         [&](jet::Connection& c) {
             // The outer transaction must begin first, so that the second one becomes a savepoint
             // within it. A pair destroys its second member first, which ends them in the right
             // order too.
             auto outer = transaction(c);
             return std::make_pair(outer, transaction(c));
         },
         false, true},
        {"a transaction whose savepoint rolled back",
         [&](jet::Connection& c) {
             auto outer = transaction(c);
             // The returned pointer is dropped at once, so the savepoint rolls back on this line
             // while the outer transaction stays open.
             transaction(c);
             return outer;
         },
         false, true},
        {"a read under way in a transaction",
         [&](jet::Connection& c) {
             // Placed first in the pair so that the read, destroyed before it, is gone when the
             // transaction rolls back.
             auto open = transaction(c);
             auto read = std::make_shared<jet::Recordset>(c.openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             return std::make_pair(open, read);
         },
         true, true},
        {"after a rollback",
         [&](jet::Connection& c) {
             // Nothing keeps the result, so the transaction begins and rolls back within this
             // statement.
             transaction(c);
             return std::any();
         },
         false, false},
        {"after a commit",
         [](jet::Connection& c) {
             jet::Transaction done(c);
             done.commit();
             return std::any();
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each case: where the other connection's insert succeeds, its row does
        // not reach the next case.
        TestDatabase db;
        threeWarehouses(db);
        const std::unique_ptr<jet::Connection> program = db.openAnother();
        jet::OpenOptions impatient = TestDatabase::sharedOptions();
        // A blocked write gives up after 50 milliseconds, so the cases that expect the lock error
        // do not sit through a longer wait.
        impatient.busyTimeoutMilliseconds = 50;
        const std::unique_ptr<jet::Connection> otherDesk = db.openAnother(impatient);
        {
            // Lives for this block only. Leaving the block ends the case's reads and transactions
            // while the connection itself stays open for the last check.
            const std::any kept = c.state(*program);
            const jet::Connection::Held held = program->held();
            EXPECT_EQ(!held.statementsUnderWay.isEmpty(), c.readUnderWay) << held.statementsUnderWay.join(u'|').toStdString();
            if (c.readUnderWay) {
                EXPECT_TRUE(held.statementsUnderWay.first().contains(QStringLiteral("DepoBilgileriTablosu")));
            }
            EXPECT_EQ(held.transactionOpen, c.transactionOpen);
            EXPECT_EQ(held.any(), c.readUnderWay || c.transactionOpen);
            // The expected number follows from held() and not from the table, which ties the
            // report to the file: if something is held the insert must fail as locked, and if
            // nothing is held it must go through.
            EXPECT_EQ(errorOf([&] { otherDesk->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D', 'D')")); }),
                      held.any() ? jet::errors::kCurrentlyLocked : 0)
                << "another program's write waits for what is held, and only for that";
        }
        EXPECT_FALSE(program->held().any()) << "let go once the case's state is gone";
    }
}

TEST(JetHeld, AReadLetGoOfReadsOnFromWhereItWas)
{
    TestDatabase db;
    threeWarehouses(db);
    jet::Recordset read = db.connection().openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly);
    EXPECT_EQ(read.field(QStringLiteral("DepoAdi")), jet::Value(QStringLiteral("A")));
    // Gives up the hold while the recordset stands on A, without closing the recordset.
    db.connection().letGoOfReads();
    EXPECT_FALSE(db.connection().held().any());
    // The next row is B: the read neither starts again at A nor skips a row, and it goes on to its
    // normal end after C.
    read.moveNext();
    EXPECT_EQ(read.field(QStringLiteral("DepoAdi")), jet::Value(QStringLiteral("B")));
    read.moveNext();
    EXPECT_EQ(read.field(QStringLiteral("DepoAdi")), jet::Value(QStringLiteral("C")));
    read.moveNext();
    EXPECT_TRUE(read.eof());
}

TEST(JetHeld, AClosedConnectionHoldsNothingAndLeavesTheListOfOpenConnections)
{
    TestDatabase db;
    std::unique_ptr<jet::Connection> connection = db.openAnother();
    const auto listed = [&] {
        const std::vector<const jet::Connection*> open = jet::openConnections();
        return std::find(open.begin(), open.end(), connection.get()) != open.end();
    };
    EXPECT_TRUE(listed());
    // path() gives the absolute form, whatever form the path had when the connection was opened.
    EXPECT_EQ(connection->path(), QFileInfo(db.path()).absoluteFilePath());
    {
        const jet::Transaction open(*connection);
        // Closes while a transaction is still open. The transaction outlives the close, so its
        // destructor runs on a closed connection and must cope with that.
        connection->close();
        EXPECT_FALSE(connection->held().any());
    }
    connection.reset();
    EXPECT_FALSE(listed());
}

// Another thread's connections and holds stand for another program's: each thread lists its own.
TEST(JetHeld, EachThreadListsTheConnectionsAndHoldsItMadeAlone)
{
    TestDatabase db;
    const QString path = QFileInfo(db.path()).absoluteFilePath();
    // Two signals keep the threads in step: opened hands over the pointer once the connection
    // exists, and looked tells the other thread that it may let the connection go.
    std::promise<const jet::Connection*> opened;
    std::promise<void> looked;
    bool listedThere = false;
    bool heldThere = false;
    std::thread other([&] {
        {
            // Held in a block of its own, so the file is free again before the same thread opens a
            // connection to it.
            const auto hold = jet::FileHold::take(path);
            heldThere = jet::heldFiles().contains(path);
        }
        const auto connection = db.openAnother();
        const std::vector<const jet::Connection*> open = jet::openConnections();
        listedThere = std::find(open.begin(), open.end(), connection.get()) != open.end();
        opened.set_value(connection.get());
        // Keeps the connection alive until this test's thread has looked. Were it gone already,
        // its absence from the list would prove nothing.
        looked.get_future().wait();
    });
    // Used only to compare addresses; the connection belongs to the other thread.
    const jet::Connection* theirs = opened.get_future().get();
    const std::vector<const jet::Connection*> here = jet::openConnections();
    EXPECT_EQ(std::find(here.begin(), here.end(), theirs), here.end());
    // Must come before join, since the other thread waits for it and would never end.
    looked.set_value();
    // The two flags are plain bools written by the other thread, so they may be read only after it
    // has been joined.
    other.join();
    EXPECT_TRUE(listedThere);
    EXPECT_TRUE(heldThere);
}

TEST(JetHeld, AFileHeldWholeIsListedWhileItIsHeld)
{
    TestDatabase db;
    const QString path = QFileInfo(db.path()).absoluteFilePath();
    EXPECT_FALSE(jet::heldFiles().contains(path));
    {
        const auto hold = jet::FileHold::take(path);
        // Counted and not just looked for: one hold must give one entry.
        EXPECT_EQ(jet::heldFiles().count(path), 1);
    }
    EXPECT_FALSE(jet::heldFiles().contains(path));
}

TEST(JetHeld, AHoldOnPurposeIsToldWithItsReasonWhileItsMarkerLives)
{
    EXPECT_EQ(jet::HeldOnPurpose::reason(), std::nullopt);
    {
        const jet::HeldOnPurpose outer(QStringLiteral("dış"));
        EXPECT_EQ(jet::HeldOnPurpose::reason(), QStringLiteral("dış"));
        {
            // Markers nest. The innermost reason is the one told, and when its marker ends the
            // outer reason is back instead of none.
            const jet::HeldOnPurpose inner(QStringLiteral("iç"));
            EXPECT_EQ(jet::HeldOnPurpose::reason(), QStringLiteral("iç"));
        }
        EXPECT_EQ(jet::HeldOnPurpose::reason(), QStringLiteral("dış"));
    }
    EXPECT_EQ(jet::HeldOnPurpose::reason(), std::nullopt);
}

}  // namespace
