// The tests' box service, their other desk's work at a box and their modal runner fail the running
// test when the program holds its database while it waits for its user: a read under way, a
// transaction open, the file held whole; never for the test's own connection, nor for a hold the
// program marks as on purpose.
#include "tests/support/ProgramHold.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/StockRows.h"
#include "tests/support/WhileAsked.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>

namespace {

const QString kWarehouses = QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu");

// The program's database with rows enough that a read on its first row is under way.
struct ProgramDatabase {
    ProgramDatabase()
    {
        StockRows stock(db);
        stock.warehouse(QStringLiteral("A"));
        stock.warehouse(QStringLiteral("B"));
        program = db.openAnother();
    }
    TestDatabase db;
    // Stands for the program, while db.connection() is the test's own. Declared after db, so it is
    // closed before the database goes.
    std::unique_ptr<jet::Connection> program;
};

struct Case {
    const char* what;
    // The returned value is the hold itself: it lasts as long as the std::any lives. std::any
    // takes only copyable values, hence the shared pointers around reads and transactions.
    std::function<std::any(ProgramDatabase&)> hold;
    const char* failure;  // a part of the failure's text; none when nothing is held
};

std::any transaction(jet::Connection& connection)
{
    return std::make_shared<jet::Transaction>(connection);
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"nothing held", [](ProgramDatabase&) { return std::any(); }, nullptr},
        {"a read under way",
         [](ProgramDatabase& d) { return std::make_shared<jet::Recordset>(d.program->openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly)); },
         "a read under way: SELECT"},
        {"a read let go of",
         [](ProgramDatabase& d) {
             auto read = std::make_shared<jet::Recordset>(d.program->openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly));
             d.program->letGoOfReads();
             // The Recordset is still returned and alive, so the case shows that an object left
             // over is no hold once its read has been let go of.
             return read;
         },
         nullptr},
        {"a transaction open", [](ProgramDatabase& d) { return transaction(*d.program); }, "a transaction open"},
        {"the file held whole",
         [](ProgramDatabase& d) {
             // Both connections are closed first, so that the hold on the whole file meets neither
             // of them; d.program is null from here on.
             d.program.reset();
             d.db.close();
             return std::shared_ptr<jet::FileHold>(jet::FileHold::take(d.db.path()));
         },
         "held whole"},
        {"a transaction held on purpose",
         [](ProgramDatabase& d) {
             // The marker travels in the same value as the transaction, so it is still there when
             // the box or the window asks what is held.
             auto marker = std::make_shared<jet::HeldOnPurpose>(QStringLiteral("the user decides while no one writes"));
             return std::make_pair(transaction(*d.program), marker);
         },
         nullptr},
        {"a read of the test's own connection, another desk's",
         [](ProgramDatabase& d) { return std::make_shared<jet::Recordset>(d.db.connection().openRecordset(kWarehouses, jet::RecordsetType::ForwardOnly)); },
         nullptr},
    };
    return all;
}

// The failures that an action adds to the running test, caught.
std::vector<std::string> failuresOf(const std::function<void()>& action)
{
    testing::TestPartResultArray results;
    {
        // Failures go into results only while the reporter lives. The inner block ends it before
        // they are read, so later checks reach the real test again. Failures of another thread are
        // not caught.
        const testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        action();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) failures.emplace_back(results.GetTestPartResult(i).message());
    return failures;
}

void expectFailure(const std::vector<std::string>& failures, const char* expected)
{
    if (!expected) {
        // front() is evaluated only when the check fails, and then there is a failure to show.
        EXPECT_TRUE(failures.empty()) << failures.front();
        return;
    }
    // Leaves this function alone when the count is not one, so failures[0] exists below; the
    // calling test goes on.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("the program holds its database while it waits for its user"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find(expected), std::string::npos) << failures[0];
}

TEST(ProgramHold, ABoxAskedWhileTheProgramHoldsItsDatabaseFailsTheTest)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        ProgramDatabase d;
        // Declared after d, so the hold is let go of before the connections close; it has to
        // outlive the box.
        const std::any held = c.hold(d);
        ScriptedMessageBoxes boxes;
        boxes.answer(controls::Answer::Ok);
        const auto failures = failuresOf([] { controls::showMessageBox({QStringLiteral("Kayıt silindi."), QStringLiteral("Zelvora")}); });
        expectFailure(failures, c.failure);
        if (c.failure) {
            EXPECT_NE(failures.front().find("the box \"Kayıt silindi.\""), std::string::npos);
        }
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Kayıt silindi.")}) << "the box is answered all the same";
    }
}

TEST(ProgramHold, AnotherDesksWorkAtABoxRunsOnlyWhileTheProgramHoldsNothing)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        ProgramDatabase d;
        const std::any held = c.hold(d);
        ScriptedMessageBoxes boxes;
        bool ran = false;
        const auto failures = failuresOf([&] {
            // Made inside the caught action, so that what it reports is caught as well, up to its
            // own end.
            WhileAsked atTheBox(QStringLiteral("Silinsin mi?"), [&] { ran = true; });
            controls::showMessageBox({QStringLiteral("Silinsin mi?"), QStringLiteral("Zelvora"), controls::Icon::Question, controls::Buttons::YesNo});
        });
        // Told by the other desk's work and by the box service alike.
        if (c.failure) {
            // ASSERT and not EXPECT, as two failures are read by index. Their order is fixed: the
            // other desk's work reports first, then the box service.
            ASSERT_EQ(failures.size(), 2u);
            EXPECT_NE(failures[0].find("another desk's work waits for what the program holds"), std::string::npos) << failures[0];
            EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
            expectFailure({failures[1]}, c.failure);
        } else {
            EXPECT_TRUE(failures.empty()) << failures.front();
        }
        // The work must not run against a hold, where a real other desk would wait; with nothing
        // held it has to run.
        EXPECT_EQ(ran, !c.failure);
        EXPECT_EQ(boxes.asked().size(), 1);
    }
}

TEST(ProgramHold, AWindowWaitingForItsUserWhileTheProgramHoldsItsDatabaseFailsTheTest)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        ProgramDatabase d;
        const std::any held = c.hold(d);
        ScriptedModalRunner runner;
        // Closes the dialog in the user's place, so run returns.
        runner.then([](QDialog& dialog) { dialog.accept(); });
        QDialog dialog;
        // The failure names the window by its title, which is looked for below.
        dialog.setWindowTitle(QStringLiteral("Ürün İşlemleri"));
        const auto failures = failuresOf([&] { controls::ModalRunner::current().run(dialog); });
        expectFailure(failures, c.failure);
        if (c.failure) {
            EXPECT_NE(failures.front().find("Ürün İşlemleri"), std::string::npos);
        }
    }
}

}  // namespace
