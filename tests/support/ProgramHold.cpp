/*
 * Gathers the statements, transactions and whole files the program holds into one text, empty when
 * nothing is held, and fails the running test when it is not. Connections registered as another
 * desk's are passed over until they are taken out.
 */
#include "tests/support/ProgramHold.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace {

std::set<const jet::Connection*>& anotherDesk()
{
    static std::set<const jet::Connection*> connections;
    return connections;
}

}  // namespace

QString whatTheProgramHolds()
{
    // A reason set here silences the whole report, files held whole included.
    if (jet::HeldOnPurpose::reason()) return {};
    QStringList held;
    for (const jet::Connection* connection : jet::openConnections()) {
        if (anotherDesk().contains(connection)) continue;
        const jet::Connection::Held what = connection->held();
        for (const QString& statement : what.statementsUnderWay)
            held.append(QStringLiteral("%1: a read under way: %2").arg(connection->path(), statement));
        if (what.transactionOpen) held.append(QStringLiteral("%1: a transaction open").arg(connection->path()));
    }
    for (const QString& file : jet::heldFiles()) held.append(QStringLiteral("%1: held whole").arg(file));
    return held.join(QStringLiteral("; "));
}

void expectNothingHeldWhile(const QString& waiting)
{
    const QString held = whatTheProgramHolds();
    // The failure is non-fatal, so the test runs on.
    if (!held.isEmpty())
        ADD_FAILURE() << "the program holds its database while it waits for its user at " << waiting.toStdString() << ": "
                      << held.toStdString();
}

void standsForAnotherDesk(const jet::Connection& connection)
{
    // Only the address is kept: an entry outliving its connection would also hide a later one
    // created at that address.
    anotherDesk().insert(&connection);
}

void noLongerAnotherDesk(const jet::Connection& connection)
{
    anotherDesk().erase(&connection);
}
